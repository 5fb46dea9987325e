// Xvfb started and stopped as a helper of the test run.
#include "tests/support/ServerX.h"

#include "tests/support/Ausiliario.h"

#include <cstdlib>

namespace {
Ausiliario& server() {
    static Ausiliario a(QStringLiteral("nessun server X avviato"));
    return a;
}
} // namespace

namespace ServerX {

bool avvia() {
    if (server().attivo())
        return true;
    // -displayfd lets the server take the first free display and tell which one it is, once it accepts connections.
    const std::string numero = server().avvia(
        "Xvfb", {"-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, 10000,
        QStringLiteral("Xvfb non è installato (pacchetto xvfb)"), QStringLiteral("Xvfb non si è avviato"));
    if (numero.empty())
        return false;
    setenv("DISPLAY", (":" + numero).c_str(), 1);
    return true;
}

bool attivo() {
    return server().attivo();
}

QString motivo() {
    return server().motivo();
}

void ferma() {
    server().ferma(QStringLiteral("server X fermato"));
}

} // namespace ServerX
