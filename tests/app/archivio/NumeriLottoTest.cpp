// The Lotto number operations.
#include "app/archivio/NumeriLotto.h"
#include "app/archivio/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

using namespace NumeriLotto;

// DistanzaCiclo measures on the circle of 90, folding any distance above 45 into 90 minus it,
// while Differenza keeps the plain absolute difference: 10 and 56 are 46 apart, so the cyclometric
// distance is 44. A distance of exactly 45 is not folded, as the rows 10/55, 45/90 and 46/1 show.
TEST(NumeriLottoTest, CyclometricDistanceFoldsAbove45AndMathematicalDistanceDoesNot) {
    const struct {
        qint32 a, b;
        qint16 ciclo, mat;
    } casi[] = {{1, 90, 1, 89},  {90, 1, 1, 89},  {10, 55, 45, 45}, {10, 56, 44, 46}, {45, 90, 45, 45},
                {5, 60, 35, 55}, {60, 5, 35, 55}, {12, 88, 14, 76}, {7, 7, 0, 0},     {46, 1, 45, 45}};
    // Each pair goes through both functions, and the pair is streamed so a failing row can be told
    // apart.
    for (const auto& c : casi) {
        EXPECT_EQ(DistanzaCiclo(c.a, c.b), c.ciclo) << c.a << " " << c.b;
        EXPECT_EQ(Differenza(c.a, c.b), c.mat) << c.a << " " << c.b;
    }
}

// Operations of one number, by the number: each column is one operation.
TEST(NumeriLottoTest, OperationsOfOneNumber) {
    const struct {
        qint32 x;
        // diametrale is x+45 and somma30 is x+30, each less 90 when above 90 (46 gives 1, 61 gives
        // 1). decina is x/10 and cadenza is x%10. figura is the digit sum less 9 when above 9 (19
        // gives 10, then 1). piuMeno5 adds 5 when the units digit is below 5 and subtracts it
        // otherwise, except that 5 and 90 swap.
        qint16 diametrale, somma30, decina, cadenza, figura, piuMeno5;
    } casi[] = {
        {1, 46, 31, 0, 1, 1, 6},   {5, 50, 35, 0, 5, 5, 90},  {9, 54, 39, 0, 9, 9, 4},   {10, 55, 40, 1, 0, 1, 15},
        {15, 60, 45, 1, 5, 6, 10}, {19, 64, 49, 1, 9, 1, 14}, {45, 90, 75, 4, 5, 9, 40}, {46, 1, 76, 4, 6, 1, 41},
        {60, 15, 90, 6, 0, 6, 65}, {61, 16, 1, 6, 1, 7, 66},  {85, 40, 25, 8, 5, 4, 80}, {86, 41, 26, 8, 6, 5, 81},
        {89, 44, 29, 8, 9, 8, 84}, {90, 45, 30, 9, 0, 9, 5},
    };
    for (const auto& c : casi) {
        // The EXPECT lines stream nothing, so the trace names the x of the failing row.
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Diametrale(c.x), c.diametrale);
        EXPECT_EQ(Somma30(c.x), c.somma30);
        EXPECT_EQ(Decina(c.x), c.decina);
        EXPECT_EQ(Cadenza(c.x), c.cadenza);
        EXPECT_EQ(Figura(c.x), c.figura);
        EXPECT_EQ(PiuMeno5(c.x), c.piuMeno5);
    }
}

