// Lotto number operations.
#include "app/archivio/NumeriLotto.h"

#include <cstdlib>

namespace NumeriLotto {

namespace {

// Past 90 the count starts again from 1; the sum is taken wide so that no argument overflows.
qint16 sulCerchio(qint64 somma) {
    return qint16(somma > 90 ? somma - 90 : somma);
}

} // namespace

qint16 DistanzaCiclo(qint32 a, qint32 b) {
    qint32 d = Differenza(a, b);
    if (d > 45)
        d = 90 - d;
    return qint16(d);
}

qint16 Differenza(qint32 a, qint32 b) {
    return qint16(a > b ? a - b : b - a);
}

qint16 Diametrale(qint32 x) {
    return sulCerchio(qint64(x) + 45);
}

qint16 Somma30(qint32 x) {
    return sulCerchio(qint64(x) + 30);
}

qint16 DifferenzaCiclica(qint32 a, qint32 b) {
    const qint64 d = qint64(a) - b;
    return qint16(d < 1 ? d + 90 : d);
}

qint16 Minimo5(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e) {
    return qint16(std::min({a, b, c, d, e}));
}

qint16 Massimo3(qint32 a, qint32 b, qint32 c) {
    return qint16(std::max({a, b, c}));
}

qint16 Decina(qint32 x) {
    return qint16(x / 10);
}

qint16 Cadenza(qint32 x) {
    return qint16(x - 10 * (x / 10));
}

qint16 Figura(qint32 x) {
    const qint32 s = x / 10 + x % 10;
    return qint16(s > 9 ? s - 9 : s);
}

qint16 PiuMeno5(qint32 x) {
    if (x == 90)
        return 5;
    if (x == 5)
        return 90;
    return qint16(Cadenza(x) < 5 ? x + 5 : x - 5);
}

qint64 vert(qint32 n) {
    const qint64 d = n / 10;
    const qint64 u = n - 10 * d;
    if (d == u)
        return 10 * d + 9;
    if (n == 9)
        return 90;
    if (u == 9)
        return 10 * d + d;
    return 10 * u + d;
}

qint32 Combinazioni(qint32 k, qint32 j) {
    if (j < 0 || j > k)
        return 0;
    qint64 c = 1;
    for (qint32 i = 1; i <= j; ++i)
        c = c * (k - j + i) / i;
    return qint32(c);
}

} // namespace NumeriLotto
