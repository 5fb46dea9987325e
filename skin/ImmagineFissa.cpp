// The image constituent.
#include "skin/ImmagineFissa.h"

#include <QPainter>

// No background of its own: what the picture leaves uncovered shows the control behind it.
ImmagineFissa::ImmagineFissa(QWidget* parent) : QWidget(parent) {}

void ImmagineFissa::setImmagine(const QPixmap& immagine) {
    m_immagine = immagine;
    update();
}

void ImmagineFissa::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_immagine);
}
