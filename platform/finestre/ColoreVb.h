// Colour values as the windows and controls store them: 0x00BBGGRR, or 0x800000nn for a system colour. The reading
// is the contract's, so that the program's controls and the control libraries show a stored value alike.
#pragma once

#include "platform/contratto/Colori.h"

// The colour a stored value stands for; system colours come from the application's palette.
inline QColor coloreVb(quint32 valore) {
    return vb::colore(valore);
}
