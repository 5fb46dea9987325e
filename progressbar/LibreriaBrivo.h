// The library's entry object: it says which controls it offers and creates them by class identifier.
#pragma once

#include "platform/contratto/InterfacceControlli.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QtPlugin>

class QWidget;

class LibreriaBrivo : public QObject, public LibreriaControlli {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LibreriaControlli_iid FILE "BrivoProgressBar.json")
    Q_INTERFACES(LibreriaControlli)

public:
    explicit LibreriaBrivo(QObject* parent = nullptr);

    // A new control of the class inside parent, or nullptr for a class the library does not offer.
    QWidget* CreaControllo(const QString& clsid, QWidget* parent) override;
    // The classes the library registers, as its metadata describes them (name, class identifier,
    // programmatic identifier, interfaces, property pages).
    QVariantList ClassiOfferte() const override;
    // The 16 x 15 picture a designer's toolbox shows for the class.
    QImage IconaToolbox(const QString& clsid) const override;

    // The library's metadata, the same that the plugin loader reads without loading it.
    static QJsonObject metadati();
};
