// A control created by the control host, as a window holds it: properties by name, shown or hidden.
#pragma once

#include "platform/contratto/InterfacceControlli.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class HostedControl {
public:
    // An empty handle: every call does nothing and setting answers "not available".
    HostedControl() = default;
    explicit HostedControl(QWidget* controllo) : m_controllo(controllo) {}

    // False when the control could not be created or its window has gone.
    bool valido() const { return !m_controllo.isNull(); }
    QWidget* widget() const { return m_controllo; }

    // Sets a property by name ("Max", "Value", "BarColor"...; "Visible" shows or hides the control). The error the
    // control returns is for the caller to look at or ignore; nothing else happens.
    ErroreControllo imposta(const QString& nome, const QVariant& valore);
    // Reads a property by name; an invalid value when there is no control or no such property.
    QVariant leggi(const QString& nome) const;

    void setVisible(bool visibile);
    bool Visible() const;

private:
    QPointer<QWidget> m_controllo;
};
