// Helpers for the forecast tests: raw method rows, small archives with chosen numbers, forecasts filed into
// method files, and report lines.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "forecasts/core/CodificaPrevisione.h"
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/RecordMetodo.h"
#include "forecasts/core/TestiPrevisione.h"
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// A failing comparison of reports shows their text.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toStdString() << '"';
}

// Wheel codes by short name; 12 plays all wheels.
enum Ruota { Ba = 1, Ca, Fi, Ge, Mi, Na, Pa, Ro, To, Ve, Naz, Tutte };

// A report's expected bytes: each line ended by CR LF.
inline QByteArray testo(std::initializer_list<const char*> righe) {
    QByteArray t;
    for (const char* r : righe)
        t += QByteArray(r) + "\r\n";
    return t;
}

// A forecast as the editor stores it, dated 1/1/2000 whatever its draw.
inline PrevisioneDaSalvare previsione(int estrazione, QList<int> ruote, int colpi) {
    PrevisioneDaSalvare p;
    p.estrazione = estrazione;
    p.giorno = 1, p.mese = 1, p.anno = 2000;
    p.ruote = std::move(ruote);
    p.colpi = colpi;
    return p;
}

// A forecast of one ambata on one wheel.
inline PrevisioneDaSalvare ambata(int estrazione, int ruota, int colpi, int numero) {
    PrevisioneDaSalvare p = previsione(estrazione, {ruota}, colpi);
    p.ambate = {numero};
    return p;
}

// Writes bytes into a row of a slot from position 1 on.
inline void scriviRiga(RecordMetodo& r, int slot, int riga, std::initializer_list<int> valori) {
    int pos = 1;
    for (const int v : valori)
        r.setByte(slot, riga, pos++, quint8(v));
}

// An archive of n draws, dated three days apart from 1 March 1999, where every wheel holds 86..90 unless a
// test makes numbers come out; forecasts in tests play numbers below 86.
inline ArchivioEstr archivioProva(int n) {
    ArchivioEstr a;
    QDate d(1999, 3, 1);
    for (int s = 1; s <= n; ++s, d = d.addDays(3)) {
        a.setByte(s, 0, 1, quint8(d.day()));
        a.setByte(s, 0, 2, quint8(d.month()));
        a.setByte(s, 0, 3, quint8(d.year() % 100));
        a.setByte(s, 0, 4, quint8(d.year() / 100));
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                a.setByte(s, w, p, quint8(85 + p));
    }
    return a;
}

// Puts the numbers at the first positions of the wheel at the draw.
inline void esce(ArchivioEstr& a, int estrazione, int ruota, std::initializer_list<int> numeri) {
    int pos = 1;
    for (const int n : numeri)
        a.setByte(estrazione, ruota, pos++, quint8(n));
}

// Stores the forecasts in slots 1, 2, ... of a new method file, as the editor stores them.
inline void salvaMetodo(const QString& nome, const QList<PrevisioneDaSalvare>& previsioni) {
    RecordMetodo r;
    for (qsizetype k = 0; k < previsioni.size(); ++k)
        ASSERT_TRUE(CodificaPrevisione(r, int(k) + 1, previsioni[k]).ok());
    QDir().mkpath(CartellaMetodi());
    ASSERT_TRUE(ScriviMetodo(nome, r).ok());
}

// The editor's texts in a failed comparison.
inline void PrintTo(const TestiPrevisione& t, std::ostream* os) {
    *os << "{telefono \"" << t.telefono.toStdString() << "\", ruote \"" << t.ruote.toStdString() << "\", colpi \""
        << t.colpi.toStdString() << "\", ambate \"" << t.ambate.toStdString() << "\", ambi \"" << t.ambi.toStdString()
        << "\", sorti \"" << t.sorti.toStdString() << "\"}";
}
