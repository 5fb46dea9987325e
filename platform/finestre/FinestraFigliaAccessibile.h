// What assistive tools see of the frame's child windows, and what they are told as the user moves between them.
#pragma once

class QAccessibleInterface;
class QObject;

namespace Accessibilita {

// The program's view of `o` when it is a child window of the frame (a QMdiSubWindow); nothing for anything else. It
// reads as Qt's does (named by the window's title, the window's controls its one child), and besides says whether it
// is the frame's active child, as readers ask of a window before they take it for the active one.
QAccessibleInterface* vistaFinestraFiglia(QObject* o);

} // namespace Accessibilita