// Most rows swap the two digits (12 and 21), and a single digit gains a trailing zero (5 gives
// 50). The table also pins values that do not follow the swap, such as 0 gives 9, 11 gives 19, 22
// gives 29 and 89 gives 88.
TEST(NumeriLottoTest, VertibileSwapsTheDigitsWithItsThreeExceptionsInOrder) {
    const struct {
        qint32 n;
        // qint64, so results wider than 16 bits are compared exactly.
        qint64 vertibile;
    } casi[] = {
        {9, 90},  {90, 9}, {99, 99}, {0, 9},   {22, 29}, {11, 19}, {19, 11}, {29, 22},  {12, 21},
        {21, 12}, {5, 50}, {50, 5},  {98, 89}, {89, 88}, {10, 1},  {1, 10},  {123, 42},
    };
    for (const auto& c : casi)
        EXPECT_EQ(vert(c.n), c.vertibile) << c.n;
    // Beyond two digits the result is not cut to 16 bits.
    EXPECT_EQ(vert(99999), 109989);
    // The largest int argument must come back without overflow, with its expected value written as
    // a sum that stays inside 32 bits.
    EXPECT_EQ(vert(2147483647), 214748364 + 70);
}

// DifferenzaCiclica is a-b plus 90 when that is below 1, so in range it gives 1 to 90: 3-10 is -7,
// which gives 83, and 7-7 is 0, which gives 90.
TEST(NumeriLottoTest, CircularDifferenceMinimumMaximumAndCombinations) {
    const struct {
        qint32 a, b;
        qint16 differenza;
    } differenze[] = {{10, 3, 7}, {3, 10, 83}, {90, 1, 89}, {1, 90, 1}, {7, 7, 90}};
    for (const auto& d : differenze)
        EXPECT_EQ(DifferenzaCiclica(d.a, d.b), d.differenza) << d.a << " " << d.b;

    // The least value is found wherever it sits, and five equal values give that value.
    EXPECT_EQ(Minimo5(40, 12, 90, 3, 55), 3);
    EXPECT_EQ(Minimo5(3, 40, 12, 90, 55), 3);
    EXPECT_EQ(Minimo5(8, 8, 8, 8, 8), 8);
    EXPECT_EQ(Massimo3(4, 90, 12), 90);
    EXPECT_EQ(Massimo3(90, 4, 12), 90);
    EXPECT_EQ(Massimo3(4, 12, 90), 90);

    // A group hit of k numbers holds C(k, j) hits of j numbers; none of more numbers than it has.
    const int attese[6][6] = {{1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0},
                              {1, 3, 3, 1, 0, 0}, {1, 4, 6, 4, 1, 0}, {1, 5, 10, 10, 5, 1}};
    // Combinazioni(k, j) is the binomial coefficient, and it is 0 when j exceeds k.
    for (int k = 0; k <= 5; ++k)
        for (int j = 0; j <= 5; ++j)
            EXPECT_EQ(Combinazioni(k, j), attese[k][j]) << k << " " << j;
}

// Ordina sorts the first n elements in place in ascending order. An n past the size sorts
// everything, an n of 1 or less changes nothing, and an empty span is accepted.
TEST(NumeriLottoTest, SortOrdersTheFirstNValuesAndLeavesTheRest) {
    const struct {
        std::vector<int> prima;
        // qint64, so negative and oversized counts can be passed.
        qint64 n;
        std::vector<int> dopo;
    } casi[] = {
        {{5, 3, 9, 1, 7}, 5, {1, 3, 5, 7, 9}},
        {{9, 7, 5, 3, 1}, 5, {1, 3, 5, 7, 9}},
        {{1, 2, 3, 4, 5}, 5, {1, 2, 3, 4, 5}},
        {{4, 1, 4, 1, 4}, 5, {1, 1, 4, 4, 4}},
        {{9, 8, 7, 2, 1}, 3, {7, 8, 9, 2, 1}}, // only elements 1 to n take part
        {{3, 2, 1}, 10, {1, 2, 3}},            // n past the end sorts the whole list
        {{3, 2, 1}, 1, {3, 2, 1}},
        {{3, 2, 1}, 0, {3, 2, 1}},
        {{3, 2, 1}, -4, {3, 2, 1}},
        {{}, 5, {}},
    };
    // Taken by value because casi is const, and Ordina must write into prima.
    for (auto c : casi) {
        // The span views the copy's own storage, so the sort shows up in c.prima.
        Ordina(std::span<int>(c.prima), c.n);
        EXPECT_EQ(c.prima, c.dopo) << "n = " << c.n;
    }
}

