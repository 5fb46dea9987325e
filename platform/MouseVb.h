// The button and shift codes that the controls' mouse events carry (left 1, right 2, middle 4; Shift 1, Ctrl 2,
// Alt 4).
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

} // namespace vb
