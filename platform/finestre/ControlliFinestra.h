// Helpers that build what the child windows have in common: their font, labels, the tab order, and the reload that
// replaces a window by a fresh one.
#pragma once

#include "platform/finestre/MdiFrame.h"

#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace ControlliFinestra {

// The windows' font, MS Sans Serif 8.25, which their controls take as theirs.
void impostaFont(QWidget* finestra);

// A label at a place in pixels; bold, and 12 points when `grande`.
QLabel* etichetta(QWidget* finestra, const QString& nome, const QString& testo, const QRect& posto, bool grande);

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
