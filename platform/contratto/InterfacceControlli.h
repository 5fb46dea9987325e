// What the program and a control library expect of each other across the plugin boundary: the library's entry
// object, which creates controls by class identifier, and a control as the program drives it (properties by name,
// stored values, size in twips), with the form in which a control returns an error. Header only: the program and the
// libraries include it and link nothing of each other.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtPlugin>

class QWidget;

// The interface identifiers, as the plugin metadata carries them: the program loads a library only when its
// metadata names the first.
#define LibreriaControlli_iid "Varnello.ControlLibrary/1.0"
#define ControlloOspitato_iid "Varnello.HostedControl/1.0"

// An error a control returns: number, source and description; no error has number 0.
struct ErroreControllo {
    int Number = 0;
    QString Source;
    QString Description;

    bool presente() const { return Number != 0; }

    // The form in which it crosses the boundary: an empty map when nothing went wrong.
    QVariantMap comeMappa() const {
        if (!presente())
            return {};
        return {{QStringLiteral("Number"), Number},
                {QStringLiteral("Source"), Source},
                {QStringLiteral("Description"), Description}};
    }
    static ErroreControllo daMappa(const QVariantMap& m) {
        return {m.value(QStringLiteral("Number")).toInt(), m.value(QStringLiteral("Source")).toString(),
                m.value(QStringLiteral("Description")).toString()};
    }
};

// The entry object of a control library (the plugin's root object).
class LibreriaControlli {
public:
    virtual ~LibreriaControlli() = default;

    // A new control of the class inside parent, or nullptr for a class the library does not offer. Class
    // identifiers compare without regard to case.
    virtual QWidget* CreaControllo(const QString& clsid, QWidget* parent) = 0;
    // The classes the library registers, as its metadata describes them (maps with Name, Clsid, ProgId...).
    virtual QVariantList ClassiOfferte() const = 0;
    // The 16 x 15 picture a designer's toolbox shows for the class; a null image for a class it does not offer.
    virtual QImage IconaToolbox(const QString& clsid) const = 0;
};

// A control created by a library, as the program drives it.
class ControlloOspitato {
public:
    virtual ~ControlloOspitato() = default;

    // Sets a property by name (any case), converting the value to the property's type; the answer is the error as
    // a map, empty when the value went in.
    virtual QVariantMap LetProperty(const QString& nome, const QVariant& valore) = 0;
    // A property by name; an invalid value for a name the control does not have.
    virtual QVariant GetProperty(const QString& nome) = 0;
    // The stored values of a saved instance, as they were stored (a missing key, or a value of another kind than the
    // property's, reads as the property's default: ValoreSalvato); the answer is the error that stopped the reading,
    // empty when there was none.
    virtual QVariantMap ReadProperties(const QVariantMap& valori) = 0;
    // The control's size in twips; setting it lays the control out.
    virtual void setDimensioniTwips(int larghezza, int altezza) = 0;
};

Q_DECLARE_INTERFACE(LibreriaControlli, LibreriaControlli_iid)
Q_DECLARE_INTERFACE(ControlloOspitato, ControlloOspitato_iid)