namespace {
constexpr qint32 Min32 = std::numeric_limits<qint32>::min();
constexpr qint32 Max32 = std::numeric_limits<qint32>::max();
} // namespace

// A damaged archive byte or a stray argument must give a value, never an overflow: each result is its formula taken
// exactly and then held at the ends of its type.
TEST(NumeriLottoTest, ArgumentsFarOutsideTheLottoRangeStopAtTheEndsOfTheResultType) {
    // ottenuto is computed when the array is built and widened to qint64, so 16-bit and 32-bit
    // results compare alike. Examples: PiuMeno5(2147483644) has units digit 4, so exactly
    // 2147483649, held at 32767. Cadenza(INT_MIN) is -8 because % truncates toward zero.
    // Combinazioni(33,16)=1166803110 fits, while C(34,17)=2333606220 is past INT_MAX and is held
    // there.
    const struct {
        const char* caso;
        qint64 ottenuto, atteso;
    } casi[] = {
        {"Differenza(91, INT_MIN)", Differenza(91, Min32), 32767},
        {"Differenza(INT_MAX, INT_MIN)", Differenza(Max32, Min32), 32767},
        {"Differenza(0, 32768)", Differenza(0, 32768), 32767},
        {"DistanzaCiclo(91, INT_MIN)", DistanzaCiclo(91, Min32), -32768},
        // 32768 apart is above 45 like any other distance: 90 - 32768, not the 16-bit -32768 left unfolded.
        {"DistanzaCiclo(0, 32768)", DistanzaCiclo(0, 32768), -32678},
        {"DistanzaCiclo(32858, 0)", DistanzaCiclo(32858, 0), -32768},
        {"DistanzaCiclo(-32768, 0)", DistanzaCiclo(-32768, 0), -32678},
        {"DistanzaCiclo(0, 32767)", DistanzaCiclo(0, 32767), -32677},
        {"PiuMeno5(2147483644)", PiuMeno5(2147483644), 32767},
        {"PiuMeno5(INT_MIN)", PiuMeno5(Min32), -32768},
        {"Diametrale(INT_MAX)", Diametrale(Max32), 32767},
        {"Diametrale(-40000)", Diametrale(-40000), -32768},
        {"Somma30(INT_MAX)", Somma30(Max32), 32767},
        {"DifferenzaCiclica(INT_MIN, INT_MAX)", DifferenzaCiclica(Min32, Max32), -32768},
        {"DifferenzaCiclica(INT_MAX, INT_MIN)", DifferenzaCiclica(Max32, Min32), 32767},
        {"Minimo5 of INT_MIN", Minimo5(1, 2, Min32, 4, 5), -32768},
        {"Massimo3 of INT_MAX", Massimo3(1, Max32, 3), 32767},
        {"Decina(INT_MAX)", Decina(Max32), 32767},
        {"Cadenza(INT_MIN)", Cadenza(Min32), -8},
        {"Figura(INT_MAX)", Figura(Max32), 32767},
        {"Combinazioni(100, 50)", Combinazioni(100, 50), Max32},
        {"Combinazioni(33, 16)", Combinazioni(33, 16), 1166803110},
        {"Combinazioni(34, 17)", Combinazioni(34, 17), Max32},
        {"Combinazioni(INT_MAX, 1)", Combinazioni(Max32, 1), Max32},
        {"Combinazioni(INT_MAX, 2)", Combinazioni(Max32, 2), Max32},
        {"Combinazioni(INT_MAX, INT_MAX - 1)", Combinazioni(Max32, Max32 - 1), Max32},
        {"Combinazioni(INT_MAX, INT_MAX)", Combinazioni(Max32, Max32), 1},
        {"Combinazioni(INT_MAX, INT_MIN)", Combinazioni(Max32, Min32), 0},
        {"Combinazioni(INT_MIN, 0)", Combinazioni(Min32, 0), 0},
    };
    // Every result is checked even after a failure; the label names which call it was.
    for (const auto& c : casi)
        EXPECT_EQ(c.ottenuto, c.atteso) << c.caso;
}

