// Colour values as the windows and controls store them: 0x00BBGGRR, or 0x800000nn for a system colour.
#pragma once

#include <QColor>
#include <QtGlobal>

// The colour a stored value stands for; system colours come from the application's palette.
QColor coloreVb(quint32 valore);
