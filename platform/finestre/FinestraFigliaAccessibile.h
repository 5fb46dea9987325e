// What assistive tools see of the frame's child windows, and what they are told as the user moves between them.
#pragma once

class QAccessibleInterface;
class QMdiSubWindow;
class QObject;
class QWidget;

namespace Accessibilita {

// The program's view of `o` when it is a child window of the frame (a QMdiSubWindow); nothing for anything else. It
// reads as Qt's does (named by the window's title, the window's controls its one child), and besides says whether it
// is the frame's active child, as readers ask of a window before they take it for the active one.
QAccessibleInterface* vistaFinestraFiglia(QObject* o);

// `finestra` passes the focus it is given on to one of its controls (an MDI child window does, when Tab comes round to
// it or its title bar is pressed). Qt tells tools of the window's focus after the control's, though the control keeps
// it, and a reader then announces the window. From now on, once such a move is over, the control that holds the focus
// is told again, so that tools are last told of it.
void fuocoAlControllo(QWidget* finestra);

// `ora` has become the frame's active child window in place of `prima` (either may be none). Tools are told that
// `prima` is no longer active and `ora` is, under its title, and then again of the control that holds the focus in
// `ora`: a reader announces the window the user has come to before the control, and is left on the control.
void finestraAttivata(QMdiSubWindow* prima, QMdiSubWindow* ora);

} // namespace Accessibilita