// Every operation of two numbers and of one, over edge values and a seeded sweep of the whole 32-bit range, against
// its formula worked out in 64 bits (run under the sanitizers, an overflow anywhere is a failure of its own).
TEST(NumeriLottoTest, TheWholeThirtyTwoBitRangeFollowsTheFormulasWithoutOverflow) {
    // Holds an exact 64-bit value at the ends of qint16, the rule every operation must follow.
    const auto in16 = [](qint64 v) { return qint16(std::clamp<qint64>(v, -32768, 32767)); };
    // Subtracts 90 at most once and only then clamps, so for x=46, 46+45=91 gives 1.
    const auto sulCerchio = [&](qint64 v) { return in16(v > 90 ? v - 90 : v); };

    // These 44 edge values come first, ahead of the random ones; the pair loops below rely on that
    // count.
    std::vector<qint32> valori = {
        Min32, Min32 + 1, Min32 + 5, -32859, -32858, -32769,    -32768,    -32767,    -91,       -90,       -46,
        -45,   -10,       -9,        -1,     0,      1,         5,         9,         10,        44,        45,
        46,    89,        90,        91,     99,     100,       255,       32767,     32768,     32769,     32812,
        32813, 32858,     32859,     65535,  65536,  Max32 - 9, Max32 - 5, Max32 - 4, Max32 - 3, Max32 - 1, Max32};
    // A fixed seed draws the same sweep on every run, so a failure repeats.
    std::mt19937 caso(20240611);
    std::uniform_int_distribution<qint32> tutto(Min32, Max32);
    std::uniform_int_distribution<qint32> vicino(-70000, 70000);
    // Alternates the full range with values near the 16-bit ends and the Lotto range.
    for (int i = 0; i < 3000; ++i)
        valori.push_back(i % 2 ? tutto(caso) : vicino(caso));

    for (const qint32 x : valori) {
        SCOPED_TRACE(x);
        // The reference formulas run in 64 bits, where none of them can overflow.
        const qint64 X = x;
        // Like the code under test, / and % truncate toward zero, so for -9 decina is 0 and unita
        // is -9.
        const qint64 decina = X / 10, unita = X % 10;
        // ASSERT ends the test at the first wrong value instead of flooding thousands of failures.
        ASSERT_EQ(Diametrale(x), sulCerchio(X + 45));
        ASSERT_EQ(Somma30(x), sulCerchio(X + 30));
        ASSERT_EQ(Decina(x), in16(decina));
        ASSERT_EQ(Cadenza(x), in16(unita));
        // A single reduction: 89 gives 17, then 8.
        ASSERT_EQ(Figura(x), in16(decina + unita > 9 ? decina + unita - 9 : decina + unita));
        ASSERT_EQ(PiuMeno5(x), x == 90 ? 5 : x == 5 ? 90 : in16(unita < 5 ? X + 5 : X - 5));
        // y is checked after the call, so Fuori90 must store the reduced value into its argument
        // at full 32-bit width while returning it clamped. 91 gives 1, 180 gives 90, and values up
        // to 90, negatives included, stay as they are.
        qint32 y = x;
        const qint64 fuori90 = X > 90 ? (X - 1) % 90 + 1 : X;
        ASSERT_EQ(Globals::Fuori90(y), in16(fuori90));
        ASSERT_EQ(y, fuori90);
    }
    // The pairs: every two edge values, then random pairs of the whole sweep.
    std::vector<std::pair<qint32, qint32>> coppie;
    // All 44×44 ordered pairs of the edge values, both orders included: 1936 pairs.
    for (std::size_t i = 0; i < 44; ++i)
        for (std::size_t j = 0; j < 44; ++j)
            coppie.emplace_back(valori[i], valori[j]);
    std::uniform_int_distribution<std::size_t> indice(0, valori.size() - 1);
    // Random indices may also pick edge values.
    for (int i = 0; i < 100000; ++i)
        coppie.emplace_back(valori[indice(caso)], valori[indice(caso)]);
    for (const auto& [a, b] : coppie) {
        SCOPED_TRACE(testing::Message() << a << " " << b);
        // At most about 2^32, which fits in qint64, so llabs is exact.
        const qint64 d = std::llabs(qint64(a) - b);
        ASSERT_EQ(Differenza(a, b), in16(d));
        // The fold is applied to the exact distance before clamping, which is why 0 and 32768 give
        // -32678 and not -32768.
        ASSERT_EQ(DistanzaCiclo(a, b), in16(d > 45 ? 90 - d : d));
        const qint64 dc = qint64(a) - b;
        // 90 is added only once, so pairs far apart stay far outside 1 to 90 and clamp.
        ASSERT_EQ(DifferenzaCiclica(a, b), in16(dc < 1 ? dc + 90 : dc));
        // Repeating the arguments puts both values in several positions.
        ASSERT_EQ(Minimo5(a, b, a, b, a), in16(std::min(a, b)));
        ASSERT_EQ(Massimo3(a, b, b), in16(std::max(a, b)));
    }
}

