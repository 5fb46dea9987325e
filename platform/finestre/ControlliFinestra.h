// Helpers that build what the child windows have in common: their font, labels, frames and text boxes, the tab
// order, and the reload that replaces a window by a fresh one.
#pragma once

#include "platform/finestre/MdiFrame.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ControlliFinestra {

// The face of every window's text, "MS Sans Serif", at the size given, in bold when asked.
QFont carattere(qreal punti, bool grassetto = false);

// The windows' font, MS Sans Serif 8.25, which their controls take as theirs.
void impostaFont(QWidget* finestra);

// A label at a place in pixels, in its container's font, its text at the top left.
QLabel* etichetta(QWidget* contenitore, const QString& nome, const QString& testo, const QRect& posto);
// A label at a place in pixels in bold: its container's size, or 12 points when `grande`.
QLabel* etichetta(QWidget* contenitore, const QString& nome, const QString& testo, const QRect& posto, bool grande);

// The hint beside a field (an example of what to type) as a label at a place in pixels in the field's container; the
// field's accessible description is the hint, which a reader says with the field.
QLabel* suggerimento(QWidget* campo, const QString& nome, const QString& testo, const QRect& posto);

// A frame with its caption at a place in pixels.
QGroupBox* cornice(QWidget* contenitore, const QString& nome, const QString& caption, const QRect& posto);

// An empty text box at a place in pixels.
QLineEdit* casella(QWidget* contenitore, const QString& nome, const QRect& posto);

// Tab runs through the controls in the order given, the last one leading back round to the first.
void ordineTab(std::initializer_list<QWidget*> controlli);

// Unloads the window and shows a freshly loaded one of its kind in its place.
template <class T> void ricarica(T* finestra) {
    MdiFrame* frame = finestra->frame();
    const QString nome = finestra->objectName();
    finestra->Unload();
    if (frame)
        frame->mostraFiglio(nome, [frame] { return new T(frame); });
}

} // namespace ControlliFinestra
