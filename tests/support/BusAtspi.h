// A D-Bus session of the test run's own, through which Qt reaches the accessibility bus (AT-SPI), for the tests that
// must see what a screen reader gets.
#pragma once

#include <QString>

namespace BusAtspi {

// Starts a session bus (dbus-daemon) with the accessibility bus on it and points DBUS_SESSION_BUS_ADDRESS at it;
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON makes Qt join it as it joins when a screen reader runs. Must run after the X
// server has started and before the QApplication. False, with the reason in motivo(), when no bus could be started.
bool avvia();
// Why there is no bus, for the tests that skip.
QString motivo();
// Ends the session bus, and with it the accessibility bus that it started; the application must be gone by then.
void ferma();

} // namespace BusAtspi
