// The window's shape from the transparent colour.
#include "skin/trans_colour.h"

#include <QRegion>
#include <QWidget>

void trans_region(QWidget* finestra, const QImage& superficie, QRgb colore) {
    if (!finestra)
        return;
    const int SW = finestra->width(), SH = finestra->height();
    const QImage pixel = superficie.convertToFormat(QImage::Format_RGB32);
    QRegion regione(0, 0, SW, SH);
    // Only the rows of the title's rounded corners are looked at. The column x = SW, one past the drawing area,
    // is outside the window: it never matches.
    for (int y = 0; y < RigheAngoli; ++y)
        for (int x = 0; x < SW; ++x)
            if (pixel.valid(x, y) && (pixel.pixel(x, y) & RGB_MASK) == (colore & RGB_MASK))
                regione -= QRegion(x, y, 1, 1);
    finestra->setMask(regione);
}
