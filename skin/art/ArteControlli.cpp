// Draws the pictures of the option button, the check box, the help button and the title-bar buttons.
#include "skin/art/ArteControlli.h"

#include "skin/art/Mescola.h"

#include <QColor>
#include <cmath>
#include <functional>

namespace {

using Forma = std::function<bool(double x, double y)>;

// The share of pixel (x, y) that a shape covers, from 4 x 4 samples.
double copertura(int x, int y, const Forma& dentro) {
    int n = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            n += dentro(x + (i + 0.5) / 4, y + (j + 0.5) / 4) ? 1 : 0;
    return n / 16.0;
}

// Lays colour `c` over pixel (x, y) of `img` with opacity `a`, as paint over what is there.
void sovrapponi(QImage& img, int x, int y, const QColor& c, double a) {
    if (a <= 0)
        return;
    const QColor sotto = img.pixelColor(x, y);
    const double as = sotto.alphaF() * (1 - a);
    const double ao = a + as;
    auto canale = [&](double cs, double cc) { return (cc * a + cs * as) / ao; };
    img.setPixelColor(x, y,
                      QColor::fromRgbF(float(canale(sotto.redF(), c.redF())), float(canale(sotto.greenF(), c.greenF())),
                                       float(canale(sotto.blueF(), c.blueF())), float(ao)));
}

// Paints a shape into the cell at `o` (w x h), each pixel in the colour `colore` gives for it.
void dipingi(QImage& img, QPoint o, QSize d, const Forma& forma, const std::function<QColor(double, double)>& colore) {
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            sovrapponi(img, o.x() + x, o.y() + y, colore(x + 0.5, y + 0.5), copertura(x, y, forma));
}
void dipingi(QImage& img, QPoint o, QSize d, const Forma& forma, const QColor& colore) {
    dipingi(img, o, d, forma, [&](double, double) { return colore; });
}

// A glyph drawn as rows of '#' from a corner.
Forma disegno(QPoint angolo, std::initializer_list<const char*> righe) {
    QList<QByteArray> r;
    for (const char* riga : righe)
        r << QByteArray(riga);
    return [angolo, r](double x, double y) {
        const int cx = int(std::floor(x)) - angolo.x(), cy = int(std::floor(y)) - angolo.y();
        return cy >= 0 && cy < r.size() && cx >= 0 && cx < r.at(cy).size() && r.at(cy).at(cx) == '#';
    };
}

// The colours of a box look: its outline, the face from top-left to bottom-right, and the glow just inside.
struct Tinta {
    QColor bordo, luce, ombra;
    QColor alone; // transparent: none
};

// The four looks of the boxes: normal, hover (an orange glow inside the outline), pressed (a sunken face) and
// disabled (pale outline, flat face).
const Tinta Looks[4] = {
    {QColor(28, 81, 128), QColor(255, 255, 255), QColor(214, 212, 200), QColor(0, 0, 0, 0)},
    {QColor(28, 81, 128), QColor(255, 255, 255), QColor(214, 212, 200), QColor(248, 179, 48)},
    {QColor(28, 81, 128), QColor(186, 184, 172), QColor(238, 237, 229), QColor(0, 0, 0, 0)},
    {QColor(190, 188, 176), QColor(246, 245, 238), QColor(246, 245, 238), QColor(0, 0, 0, 0)},
};
// The mark of a chosen or checked box, by look: deep blue, lit on hover, grey when disabled.
const QColor Segno[4] = {QColor(22, 84, 190), QColor(38, 118, 232), QColor(16, 62, 150), QColor(170, 168, 156)};

// The face of a box, lit from the top-left.
std::function<QColor(double, double)> faccia(const Tinta& t, double lato) {
    return
        [t, lato](double x, double y) { return mescola(t.luce, t.ombra, std::clamp((x + y) / (2 * lato), 0.0, 1.0)); };
}

// One option button picture, 13 x 13 px: a round box with a dot when chosen.
void disegnaOpzione(QImage& img, QPoint o, int aspetto, bool scelto) {
    const Tinta& t = Looks[aspetto];
    const QSize d(13, 13);
    auto cerchio = [](double r) { return [r](double x, double y) { return std::hypot(x - 6.5, y - 6.5) <= r; }; };
    dipingi(img, o, d, cerchio(6.5), t.bordo);
    dipingi(img, o, d, cerchio(5.5), faccia(t, 13));
    if (t.alone.alpha() > 0) {
        dipingi(
            img, o, d, [](double x, double y) { return std::abs(std::hypot(x - 6.5, y - 6.5) - 4.75) <= 0.75; },
            t.alone);
    }
    if (scelto) {
        const QColor c = Segno[aspetto];
        dipingi(img, o, d, cerchio(2.6),
                [c](double x, double y) { return mescola(c.lighter(150), c, std::clamp((x + y - 9) / 6, 0.0, 1.0)); });
    }
}

// One check box cell, 16 x 16 px: a square box of 13 x 13 at (1, 1), empty, checked or grayed.
void disegnaCasella(QImage& img, QPoint o, int aspetto, int valore) {
    const Tinta& t = Looks[aspetto];
    const QSize d(16, 16);
    auto quadrato = [](double a, double b) {
        return [a, b](double x, double y) { return x >= a && x <= b && y >= a && y <= b; };
    };
    dipingi(img, o, d, quadrato(1, 14), t.bordo);
    dipingi(img, o, d, quadrato(2, 13), faccia(t, 14));
    if (t.alone.alpha() > 0) {
        dipingi(
            img, o, d, [](double x, double y) { return x < 4 || x > 11 || y < 4 || y > 11; }, t.alone);
        dipingi(img, o, d, quadrato(4, 11), faccia(t, 14));
    }
    const QColor c = Segno[aspetto];
    if (valore == 1) {
        dipingi(img, o, d,
                disegno({4, 4}, {"      #", "     ##", "#   ###", "## ### ", "#####  ", " ###   ", "  #    "}), c);
    } else if (valore == 2) {
        // Grayed: a square of the mark's colour, washed out.
        dipingi(img, o, d, quadrato(5, 10), mescola(c, QColor(255, 255, 255), 0.45));
    }
}

// A rounded 21 x 21 face with a 1-pixel outline, shaded from top to bottom.
void disegnaFaccia(QImage& img, QPoint o, const QColor& contorno, const QColor& alto, const QColor& basso,
                   double raggio) {
    const QSize d(21, 21);
    auto arrotondato = [raggio](double margine) {
        return [raggio, margine](double x, double y) {
            const double r = raggio - margine;
            const double cx = std::clamp(x, raggio, 21 - raggio), cy = std::clamp(y, raggio, 21 - raggio);
            return x >= margine && x <= 21 - margine && y >= margine && y <= 21 - margine &&
                   std::hypot(x - cx, y - cy) <= r;
        };
    };
    dipingi(img, o, d, arrotondato(0), contorno);
    dipingi(img, o, d, arrotondato(1), [&](double, double y) { return mescola(alto, basso, y / 21); });
}

// The help button's three cells: a question mark on a light face; the pressed one sinks by a pixel.
void disegnaAiuto(QImage& img, int cella) {
    const QPoint o(cella * 21, 0);
    const QColor contorno(28, 81, 128);
    const QColor alto[3] = {QColor(255, 255, 255), QColor(255, 246, 222), QColor(205, 212, 226)};
    const QColor basso[3] = {QColor(206, 218, 240), QColor(248, 190, 80), QColor(238, 242, 250)};
    disegnaFaccia(img, o, contorno, alto[cella], basso[cella], 4);
    const QPoint a = cella == 2 ? QPoint(8, 6) : QPoint(7, 5);
    dipingi(img, o, QSize(21, 21),
            disegno(a, {" ##### ", "##   ##", "##   ##", "    ## ", "   ##  ", "  ##   ", "  ##   ", "       ",
                        "  ##   ", "  ##   "}),
            QColor(16, 62, 150));
}

// The title-bar glyphs, white on the face.
Forma glifo(int striscia, int spinta) {
    const QPoint a(6 + spinta, 6 + spinta);
    switch (striscia) {
    case 0: // close
        return disegno(a, {"##     ##", "###   ###", " ### ### ", "  #####  ", "   ###   ", "  #####  ", " ### ### ",
                           "###   ###", "##     ##"});
    case 1: // maximize
        return disegno(a, {"#########", "#########", "#########", "#       #", "#       #", "#       #", "#       #",
                           "#       #", "#########"});
    case 2: // minimize
        return disegno(a, {"         ", "         ", "         ", "         ", "         ", "         ", "######   ",
                           "######   ", "######   "});
    default: // restore
        return disegno(a, {"   ######", "   ######", "   #    #", "######  #", "######  #", "#    ####", "#    #   ",
                           "#    #   ", "######   "});
    }
}

// A title-bar strip: normal, hover, pressed, disabled; close on a red face, the others on a blue one.
void disegnaPulsanteTitolo(QImage& img, int striscia, int cella) {
    const QPoint o(cella * 21, striscia * 21);
    const bool rosso = striscia == 0;
    QColor alto = rosso ? QColor(232, 112, 80) : QColor(74, 136, 245);
    QColor basso = rosso ? QColor(196, 52, 20) : QColor(0, 74, 220);
    QColor segno(255, 255, 255);
    if (cella == 1) {
        alto = alto.lighter(118);
        basso = basso.lighter(125);
    } else if (cella == 2) {
        std::swap(alto, basso);
        alto = alto.darker(120);
    } else if (cella == 3) {
        const QColor velo(214, 222, 240);
        alto = mescola(alto, velo, 0.65);
        basso = mescola(basso, velo, 0.65);
        segno = mescola(segno, basso, 0.35);
    }
    disegnaFaccia(img, o, QColor(255, 255, 255), alto, basso, 3);
    dipingi(img, o, QSize(21, 21), glifo(striscia, cella == 2 ? 1 : 0), segno);
}

QImage vuota(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage immaginiOpzione() {
    QImage img = vuota(8 * 13, 13);
    for (int i = 0; i < 8; ++i)
        disegnaOpzione(img, QPoint(i * 13, 0), i % 4, i >= 4);
    return img;
}

QImage strisciaCasella() {
    QImage img = vuota(16, 12 * 16);
    for (int i = 0; i < 12; ++i)
        disegnaCasella(img, QPoint(0, i * 16), i % 4, i / 4);
    return img;
}

QImage strisciaAiuto() {
    QImage img = vuota(3 * 21, 21);
    for (int c = 0; c < 3; ++c)
        disegnaAiuto(img, c);
    return img;
}

QImage striscePulsantiTitolo() {
    QImage img = vuota(4 * 21, 4 * 21);
    for (int s = 0; s < 4; ++s)
        for (int c = 0; c < 4; ++c)
            disegnaPulsanteTitolo(img, s, c);
    return img;
}
