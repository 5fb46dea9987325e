// Draws the skin controls' picture strips and writes them as PNG files into the folder given on the command line.
#include "skin/art/ArteCanvas.h"
#include "skin/art/ArteControlli.h"
#include "skin/art/Mescola.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <utility>

namespace {

// One look of the push button: an outer line, two inner bands (top and bottom colour, blended down the sides)
// and a face shaded from top to bottom.
struct Aspetto {
    QColor bordo;
    QColor banda1Alto, banda1Basso; // the ring just inside the outer line
    QColor banda2Alto, banda2Basso; // the next ring in
    QColor facciaAlto, facciaBasso;
};

// A cell of 18 x 21 px: 3 px of border on every side around a 12 x 15 px middle, so the corners can be copied
// 1:1 and the rest stretched.
void disegnaCella(QImage& img, int x0, const Aspetto& a) {
    const int w = 18, h = 21;
    for (int y = 0; y < h; ++y) {
        const double t = double(y) / (h - 1);
        for (int x = 0; x < w; ++x) {
            const int anello = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            const bool angolo = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            const bool vicinoAngolo = ((x <= 1 || x >= w - 2) && (y <= 1 || y >= h - 2)) && anello == 0;
            QColor c;
            if (angolo) {
                c = QColor(0, 0, 0, 0); // rounded off: the window shows through
            } else if (anello == 0) {
                c = a.bordo;
                if (vicinoAngolo)
                    c.setAlpha(150);
            } else if (anello <= 2) {
                // A band is its top colour along its top row, its bottom colour along its bottom row, and
                // shades between them down the sides.
                const QColor alto = anello == 1 ? a.banda1Alto : a.banda2Alto;
                const QColor basso = anello == 1 ? a.banda1Basso : a.banda2Basso;
                c = y == anello ? alto : y == h - 1 - anello ? basso : mescola(alto, basso, t);
                if (anello == 1 && (x == 1 || x == w - 2) && (y == 1 || y == h - 2))
                    c = mescola(c, a.bordo, 0.5); // the inner corner pixel softens the rounding
            } else {
                c = mescola(a.facciaAlto, a.facciaBasso, double(y - 3) / (h - 7));
            }
            img.setPixelColor(x0 + x, y, c);
        }
    }
}

QImage strisciaPulsante() {
    QImage img(90, 21, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QColor blu(0, 60, 116);
    const QColor biancoFaccia(255, 255, 255), grigioFaccia(226, 223, 214);
    const Aspetto aspetti[5] = {
        // 0 normal
        {blu, QColor(255, 255, 255), QColor(214, 208, 197), QColor(252, 252, 251), QColor(226, 223, 214), biancoFaccia,
         grigioFaccia},
        // 1 pressed: the face sinks, darker at the top
        {blu, QColor(209, 204, 193), QColor(241, 239, 234), QColor(220, 217, 208), QColor(236, 235, 230),
         QColor(224, 221, 212), QColor(243, 242, 238)},
        // 2 disabled: pale line, flat face
        {QColor(201, 199, 186), QColor(245, 244, 234), QColor(245, 244, 234), QColor(245, 244, 234),
         QColor(245, 244, 234), QColor(245, 244, 234), QColor(245, 244, 234)},
        // 3 hover: an orange glow inside the line
        {blu, QColor(255, 240, 207), QColor(229, 151, 0), QColor(253, 216, 137), QColor(248, 179, 48), biancoFaccia,
         grigioFaccia},
        // 4 state 1: a blue glow inside the line
        {blu, QColor(206, 231, 255), QColor(105, 130, 238), QColor(188, 212, 246), QColor(137, 173, 228), biancoFaccia,
         grigioFaccia},
    };
    for (int i = 0; i < 5; ++i)
        disegnaCella(img, i * 18, aspetti[i]);
    return img;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "uso: genera_arte <cartella>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, QImage> immagini[] = {
        {"xpcmdbutton.png", strisciaPulsante()},  {"xp_canvas.png", foglioCanvas()},
        {"xpradiobutton.png", immaginiOpzione()}, {"xpcheckbox.png", strisciaCasella()},
        {"xphelp.png", strisciaAiuto()},          {"xptopbuttons.png", striscePulsantiTitolo()}};
    for (const auto& [nome, immagine] : immagini) {
        const QString file = dir.filePath(QString::fromLatin1(nome));
        if (!immagine.save(file, "PNG")) {
            err << "impossibile scrivere " << file << "\n";
            return 1;
        }
    }
    return 0;
}
