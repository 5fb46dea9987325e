// An archive for the draw windows' tests: one draw a day, each with numbers of its own.
#pragma once

#include "app/archivio/ArchivioEstr.h"

#include <QDate>

// Cell k (0..54) of draw s of archivioGiornaliero: (s + k) mod 90 + 1.
inline int numeroGiornaliero(int s, int k) {
    return (s + k) % 90 + 1;
}

// n draws, draw s dated primaData + s - 1 days.
inline ArchivioEstr archivioGiornaliero(int n, const QDate& primaData) {
    ArchivioEstr a;
    for (int s = 1; s <= n; ++s) {
        const QDate d = primaData.addDays(s - 1);
        a.setByte(s, 0, 1, quint8(d.day()));
        a.setByte(s, 0, 2, quint8(d.month()));
        a.setByte(s, 0, 3, quint8(d.year() % 100));
        a.setByte(s, 0, 4, quint8(d.year() / 100));
        for (int k = 0; k < 55; ++k)
            a.setByte(s, k / 5 + 1, k % 5 + 1, quint8(numeroGiornaliero(s, k)));
    }
    return a;
}
