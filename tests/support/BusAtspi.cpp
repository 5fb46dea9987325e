// The session bus started and stopped as a helper of the test run, as the X server is.
#include "tests/support/BusAtspi.h"

#include "tests/support/Ausiliario.h"

#include <cstdlib>
#include <unistd.h>

namespace {
Ausiliario& bus() {
    static Ausiliario a(QStringLiteral("nessun bus di sessione avviato"));
    return a;
}
} // namespace

namespace BusAtspi {

bool avvia() {
    if (bus().attivo())
        return true;
    if (access("/usr/libexec/at-spi-bus-launcher", X_OK) != 0) {
        bus() = Ausiliario(QStringLiteral("il bus di accessibilità non è installato (pacchetto at-spi2-core)"));
        return false;
    }
    const std::string indirizzo = bus().avvia("dbus-daemon", {"--session", "--nofork", "--print-address={fd}"}, 10000,
                                              QStringLiteral("dbus-daemon non è installato (pacchetto dbus)"),
                                              QStringLiteral("il bus di sessione non si è avviato"));
    if (indirizzo.empty())
        return false;
    setenv("DBUS_SESSION_BUS_ADDRESS", indirizzo.c_str(), 1);
    // Qt joins the accessibility bus only when it is already there, as on a desktop: asking the session bus for its
    // address starts it (at-spi-bus-launcher, which goes when the session bus goes).
    if (eseguiAusiliario("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                       "org.a11y.Bus.GetAddress"}) != 0) {
        bus().ferma(QStringLiteral("il bus di accessibilità non si è avviato"));
        return false;
    }
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    return true;
}

QString motivo() {
    return bus().motivo();
}

void ferma() {
    bus().ferma(QStringLiteral("bus di sessione fermato"));
}

} // namespace BusAtspi
