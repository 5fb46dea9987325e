// The bar itself: a rectangle filled in one of the eight fill styles.
#include "progressbar/Rettangolo.h"

#include <QPainter>

Rettangolo::Rettangolo(QWidget* parent) : QWidget(parent) {
    // Pointer input over the bar belongs to the trough underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rettangolo::setStile(int stile) {
    m_stile = stile;
    update();
}

void Rettangolo::setRiempimento(const QColor& colore) {
    m_riempimento = colore;
    update();
}

void Rettangolo::paintEvent(QPaintEvent*) {
    static constexpr Qt::BrushStyle motivi[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle motivo = motivi[qBound(0, m_stile, 7)];
    if (motivo == Qt::NoBrush)
        return;
    QPainter p(this);
    p.fillRect(rect(), QBrush(m_riempimento, motivo));
}
