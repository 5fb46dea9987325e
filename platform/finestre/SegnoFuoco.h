// The focus mark: the dotted rectangle that tells which control the keyboard is on, for the controls whose own look
// shows none (the skin controls, the scroll bars).
#pragma once

#include <QRect>
#include <functional>

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace SegnoFuoco {

// Draws the mark on the border of `r`: one pixel on and one off, counted from the top-left corner so that the dots
// meet at the corners.
void disegna(QPainter& p, const QRect& r, const QColor& colore);

// Shows the mark one pixel inside the edges of `controllo` while it has the focus, in its text colour, over whatever
// it and its children paint; the mark takes no mouse input. `dove`, when given, says where the mark runs instead
// (asked at each paint), and `colore` its colour.
void segui(QWidget* controllo, std::function<QRect()> dove = {}, std::function<QColor()> colore = {});

} // namespace SegnoFuoco
