// Operations on Lotto numbers (1 to 90) that the windows and the engines share, and the measures of the pairs of
// positions of one draw; Fuori90 sits with the wheel codes in Globals.
#pragma once

#include "app/archivio/ArchivioEstr.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>

namespace NumeriLotto {

// A value brought into the integer type T: beyond its range it stops at the nearer end, as the counters stop at
// 32767, rather than wrap round to the other sign. The operations below work in 64 bits and end here, so that no
// argument of 32 bits overflows and no result changes within the Lotto range.
template <typename T> T Entro(qint64 v) {
    return T(std::clamp<qint64>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The cyclometric distance of two numbers: the larger minus the smaller, or 90 minus that when it is above 45, so
// 0 to 45 for Lotto numbers (1 and 90 are 1 apart, 10 and 55 are 45).
qint16 DistanzaCiclo(qint32 a, qint32 b);

// The mathematical distance: the larger minus the smaller, with no reduction (1 and 90 are 89 apart).
qint16 Differenza(qint32 a, qint32 b);

// The number opposite x on the circle of 90: x + 45, less 90 above 90 (45 gives 90, 46 gives 1).
qint16 Diametrale(qint32 x);
// x + 30, less 90 above 90.
qint16 Somma30(qint32 x);
// a − b, plus 90 when that is below 1: how far b lies behind a on the circle (1 to 90).
qint16 DifferenzaCiclica(qint32 a, qint32 b);
qint16 Minimo5(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e);
qint16 Massimo3(qint32 a, qint32 b, qint32 c);

// The tens (x \ 10) and the units digit.
qint16 Decina(qint32 x);
qint16 Cadenza(qint32 x);
// The sum of the two digits brought into 1..9 (19 gives 1, 90 gives 9).
qint16 Figura(qint32 x);
// Five up or down within the ten: up from units 0 to 4, down from 5 to 9; 90 gives 5 and 5 gives 90.
qint16 PiuMeno5(qint32 x);
// The vertibile: the digits swapped (12 gives 21, 5 gives 50, 90 gives 9); a double gets 9 for units (22 gives 29,
// 0 gives 9), a units 9 the tens again (19 gives 11), and 9 gives 90. Wide enough for every argument: the
// vertibile of 99999 is 109989.
qint64 vert(qint32 n);

// The ways of choosing j numbers among k: a hit of k numbers of a group also holds that many smaller hits of j
// (a terno holds three ambi). 0 for j below 0 or above k; a count beyond 32 bits stops at their largest value.
qint32 Combinazioni(qint32 k, qint32 j);

// Sorts the first n values (1 to n in the caller's counting) ascending, in place, by exchanging neighbours and
// stopping after a pass that exchanged nothing; values beyond n stay where they are, and an n beyond the list
// sorts it whole.
template <typename T> void Ordina(std::span<T> valori, qint64 n) {
    n = std::min<qint64>(n, qint64(valori.size()));
    bool scambiato = true;
    for (qint64 i = 1; i < n && scambiato; ++i) {
        scambiato = false;
        for (qint64 j = 0; j < n - i; ++j) {
            if (valori[std::size_t(j + 1)] < valori[std::size_t(j)]) {
                std::swap(valori[std::size_t(j)], valori[std::size_t(j + 1)]);
                scambiato = true;
            }
        }
    }
}

// Two positions (1 to 5) within the five numbers of a wheel.
struct CoppiaPosizioni {
    int prima;
    int seconda;
};

// A measure of K pairs of positions for the wheels Bari to Venezia: [pair][wheel − 1].
template <std::size_t K> using TabellaCoppie = std::array<std::array<qint16, 10>, K>;

// The measure of each pair for each wheel 1..10 of draw n; a draw outside the archive's slots gives zeros.
template <std::size_t K>
TabellaCoppie<K> MisuraCoppie(const ArchivioEstr& archivio, int estrazione,
                              const std::array<CoppiaPosizioni, K>& coppie, qint16 (*misura)(qint32, qint32)) {
    TabellaCoppie<K> tabella{};
    if (estrazione < 1 || estrazione > ArchivioEstr::Slot)
        return tabella;
    for (std::size_t k = 0; k < K; ++k)
        for (int w = 1; w <= 10; ++w)
            tabella[k][std::size_t(w - 1)] =
                misura(archivio.byte(estrazione, w, coppie[k].prima), archivio.byte(estrazione, w, coppie[k].seconda));
    return tabella;
}

} // namespace NumeriLotto
