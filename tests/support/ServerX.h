// An X server of the test run's own (Xvfb), for the tests that must see what the window system gets.
#pragma once

#include <QString>

namespace ServerX {

// Starts Xvfb on a display it finds free, with one screen of `schermo` pixels ("800x600"), and points DISPLAY at it,
// and on it the openbox window manager when asked. False, with the reason in motivo(), when the server or the window
// manager could not be started (not installed, a screen size it refuses, or it did not come up); no server is left
// running then.
bool avvia(bool conOpenbox = false, const QString& schermo = QStringLiteral("1280x1024"));
// Whether openbox manages the server's windows; a bare server has no window manager.
bool conOpenbox();
// True once avvia() has succeeded and until ferma().
bool attivo();
// Why there is no server, for the tests that skip.
QString motivo();
// Ends the window manager and the server; the application's connection to it must be gone by then.
void ferma();

// Ends the window manager alone, and starts it again, on the running server: the windows shown meanwhile stay, and
// the window manager started again takes over those on the screen, as one that starts after the program does.
// avviaGestore() gives the reason why it could not start openbox (empty on success).
void fermaGestore();
QString avviaGestore();

} // namespace ServerX
