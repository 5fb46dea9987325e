// The checkers of five-number and three-number plays and of an ambata at chosen positions, which the check engine
// and the statistics engine carry beside the outcome rules. No window starts them yet, and nothing fills the lists
// of groups they read: a position outside a list is simply no hit.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "platform/core/Esito.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

using Cinquina = std::array<int, 5>;
using Terzina = std::array<int, 3>;

namespace VerificheGruppi {

// The archive an engine read, or an empty one when it could not read it: the checkers then find nothing (the run
// itself has already ended with the archive's message).
const ArchivioEstr& archivioLetto(const Esito<ArchivioEstr>& letto);

// The group at position 1, 2, ... of a list, or none.
template <typename T> const T* voce(const std::vector<T>& elenco, qint64 posizione) {
    return posizione >= 1 && posizione <= qint64(elenco.size()) ? &elenco[std::size_t(posizione - 1)] : nullptr;
}

// The check engine's lines for Esiti.txt, colpo being its current colpo. The groups are matched on the wheels
// Bari to Venezia.
//   Cinquina: on the wheel given only, 2 to 5 numbers out give " Ambo in cinquina", " Terno in cinquina",
//   " Quaterna in cinquina" or " Cinquina secca " with the numbers, the wheel and the colpo.
QStringList righeCinquina(const ArchivioEstr& archivio, const Cinquina& numeri, int ruota, int estrazione, int colpo);
//   Terzina: two numbers out on the wheel given give " Ambo in terzina"; all three on any wheel give " Terno secco"
//   on the wheel given and " Terno secco a tutte " on another, in the order of the wheels.
QStringList righeTerzina(const ArchivioEstr& archivio, const Terzina& numeri, int ruota, int estrazione, int colpo);

// The statistics engine's own counters of these checkers; the statistics report does not print them. They stop at
// the largest 16-bit value rather than turn negative.
struct ContatoriGruppi {
    qint16 ambi = 0;
    qint16 terni = 0;
    qint16 quaterne = 0;
    qint16 cinquine = 0;
    qint16 terniTutte = 0; // terni counted for a forecast that plays all wheels
};

// What the statistics engine's checkers read and raise beside its Esito and its report counters.
struct GruppiStatistica {
    std::vector<Cinquina> cinquine; // by position 1, 2, ...
    std::vector<Terzina> terzine;
    std::vector<int> posizioni;         // positions 1 to 5 within a wheel, for the ambata at chosen positions
    std::array<qint16, 91> frequenze{}; // by number 1 to 90 (entry 0 is never raised)
    ContatoriGruppi contatori;

    // Adds 1 to the frequency of a number 1 to 90; any other number is not counted.
    void IncrementaFrequenza(qint32 n);
};

// The statistics engine's checkers: each hit raises counters and appends its tag to esito; true when any hit.
//   Cinquina, on the wheel given only: 2 to 5 numbers out give " Ac", " Tc", " Qc" or " C" with the numbers, the
//   wheel and " **", and count with the smaller combinations inside them (a terno is also three ambi).
bool VerificaCinquina(const ArchivioEstr& archivio, const Cinquina& numeri, int ruota, int estrazione,
                      ContatoriGruppi& contatori, QString& esito);
//   Terzina: two out on the wheel given, " At" and one ambo; three on the wheel given, " T", one terno and three
//   ambi, and a terno on all wheels when the forecast plays them (tutte); three on another wheel when tutte, " TT"
//   and a terno on all wheels.
bool VerificaTerzina(const ArchivioEstr& archivio, const Terzina& numeri, int ruota, int estrazione, bool tutte,
                     ContatoriGruppi& contatori, QString& esito);
// The number at the first of the positions (1 to 5) where the wheel holds it: " E ", the number, " (", the
// position, ") ", the wheel and " **", and one ambata more in cntAmbate (which stops at its largest value).
// Positions outside 1..5 are passed over.
bool VerificaAmbataElenco(const ArchivioEstr& archivio, std::span<const int> posizioni, int numero, int ruota,
                          int estrazione, qint32& cntAmbate, QString& esito);

} // namespace VerificheGruppi
