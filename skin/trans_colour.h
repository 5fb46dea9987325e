// A window's shape cut from the pixels of one colour in its top rows: how the skin's title gets round corners.
#pragma once

#include <QImage>

class QWidget;

// Gives `finestra` the shape of its whole area less every pixel of `colore` that `superficie` (the window's own
// surface as read back, its top-left at the window's) shows in rows 0 to 5. Pixels of the colour further down
// stay part of the window; the column just right of the window is never read. A later call replaces the shape.
void trans_region(QWidget* finestra, const QImage& superficie, QRgb colore);

// The rows trans_region looks at: 0 to 5.
constexpr int RigheAngoli = 6;
