// The window skin's pictures: their fixed sizes and where each lies in the sheet art/xp_canvas.png.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGui/qrgb.h>

namespace PezziCanvas {

// The colour of the title's rounded-off corners, cut out of the window's shape: RGB(255, 0, 255).
inline constexpr QRgb Trasparente = 0xFFFF00FF;

// The five roles of a piece set.
enum Ruolo { Sinistra, Destra, Titolo, TitoloMax, Fondo };
inline constexpr int NumeroRuoli = 5;
// The two sets: the saturated look the skin shows, and the pale one.
enum Serie { Attiva, Inattiva };

inline constexpr QSize Dimensione[NumeroRuoli] = {{5, 31}, {5, 31}, {66, 29}, {66, 29}, {49, 5}};

// Pixels of the transparent colour at each end of rows 0..4 of a title piece (none on the maximized one).
inline constexpr int AngoloTrasparente[5] = {5, 3, 2, 1, 1};

// The sheet: one row of five pieces per set, the icon below them.
inline constexpr int Colonna[NumeroRuoli] = {0, 5, 10, 76, 142};
inline constexpr int RigaSerie[2] = {0, 31};
inline constexpr QSize Foglio{191, 78};
inline constexpr QRect Icona{QPoint(0, 62), QSize(16, 16)};

constexpr QRect rettangolo(Ruolo ruolo, Serie serie) {
    return QRect(QPoint(Colonna[ruolo], RigaSerie[serie]), Dimensione[ruolo]);
}

} // namespace PezziCanvas
