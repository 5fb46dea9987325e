// The Lotto number operations.
#include "app/archivio/NumeriLotto.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NumeriLotto;

TEST(NumeriLottoTest, CyclometricDistanceFoldsAbove45AndMathematicalDistanceDoesNot) {
    const struct {
        qint32 a, b;
        qint16 ciclo, mat;
    } casi[] = {{1, 90, 1, 89},  {90, 1, 1, 89},  {10, 55, 45, 45}, {10, 56, 44, 46}, {45, 90, 45, 45},
                {5, 60, 35, 55}, {60, 5, 35, 55}, {12, 88, 14, 76}, {7, 7, 0, 0},     {46, 1, 45, 45}};
    for (const auto& c : casi) {
        EXPECT_EQ(DistanzaCiclo(c.a, c.b), c.ciclo) << c.a << " " << c.b;
        EXPECT_EQ(Differenza(c.a, c.b), c.mat) << c.a << " " << c.b;
    }
}

// Operations of one number, by the number: each column is one operation.
TEST(NumeriLottoTest, OperationsOfOneNumber) {
    const struct {
        qint32 x;
        qint16 diametrale, somma30, decina, cadenza, figura, piuMeno5;
    } casi[] = {
        {1, 46, 31, 0, 1, 1, 6},   {5, 50, 35, 0, 5, 5, 90},  {9, 54, 39, 0, 9, 9, 4},   {10, 55, 40, 1, 0, 1, 15},
        {15, 60, 45, 1, 5, 6, 10}, {19, 64, 49, 1, 9, 1, 14}, {45, 90, 75, 4, 5, 9, 40}, {46, 1, 76, 4, 6, 1, 41},
        {60, 15, 90, 6, 0, 6, 65}, {61, 16, 1, 6, 1, 7, 66},  {85, 40, 25, 8, 5, 4, 80}, {86, 41, 26, 8, 6, 5, 81},
        {89, 44, 29, 8, 9, 8, 84}, {90, 45, 30, 9, 0, 9, 5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Diametrale(c.x), c.diametrale);
        EXPECT_EQ(Somma30(c.x), c.somma30);
        EXPECT_EQ(Decina(c.x), c.decina);
        EXPECT_EQ(Cadenza(c.x), c.cadenza);
        EXPECT_EQ(Figura(c.x), c.figura);
        EXPECT_EQ(PiuMeno5(c.x), c.piuMeno5);
    }
}

TEST(NumeriLottoTest, VertibileSwapsTheDigitsWithItsThreeExceptionsInOrder) {
    const struct {
        qint32 n;
        qint64 vertibile;
    } casi[] = {
        {9, 90},  {90, 9}, {99, 99}, {0, 9},   {22, 29}, {11, 19}, {19, 11}, {29, 22},  {12, 21},
        {21, 12}, {5, 50}, {50, 5},  {98, 89}, {89, 88}, {10, 1},  {1, 10},  {123, 42},
    };
    for (const auto& c : casi)
        EXPECT_EQ(vert(c.n), c.vertibile) << c.n;
    // Beyond two digits the result is not cut to 16 bits.
    EXPECT_EQ(vert(99999), 109989);
    EXPECT_EQ(vert(2147483647), 214748364 + 70);
}

TEST(NumeriLottoTest, CircularDifferenceMinimumMaximumAndCombinations) {
    const struct {
        qint32 a, b;
        qint16 differenza;
    } differenze[] = {{10, 3, 7}, {3, 10, 83}, {90, 1, 89}, {1, 90, 1}, {7, 7, 90}};
    for (const auto& d : differenze)
        EXPECT_EQ(DifferenzaCiclica(d.a, d.b), d.differenza) << d.a << " " << d.b;

    EXPECT_EQ(Minimo5(40, 12, 90, 3, 55), 3);
    EXPECT_EQ(Minimo5(3, 40, 12, 90, 55), 3);
    EXPECT_EQ(Minimo5(8, 8, 8, 8, 8), 8);
    EXPECT_EQ(Massimo3(4, 90, 12), 90);
    EXPECT_EQ(Massimo3(90, 4, 12), 90);
    EXPECT_EQ(Massimo3(4, 12, 90), 90);

    // A group hit of k numbers holds C(k, j) hits of j numbers; none of more numbers than it has.
    const int attese[6][6] = {{1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0},
                              {1, 3, 3, 1, 0, 0}, {1, 4, 6, 4, 1, 0}, {1, 5, 10, 10, 5, 1}};
    for (int k = 0; k <= 5; ++k)
        for (int j = 0; j <= 5; ++j)
            EXPECT_EQ(Combinazioni(k, j), attese[k][j]) << k << " " << j;
}

TEST(NumeriLottoTest, SortOrdersTheFirstNValuesAndLeavesTheRest) {
    const struct {
        std::vector<int> prima;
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
    for (auto c : casi) {
        Ordina(std::span<int>(c.prima), c.n);
        EXPECT_EQ(c.prima, c.dopo) << "n = " << c.n;
    }
}
