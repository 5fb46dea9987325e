// Process set-up at start.
#include "platform/core/AvvioProcesso.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

void preparaProcesso() {
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
