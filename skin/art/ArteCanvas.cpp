// Draws the window skin's sheet: blue frame pieces with a rounded title and a four-leaf clover icon.
#include "skin/art/ArteCanvas.h"

#include "skin/PezziCanvas.h"
#include "skin/art/Mescola.h"

#include <QColor>
#include <cmath>

namespace {

using namespace PezziCanvas;

// The colours of one set: the outer line, the light bevel, the face from top to bottom and the inner shade.
struct Tinte {
    QColor contorno, luce, alto, basso, ombra;
};

// The pale set is the saturated one washed towards a light grey-blue.
Tinte sbiadite(const Tinte& t) {
    const QColor velo(214, 222, 240);
    return {mescola(t.contorno, velo, 0.55), mescola(t.luce, velo, 0.6), mescola(t.alto, velo, 0.6),
            mescola(t.basso, velo, 0.6), mescola(t.ombra, velo, 0.55)};
}

const Tinte Sature{QColor(0, 22, 120), QColor(72, 150, 255), QColor(0, 92, 240), QColor(0, 64, 200),
                   QColor(0, 44, 160)};

// A title piece, 66 x 29. Its 5-pixel ends hold the corners and the side lines; the columns between them are
// alike, so the title can be stretched to any width. The rounded title has the transparent colour outside its
// corners; the maximized one is square.
void disegnaTitolo(QImage& img, QPoint o, const Tinte& t, bool arrotondato) {
    const QSize d = Dimensione[Titolo];
    for (int y = 0; y < d.height(); ++y) {
        const int fuori = arrotondato && y < 5 ? AngoloTrasparente[y] : 0;
        for (int x = 0; x < d.width(); ++x) {
            const int lato = std::min(x, d.width() - 1 - x); // distance from the nearer end
            QColor c;
            if (lato < fuori)
                c = QColor::fromRgb(Trasparente);
            else if (y == 0 || lato == fuori)
                c = t.contorno; // the top line and the side lines, bending round the corners
            else if (y <= 2 || lato == fuori + 1)
                c = t.luce;
            else if (y == d.height() - 1)
                c = t.ombra;
            else
                c = mescola(t.alto, t.basso, double(y - 3) / (d.height() - 4));
            img.setPixelColor(o + QPoint(x, y), c);
        }
    }
}

// A side piece, 5 x 31: the outer line, the bevel, the face and the inner shade across; alike all the way down.
void disegnaLato(QImage& img, QPoint o, const Tinte& t, bool sinistro) {
    const QColor colonne[5] = {t.contorno, t.luce, t.alto, t.basso, t.ombra};
    const QSize d = Dimensione[Sinistra];
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            img.setPixelColor(o + QPoint(x, y), colonne[sinistro ? x : d.width() - 1 - x]);
}

// The bottom piece, 49 x 5: the inner shade on top, the face, the outer line at the bottom.
void disegnaFondo(QImage& img, QPoint o, const Tinte& t) {
    const QColor righe[5] = {t.ombra, t.alto, t.basso, t.basso, t.contorno};
    const QSize d = Dimensione[Fondo];
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            img.setPixelColor(o + QPoint(x, y), righe[y]);
}

// A four-leaf clover on a short stem, its edges smoothed by sampling each pixel 4 x 4 times.
void disegnaIcona(QImage& img, QPoint o) {
    struct Cerchio {
        double x, y, r;
    };
    const Cerchio foglie[4] = {{5.3, 5.3, 3.2}, {10.7, 5.3, 3.2}, {5.3, 10.7, 3.2}, {10.7, 10.7, 3.2}};
    const QColor verde(22, 140, 40), scuro(8, 90, 24);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int foglia = 0, gambo = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                    bool dentro = false;
                    for (const Cerchio& c : foglie)
                        dentro = dentro || std::hypot(px - c.x, py - c.y) <= c.r;
                    if (dentro)
                        ++foglia;
                    else if (std::abs((px - 8) - (py - 8) * 0.5) < 0.7 && py > 8 && py < 15.8)
                        ++gambo;
                }
            QColor c = foglia >= gambo ? verde : scuro;
            // The middle of the clover, where the leaves meet, is darker.
            if (std::hypot(x + 0.5 - 8, y + 0.5 - 8) < 1.6)
                c = scuro;
            c.setAlpha((foglia + gambo) * 255 / 16);
            img.setPixelColor(o + QPoint(x, y), c);
        }
}

} // namespace

QImage foglioCanvas() {
    QImage img(Foglio, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const Tinte tinte[2] = {Sature, sbiadite(Sature)};
    for (Serie s : {Attiva, Inattiva}) {
        const Tinte& t = tinte[s];
        disegnaLato(img, rettangolo(Sinistra, s).topLeft(), t, true);
        disegnaLato(img, rettangolo(Destra, s).topLeft(), t, false);
        disegnaTitolo(img, rettangolo(Titolo, s).topLeft(), t, true);
        disegnaTitolo(img, rettangolo(TitoloMax, s).topLeft(), t, false);
        disegnaFondo(img, rettangolo(Fondo, s).topLeft(), t);
    }
    disegnaIcona(img, Icona.topLeft());
    return img;
}
