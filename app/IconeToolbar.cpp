// Toolbar pictures painted with QPainter: a sheet, a pencil, a lotto ball, a bar chart, numbered balls,
// an information sign and an exit door.
#include "app/IconeToolbar.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The sheet is drawn first so that each key's mark lies on top; the loop rules four lines, at y =
// 4, 6, 8 and 10.
void foglio(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 10, 13);
    p.setPen(QColor(120, 120, 160));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(4, y, 10, y);
}

// The gradient is brightest near the upper left, giving the ball its shine; a text of two or more
// characters drops to 7 pixels so that "90" fits inside 13 pixels.
void pallina(QPainter& p, const QColor& c, const QString& testo) {
    QRadialGradient g(6, 5, 9);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c);
    p.setPen(c.darker(150));
    p.setBrush(g);
    p.drawEllipse(1, 1, 13, 13);
    if (!testo.isEmpty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(testo.size() > 1 ? 7 : 9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, testo);
    }
}
} // namespace

namespace IconeToolbar {

// Any key not matched below gives a fully transparent 16 x 16 picture.
QPixmap immagine(const QString& key) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("Insert")) {
        foglio(p);
        p.setPen(QPen(QColor(0, 140, 0), 2));
        p.drawLine(12, 8, 12, 15);
        p.drawLine(9, 11, 15, 11);
    } else if (key == QLatin1String("Modify")) {
        foglio(p);
        p.setPen(QPen(QColor(200, 120, 0), 2));
        p.drawLine(7, 14, 14, 6);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawPoint(6, 15);
    } else if (key == QLatin1String("Morvek")) {
        pallina(p, QColor(200, 30, 30), QStringLiteral("90"));
    } else if (key == QLatin1String("Morvek1")) {
        p.setPen(Qt::NoPen);
        const int h[] = {6, 10, 4, 13};
        const QColor c[] = {QColor(30, 90, 200), QColor(200, 40, 40), QColor(40, 160, 60), QColor(220, 160, 0)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(c[i]);
            // The bars stand on y = 15, each 3 wide at x = 1, 5, 9 and 13, with heights 6, 10, 4
            // and 13.
            p.drawRect(1 + i * 4, 15 - h[i], 3, h[i]);
        }
    } else if (key.startsWith(QLatin1String("Morvek"))) {
        // The ball shows the key's number plus one: "Morvek3" gives 4, "Morvek12" gives 13; a
        // suffix that is not a number gives 0, so 1.
        const int n = key.mid(6).toInt() + 1;
        pallina(p, QColor(20, 70, 170), QString::number(n));
    } else if (key == QLatin1String("Info")) {
        p.setPen(QColor(0, 0, 128));
        p.setBrush(QColor(70, 110, 220));
        p.drawEllipse(1, 1, 13, 13);
        p.setPen(QPen(Qt::white, 2));
        p.drawPoint(8, 4);
        p.drawLine(8, 7, 8, 12);
    } else if (key == QLatin1String("Exit")) {
        p.setPen(QColor(90, 50, 20));
        p.setBrush(QColor(160, 100, 50));
        p.drawRect(3, 1, 9, 14);
        p.setBrush(QColor(230, 190, 60));
        p.drawEllipse(9, 8, 2, 2);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(12, 8, 15, 8);
    }
    return pm;
}

// Each call paints a fresh picture; nothing is cached.
QIcon icona(const QString& key) {
    return QIcon(immagine(key));
}

} // namespace IconeToolbar
