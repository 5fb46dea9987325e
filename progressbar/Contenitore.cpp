// The trough of the bar: background, sunken border and the inner area.
#include "progressbar/Contenitore.h"

#include <QPainter>

// Mouse tracking on the trough and on its area lets move events arrive with no button held;
// posizionaArea runs at once so the area fits the border from the start.
Contenitore::Contenitore(QWidget* parent) : QWidget(parent), m_area(new QWidget(this)) {
    m_area->setObjectName(QStringLiteral("conteArea"));
    setMouseTracking(true);
    m_area->setMouseTracking(true);
    posizionaArea();
}

void Contenitore::setBordo(bool bordo) {
    // An unchanged setting returns before laying the area out again and repainting.
    if (m_bordo == bordo)
        return;
    m_bordo = bordo;
    posizionaArea();
    update();
}

void Contenitore::setSfondo(const QColor& colore) {
    m_sfondo = colore;
    update();
}

void Contenitore::resizeEvent(QResizeEvent*) {
    posizionaArea();
}

// With the border on, the margin is 2 pixels, so a 100x20 trough puts the area at (2,2) sized
// 96x16; qMax stops a trough under 4 pixels wide or high from giving a negative size.
void Contenitore::posizionaArea() {
    const int m = margine();
    m_area->setGeometry(m, m, qMax(0, width() - 2 * m), qMax(0, height() - 2 * m));
}

void Contenitore::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_sfondo);
    if (!m_bordo)
        return;
    // The classic sunken edge: grey and white outside, black and light grey inside.
    const int r = width() - 1, b = height() - 1;
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, r - 1, 0);
    p.drawLine(0, 0, 0, b - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, r - 2, 1);
    p.drawLine(1, 1, 1, b - 2);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, b - 1, r - 1, b - 1);
    p.drawLine(r - 1, 1, r - 1, b - 1);
}