// Combinazioni against Pascal's triangle (each entry the sum of the two above, held at the 32-bit end), over every
// j from below 0 to past k; then the largest k, which must answer at once.
TEST(NumeriLottoTest, CombinationsFollowPascalsTriangleAndStopAtTheThirtyTwoBitEnd) {
    // C(120,60) is far past INT_MAX, so many rows reach the cap. Once an entry is Max32, every sum
    // below it is at least Max32 and stays held.
    constexpr int K = 120;
    std::vector<std::vector<qint64>> pascal(K + 1);
    for (int k = 0; k <= K; ++k) {
        // A row of k+1 ones, whose two ends are never overwritten.
        pascal[std::size_t(k)].assign(std::size_t(k) + 1, 1);
        for (int j = 1; j < k; ++j)
            pascal[std::size_t(k)][std::size_t(j)] = std::min<qint64>(
                pascal[std::size_t(k - 1)][std::size_t(j - 1)] + pascal[std::size_t(k - 1)][std::size_t(j)], Max32);
    }
    // j runs two steps past each end, where 0 is expected.
    for (int k = 0; k <= K; ++k)
        for (int j = -2; j <= k + 2; ++j)
            ASSERT_EQ(Combinazioni(k, j), j < 0 || j > k ? 0 : pascal[std::size_t(k)][std::size_t(j)]) << k << " " << j;
    std::mt19937 caso(7);
    std::uniform_int_distribution<qint32> tutto(Min32, Max32);
    for (int i = 0; i < 20000; ++i) {
        const qint32 k = tutto(caso);
        // Odd steps take any j. Even steps take j 0 to 3 below k, kept at Min32 so the narrowing
        // cannot wrap.
        const qint32 j = i % 2 ? tutto(caso) : qint32(std::max<qint64>(qint64(k) - qint64(caso() % 4), Min32));
        // Only cases with a cheap exact answer are checked, and others are skipped. For 2 ≤ j ≤
        // k-2, C(k,j) ≥ C(k,2), and C(65537,2)=2147516416 already exceeds INT_MAX=2147483647.
        qint64 atteso = 0;
        if (j < 0 || j > k)
            atteso = 0;
        else if (j == 0 || j == k)
            atteso = 1;
        else if (j == 1 || j == k - 1)
            atteso = k;
        else if (k > 65536) // C(65537, 2) is already past the end
            atteso = Max32;
        else
            continue;
        ASSERT_EQ(Combinazioni(k, j), atteso) << k << " " << j;
    }
}
