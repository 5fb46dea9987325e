// An X server of the test run's own (Xvfb), for the tests that must see what the window system gets.
#pragma once

#include <QString>

namespace ServerX {

// Starts Xvfb on a display it finds free and points DISPLAY at it. False, with the reason in motivo(), when no
// server could be started (Xvfb missing, or it did not come up).
bool avvia();
// True once avvia() has succeeded and until ferma().
bool attivo();
// Why there is no server, for the tests that skip.
QString motivo();
// Starts the openbox window manager on the running server, as the users' desktops have one: it places and
// decorates the windows and moves the focus between them. False, with the reason in motivoGestore(), when it could
// not be started (no server, openbox missing, or it did not come up).
bool avviaGestore();
// True once avviaGestore() has succeeded and until ferma().
bool gestoreAttivo();
QString motivoGestore();
// Ends the window manager and the server; the application's connection to the server must be gone by then.
void ferma();

} // namespace ServerX
