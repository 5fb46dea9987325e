// Storing one forecast, already parsed from the editor's fields, into a slot of a method record.
#pragma once

#include "forecasts/core/RecordMetodo.h"
#include "platform/core/Esito.h"

#include <QList>
#include <QString>

struct PrevisioneDaSalvare {
    int estrazione = 0;                 // calculation draw (1-based archive index)
    int giorno = 0, mese = 0, anno = 0; // its date, the year in full (2000, 1950)
    QList<int> telefono;                // empty: no number; else the first group (0..2559), then the others (0..255)
    QList<int> ruote;                   // wheel codes 1..12 in typed order
    int colpi = 0;
    QList<int> ambate;
    QList<QList<int>> ambiSecchi;     // the numbers of each ";" part, in order (a 99 closes each part)
    QList<QList<int>> sortiSuperiori; // likewise
};

// Clears the slot and stores the forecast in it: draw as draw \ 100 and draw mod 100, the date as day, month,
// year \ 100, year mod 100, the telephone number, wheels, colpi, and the lists from position 1 up.
// A value that does not fit a byte (or a first telephone group above 2559), a list longer than 180 bytes, or a
// forecast that the loader (CaricaPrevisione) would not read back as given (a 0 in a list, a 99 in a pair or
// group, a list of groups opening with an empty one, a first telephone group below 10) refuses the whole
// forecast and leaves the record as it was.
Esito<void> CodificaPrevisione(RecordMetodo& record, int slot, const PrevisioneDaSalvare& p);
