// The library's entry object: it says which controls it offers and creates them by class identifier.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QtPlugin>

class QWidget;

class LibreriaBrivo : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Varnello.ControlLibrary/1.0" FILE "BrivoProgressBar.json")

public:
    explicit LibreriaBrivo(QObject* parent = nullptr);

    // A new control of the class inside parent, or nullptr for a class the library does not offer.
    Q_INVOKABLE QWidget* CreaControllo(const QString& clsid, QWidget* parent);
    // The classes the library registers, as its metadata describes them (name, class identifier,
    // programmatic identifier, interfaces, property pages).
    Q_INVOKABLE QVariantList ClassiOfferte() const;
    // The 16 x 15 picture a designer's toolbox shows for the class.
    Q_INVOKABLE QImage IconaToolbox(const QString& clsid) const;

    // The library's metadata, the same that the plugin loader reads without loading it.
    static QJsonObject metadati();
};
