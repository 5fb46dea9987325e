// A clock for the statistics run's turns of the events that moves only when read, so a test knows at which draws
// the turns come.
#pragma once

#include "forecasts/finestre/frmStatistica.h"

class OrologioFinto {
public:
    // Each reading `passo` milliseconds after the one before; with frmStatistica::IntervalloCessioniMs the events
    // get their turn after every draw.
    explicit OrologioFinto(qint64 passo) {
        frmStatistica::setOrologioCessioni([t = qint64(0), passo]() mutable { return t += passo; });
    }
    ~OrologioFinto() { frmStatistica::setOrologioCessioni({}); }
    OrologioFinto(const OrologioFinto&) = delete;
    OrologioFinto& operator=(const OrologioFinto&) = delete;
};
