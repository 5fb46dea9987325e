// The codes the controls' events carry: mouse buttons (left 1, right 2, middle 4), Shift/Ctrl/Alt (1, 2, 4) and
// the key codes of KeyDown and KeyUp.
#pragma once

#include <Qt>

namespace vb {

inline short pulsanti(Qt::MouseButtons b) {
    short codice = 0;
    if (b & Qt::LeftButton)
        codice |= 1;
    if (b & Qt::RightButton)
        codice |= 2;
    if (b & Qt::MiddleButton)
        codice |= 4;
    return codice;
}

inline short tastiShift(Qt::KeyboardModifiers m) {
    short codice = 0;
    if (m & Qt::ShiftModifier)
        codice |= 1;
    if (m & Qt::ControlModifier)
        codice |= 2;
    if (m & Qt::AltModifier)
        codice |= 4;
    return codice;
}

inline short codiceTasto(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return short(k); // 65..90, as the letters' upper-case codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return short(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return short(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace vb
