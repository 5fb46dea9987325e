// A clock for the statistics run's turns of the events that moves only when read, so a test knows at which draws
// the turns come.
#pragma once

#include <QtGlobal>
#include <functional>

// Each reading `passo` milliseconds after the one before; with frmStatistica::IntervalloCessioniMs the events get
// their turn after every draw. Given to a window with frmStatistica::setOrologioCessioni.
inline std::function<qint64()> orologioFinto(qint64 passo) {
    return [t = qint64(0), passo]() mutable { return t += passo; };
}
