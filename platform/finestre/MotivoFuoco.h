// Why a control lost the focus: whether the user left it, or the focus only went elsewhere for a moment.
#pragma once

#include <Qt>

// The calendar or another popup, the program's windows coming and going (a message box) and the frame's menu bar
// (Alt, F10, an Alt key of a menu) take the focus away without the user leaving the control: a cell is not checked
// and a date picker writes nothing, so that the menus open whatever the control holds.
inline bool fuocoSoloDiPassaggio(Qt::FocusReason motivo) {
    return motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::MenuBarFocusReason;
}
