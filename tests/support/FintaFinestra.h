// A draw window without widgets, for driving the archive store in tests.
#pragma once

#include "app/archivio/FormEstrazione.h"

#include <QStringList>

class FintaFinestra : public FormEstrazione {
public:
    // Gives each of the Celle cells an empty text and the mask "##", so the indexed accessors
    // below take any k from 0 to Celle - 1 without going out of range.
    FintaFinestra() {
        for (int k = 0; k < Celle; ++k) {
            testi << QString();
            maschere << QStringLiteral("##");
        }
    }
    void setLblnestr(const QString& t) override { lblnestr = t; }
    void setLbldataestr(const QString& t) override { lbldataestrTesto = t; }
    QString lbldataestr() const override { return lbldataestrTesto; }
    bool haGriglia() const override { return griglia; }
    QString txtestrText(int k) const override { return testi[k]; }
    void setTxtestrMask(int k, const QString& m) override { maschere[k] = m; }
    void setTxtestrText(int k, const QString& t) override { testi[k] = t; }
    void setVScroll1Max(int v) override { scrollMax = v; }
    void setVScroll1Value(int v) override { scrollValue = v; }
    std::optional<QDate> mcdatecombo1Value() const override { return data; }
    void setArchivioLetto(const QByteArray& a) override { archivioLettoBytes = a; }
    std::optional<QByteArray> archivioLetto() const override { return archivioLettoBytes; }

    // Fills the 55 cells: wheel w position p gets base + 5 (w - 1) + p, kept within 1..90.
    void riempi(int base) {
        // Cell k gets (base + k) % 90 + 1: base 0 puts 1 in the first cell, and base 89 puts 90 in
        // the first and wraps to 1 in the second.
        for (int k = 0; k < Celle; ++k)
            testi[k] = QString::number((base + k) % 90 + 1);
    }

    // These fields are public so a test can read what the store wrote through the setters and set
    // what the getters return.
    QString lblnestr, lbldataestrTesto;
    QStringList testi, maschere;
    // haGriglia answers with this value, which stays true unless the test clears it.
    bool griglia = true;
    // Both stay -1 until the store calls the matching setter, so a test can tell an untouched
    // scroll bar from one set to 0.
    int scrollMax = -1, scrollValue = -1;
    std::optional<QDate> data;
    std::optional<QByteArray> archivioLettoBytes;
};
