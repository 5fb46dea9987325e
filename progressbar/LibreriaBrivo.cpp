// The library's entry object: the classes it offers and their creation.
#include "progressbar/LibreriaBrivo.h"

#include "progressbar/BrivoProgressBar.h"
#include "progressbar/IdentitaBrivo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

LibreriaBrivo::LibreriaBrivo(QObject* parent) : QObject(parent) {}

// A resource that cannot be opened gives an empty object, and so does unparsable JSON, since a
// failed fromJson yields a null document whose object() is empty.
QJsonObject LibreriaBrivo::metadati() {
    QFile f(QStringLiteral(":/brivo/BrivoProgressBar.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QWidget* LibreriaBrivo::CreaControllo(const QString& clsid, QWidget* parent) {
    // The comparison ignores case, so the identifier matches in upper or lower case hex; any other
    // identifier creates nothing and returns nullptr.
    if (clsid.compare(Brivo::ClsidBrivoProgressBar, Qt::CaseInsensitive) != 0)
        return nullptr;
    return new BrivoProgressBar(parent);
}

QVariantList LibreriaBrivo::ClassiOfferte() const {
    // Missing metadata or a missing "Classes" key gives an empty list, because value() then
    // returns an undefined value whose toArray() is empty.
    return metadati().value(QStringLiteral("Classes")).toArray().toVariantList();
}

QImage LibreriaBrivo::IconaToolbox(const QString& clsid) const {
    if (clsid.compare(Brivo::ClsidBrivoProgressBar, Qt::CaseInsensitive) != 0)
        return {};
    // A small trough with a red bar two thirds full.
    QImage icona(16, 15, QImage::Format_RGB888);
    // Grey background, dark top edge on row 4 and left edge on column 0, white bottom edge on row
    // 11 and right edge on column 15 give a sunken trough; the red fill covers columns 1 to 10 and
    // rows 5 to 10.
    icona.fill(QColor(192, 192, 192));
    QPainter p(&icona);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 4, 15, 4);
    p.drawLine(0, 4, 0, 11);
    p.setPen(Qt::white);
    p.drawLine(1, 11, 15, 11);
    p.drawLine(15, 5, 15, 11);
    p.fillRect(1, 5, 10, 6, QColor(255, 0, 0));
    return icona;
}
