// The title of a top-level window exactly as given, with nothing added and nothing filled in.
#pragma once

#include <QString>

class QWidget;

// Gives the top-level window `finestra` the title `titolo` as the window system shows it: no program name after
// it, and an empty title stays empty (an X11 window manager would otherwise get the program's name in its place).
// Creates the window's native handle when it has none yet; call it before the window is shown.
void impostaTitoloEsatto(QWidget* finestra, const QString& titolo);
