// One hit found by the outcome rules: what came out, where and at which colpo.
#pragma once

#include <array>
#include <span>

enum class TipoColpito {
    Ambata,         // one number on a forecast wheel
    AmboSecco,      // a pair on a forecast wheel
    AmboSeccoTutte, // a pair on any wheel, for a forecast that plays all wheels
    AmboSorti,      // two numbers of a group of sorti superiori
    TernoSorti,     // three
    QuaternaSorti,  // four
    CinquinaSorti,  // five
};

struct Colpito {
    TipoColpito tipo = TipoColpito::Ambata;
    int ruota = 0;      // wheel code 1..11 on which the numbers came out
    int colpo = 0;      // 1 = the draw after the calculation draw
    int estrazione = 0; // archive index of that draw
    // Ambata: the number. Ambi secchi: first and second as stored. Sorti superiori: the matched numbers of the
    // group in group order (a number repeated in the group appears each time).
    std::array<int, 5> numeri{};
    int quanti = 0;

    std::span<const int> usciti() const { return {numeri.data(), std::size_t(quanti)}; }
};
