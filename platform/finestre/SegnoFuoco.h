// The focus mark: the dotted rectangle that tells which control the keyboard is on, for the controls whose own look
// shows none (the skin controls, the scroll bars).
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace SegnoFuoco {

// Draws the mark on the border of `r`: one pixel on and one off, counted from the top-left corner so that the dots
// meet at the corners.
void disegna(QPainter& p, const QRect& r, const QColor& colore);

// Shows the mark one pixel inside the edges of `controllo` while it has the focus, in its text colour, over whatever
// it paints; the mark takes no mouse input.
void segui(QWidget* controllo);

} // namespace SegnoFuoco
