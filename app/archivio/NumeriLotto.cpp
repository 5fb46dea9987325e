// Lotto number operations.
#include "app/archivio/NumeriLotto.h"

namespace NumeriLotto {

namespace {

// The larger minus the smaller, which needs 33 bits when the two lie at opposite ends of the 32-bit range.
qint64 distanza(qint32 a, qint32 b) {
    return a > b ? qint64(a) - b : qint64(b) - a;
}

// Past 90 the count starts again from 1.
qint16 sulCerchio(qint64 somma) {
    return Entro<qint16>(somma > 90 ? somma - 90 : somma);
}

} // namespace

qint16 DistanzaCiclo(qint32 a, qint32 b) {
    // Folded before it is brought into 16 bits: a distance of 32768 or more is still above 45.
    qint64 d = distanza(a, b);
    if (d > 45)
        d = 90 - d;
    return Entro<qint16>(d);
}

qint16 Differenza(qint32 a, qint32 b) {
    return Entro<qint16>(distanza(a, b));
}

qint16 Diametrale(qint32 x) {
    return sulCerchio(qint64(x) + 45);
}

qint16 Somma30(qint32 x) {
    return sulCerchio(qint64(x) + 30);
}

qint16 DifferenzaCiclica(qint32 a, qint32 b) {
    const qint64 d = qint64(a) - b;
    return Entro<qint16>(d < 1 ? d + 90 : d);
}

qint16 Minimo5(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e) {
    return Entro<qint16>(std::min({a, b, c, d, e}));
}

qint16 Massimo3(qint32 a, qint32 b, qint32 c) {
    return Entro<qint16>(std::max({a, b, c}));
}

qint16 Decina(qint32 x) {
    return Entro<qint16>(x / 10);
}

qint16 Cadenza(qint32 x) {
    return Entro<qint16>(qint64(x) - 10 * qint64(x / 10));
}

qint16 Figura(qint32 x) {
    const qint64 s = qint64(x / 10) + x % 10;
    return Entro<qint16>(s > 9 ? s - 9 : s);
}

qint16 PiuMeno5(qint32 x) {
    if (x == 90)
        return 5;
    if (x == 5)
        return 90;
    return Entro<qint16>(Cadenza(x) < 5 ? qint64(x) + 5 : qint64(x) - 5);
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
    // Choosing j is choosing the k - j left out: the shorter count runs at most k / 2 steps.
    const qint32 n = std::min(j, k - j);
    constexpr qint64 Massimo = std::numeric_limits<qint32>::max();
    // After step i the value is C(k - n + i, i), which never falls from one step to the next: once it passes
    // the largest 32-bit value the final count does too. Up to there each product stays below 2^62.
    qint64 c = 1;
    for (qint32 i = 1; i <= n; ++i) {
        c = c * (qint64(k) - n + i) / i;
        if (c > Massimo)
            return qint32(Massimo);
    }
    return qint32(c);
}

} // namespace NumeriLotto
