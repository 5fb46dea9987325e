// Twips to pixels: every window lays out its controls in twips, 15 to the pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Twips {

constexpr int PerPixel = 15;

// Nearest whole pixel; halves away from zero so that 7.5 px shows as 8.
constexpr int px(int twips) {
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}
constexpr int tw(int pixels) {
    return pixels * PerPixel;
}

inline QRect rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize size(int width, int height) {
    return QSize(px(width), px(height));
}
inline QPoint point(int left, int top) {
    return QPoint(px(left), px(top));
}

} // namespace Twips
