// Stored colour values to Qt colours.
#include "platform/finestre/ColoreVb.h"

#include <QApplication>
#include <QPalette>

namespace {
// The system colour numbers the controls use, mapped onto the palette roles that play the same part.
QColor coloreDiSistema(quint32 indice) {
    const QPalette pal = QApplication::palette();
    switch (indice) {
    case 0x05: // window background
        return pal.color(QPalette::Base);
    case 0x07: // menu text
    case 0x08: // window text
        return pal.color(QPalette::WindowText);
    case 0x0D: // selection
        return pal.color(QPalette::Highlight);
    case 0x0E: // selected text
        return pal.color(QPalette::HighlightedText);
    case 0x0F: // button face
        return pal.color(QPalette::Button);
    case 0x10: // button shadow
        return pal.color(QPalette::Mid);
    case 0x11: // greyed text
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return pal.color(QPalette::ButtonText);
    case 0x14: // button highlight
        return pal.color(QPalette::Light);
    case 0x15: // dark shadow
        return pal.color(QPalette::Shadow);
    case 0x16: // light edge
        return pal.color(QPalette::Midlight);
    case 0x17: // tooltip text
        return pal.color(QPalette::ToolTipText);
    case 0x18: // tooltip background
        return pal.color(QPalette::ToolTipBase);
    default:
        return pal.color(QPalette::Window);
    }
}
} // namespace

QColor coloreVb(quint32 valore) {
    if (valore & 0x80000000u)
        return coloreDiSistema(valore & 0xFFu);
    return QColor(int(valore & 0xFF), int((valore >> 8) & 0xFF), int((valore >> 16) & 0xFF));
}
