// Colour values as the windows and the controls store them: 0x00BBGGRR, or 0x800000nn for the platform's system
// colour nn, which takes its value from the application's palette. The program's own controls and the control
// libraries read a stored value as the same colour.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>

namespace vb {

// The palette colour that plays the part of a system colour.
struct RuoloDiSistema {
    QPalette::ColorGroup gruppo;
    QPalette::ColorRole ruolo;

    constexpr bool operator==(const RuoloDiSistema&) const = default;
};

// A value names a system colour when its high byte is 0x80; any other value is read by its low three bytes.
constexpr bool diSistema(quint32 valore) {
    return (valore & 0xFF000000u) == 0x80000000u;
}

// The palette colour of system colour nn. The 3D colours follow the parts that Qt's own palette gives them on the
// platform: button shadow (16) is Dark, the darker edge (21) Shadow, button highlight (20) Light, the light edge (22)
// Midlight. Numbers without a counterpart read as the window colour.
constexpr RuoloDiSistema ruoloDiSistema(quint32 nn) {
    constexpr QPalette::ColorGroup attuale = QPalette::Current;
    switch (nn) {
    case 0x04: // menu
    case 0x0F: // button face
    case 0x1E: // menu bar
        return {attuale, QPalette::Button};
    case 0x05: // window background
        return {attuale, QPalette::Base};
    case 0x06: // window frame
    case 0x15: // 3D dark shadow
        return {attuale, QPalette::Shadow};
    case 0x07: // menu text
    case 0x08: // window text
        return {attuale, QPalette::WindowText};
    case 0x09: // caption text
    case 0x0E: // selected text
        return {attuale, QPalette::HighlightedText};
    case 0x0C: // application workspace
    case 0x10: // button shadow
        return {attuale, QPalette::Dark};
    case 0x0D: // selection
        return {attuale, QPalette::Highlight};
    case 0x11: // greyed text
        return {QPalette::Disabled, QPalette::Text};
    case 0x12: // button text
        return {attuale, QPalette::ButtonText};
    case 0x14: // button highlight
        return {attuale, QPalette::Light};
    case 0x16: // 3D light edge
        return {attuale, QPalette::Midlight};
    case 0x17: // tooltip text
        return {attuale, QPalette::ToolTipText};
    case 0x18: // tooltip background
        return {attuale, QPalette::ToolTipBase};
    default:
        return {attuale, QPalette::Window};
    }
}

// The colour a stored value stands for.
inline QColor colore(quint32 valore) {
    if (diSistema(valore)) {
        const RuoloDiSistema r = ruoloDiSistema(valore & 0xFFu);
        return QGuiApplication::palette().color(r.gruppo, r.ruolo);
    }
    return QColor(int(valore & 0xFF), int((valore >> 8) & 0xFF), int((valore >> 16) & 0xFF));
}

} // namespace vb
