// Colour blending for the art generator.
#pragma once

#include <QColor>

// The colour a fraction `t` of the way from `a` to `b`, alpha included.
inline QColor mescola(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
