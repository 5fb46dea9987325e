// The Lotto number operations: cyclometric and mathematical distance.
#include "app/archivio/NumeriLotto.h"

#include <gtest/gtest.h>

TEST(NumeriLottoTest, CyclometricDistanceFoldsAbove45AndMathematicalDistanceDoesNot) {
    const struct {
        qint32 a, b;
        qint16 ciclo, mat;
    } casi[] = {{1, 90, 1, 89},  {90, 1, 1, 89},  {10, 55, 45, 45}, {10, 56, 44, 46}, {45, 90, 45, 45},
                {5, 60, 35, 55}, {60, 5, 35, 55}, {12, 88, 14, 76}, {7, 7, 0, 0},     {46, 1, 45, 45}};
    for (const auto& c : casi) {
        EXPECT_EQ(NumeriLotto::DistanzaCiclo(c.a, c.b), c.ciclo) << c.a << " " << c.b;
        EXPECT_EQ(NumeriLotto::Differenza(c.a, c.b), c.mat) << c.a << " " << c.b;
    }
}
