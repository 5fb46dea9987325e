// Lotto number operations.
#include "app/archivio/NumeriLotto.h"

#include <cstdlib>

namespace NumeriLotto {

qint16 DistanzaCiclo(qint32 a, qint32 b) {
    qint32 d = Differenza(a, b);
    if (d > 45)
        d = 90 - d;
    return qint16(d);
}

qint16 Differenza(qint32 a, qint32 b) {
    return qint16(a > b ? a - b : b - a);
}

} // namespace NumeriLotto
