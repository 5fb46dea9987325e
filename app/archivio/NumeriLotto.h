// Operations on Lotto numbers (1 to 90) that the windows and the engines share; Fuori90 sits with the wheel codes in
// Globals.
#pragma once

#include <QtGlobal>

namespace NumeriLotto {

// The cyclometric distance of two numbers: the larger minus the smaller, or 90 minus that when it is above 45, so
// 0 to 45 for Lotto numbers (1 and 90 are 1 apart, 10 and 55 are 45).
qint16 DistanzaCiclo(qint32 a, qint32 b);

// The mathematical distance: the larger minus the smaller, with no reduction (1 and 90 are 89 apart).
qint16 Differenza(qint32 a, qint32 b);

} // namespace NumeriLotto
