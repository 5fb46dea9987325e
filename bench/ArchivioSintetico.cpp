// Synthetic archive generator.
#include "ArchivioSintetico.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

ArchivioEstr archivioSintetico(int count, unsigned seed) {
    ArchivioEstr a;
    std::mt19937 rng(seed);
    std::array<int, 90> balls{};
    std::iota(balls.begin(), balls.end(), 1);
    QDate d(1871, 1, 7);
    const int steps[] = {2, 2, 3}; // Tuesday, Thursday, Saturday
    for (int s = 1; s <= std::min(count, int(ArchivioEstr::Slot)); ++s) {
        a.setByte(s, 0, 1, quint8(d.day()));
        a.setByte(s, 0, 2, quint8(d.month()));
        a.setByte(s, 0, 3, quint8(d.year() % 100));
        a.setByte(s, 0, 4, quint8(d.year() / 100));
        for (int r = 1; r <= 11; ++r) {
            std::shuffle(balls.begin(), balls.end(), rng);
            for (int p = 1; p <= 5; ++p)
                a.setByte(s, r, p, quint8(balls[p - 1]));
        }
        d = d.addDays(steps[s % 3]);
    }
    return a;
}
