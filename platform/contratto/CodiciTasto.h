// The codes that the controls' input events carry, as a handler of the platform expects them: mouse buttons (left 1,
// right 2, middle 4), Shift/Ctrl/Alt (1, 2, 4) and the key codes of KeyDown and KeyUp. The program's own controls and
// the control libraries raise the same codes for the same input; QtCore only, so that any layer may use it.
#pragma once

#include <Qt>
#include <QtGlobal>

namespace vb {

inline qint16 pulsanti(Qt::MouseButtons b) {
    qint16 codice = 0;
    if (b & Qt::LeftButton)
        codice |= 1;
    if (b & Qt::RightButton)
        codice |= 2;
    if (b & Qt::MiddleButton)
        codice |= 4;
    return codice;
}

inline qint16 tastiShift(Qt::KeyboardModifiers m) {
    qint16 codice = 0;
    if (m & Qt::ShiftModifier)
        codice |= 1;
    if (m & Qt::ControlModifier)
        codice |= 2;
    if (m & Qt::AltModifier)
        codice |= 4;
    return codice;
}

// The key code of a Qt key; 0 for a key that has none.
inline qint16 codiceTasto(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return qint16(k); // 65..90, as the letters' upper-case codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return qint16(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return qint16(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    // Qt names Shift+Tab a key of its own; the platform knows it as the Tab key with Shift held, and the Shift
    // code comes with the modifiers.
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
