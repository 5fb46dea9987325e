// Synthetic data for benchmarks: a full archive (15000 draws, three a week, five distinct numbers per wheel)
// and folders of methods with forecasts spread over it.
#pragma once

#include "app/archivio/ArchivioEstr.h"

#include <QString>
#include <QStringList>

// Draws 1..count (at most 15000) from 7 January 1871 on, seeded so every run sees the same archive.
ArchivioEstr archivioSintetico(int count = ArchivioEstr::Slot, unsigned seed = 71);

// Stops the benchmark program with the message when the setting-up of its data failed: timing anything after
// that would measure nothing.
void riuscito(const Esito<void>& esito);

struct MetodiSintetici {
    int metodi = 100;        // 2..100 method files, ten forecasts each
    int estrazione = 0;      // a draw at which exactly `allaEstrazione` forecasts are calculated (0: none chosen)
    int allaEstrazione = 10; // at most one per method, in methods spread over the list
    unsigned seed = 4;
};

// Writes the method files "Metodo 001", "Metodo 002", ... into the Metodi folder of the program folder. Every
// forecast is calculated at a draw of the archive (other than the chosen one), dated as the archive dates it,
// plays one to three wheels (sometimes all wheels too), ambate, ambi secchi and sorti superiori, for 1 to 30
// colpi. Returns the names written.
QStringList scriviMetodiSintetici(const ArchivioEstr& archivio, const MetodiSintetici& opzioni);
