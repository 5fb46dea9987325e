// The draw browser of the windows that show a draw: a vertical scroll bar over the draws of the archive.
#pragma once

#include <QScrollBar>

// Its value v stands for draw v - 1, and the value 1 for draw 1 as well: draw n is reached with the value n + 1 and
// the last draw with the maximum, the draw count + 1. Assistive tools read it as "Estrazione", with the number of
// the draw it stands for as its value, from 1 to the last draw.
class BarraEstrazioni : public QScrollBar {
    Q_OBJECT
public:
    explicit BarraEstrazioni(QWidget* parent = nullptr);

    // The draw a value stands for.
    static int estrazioneDi(int valore) { return valore <= 1 ? 1 : valore - 1; }
    // The value that stands for draw n.
    static int valoreDi(int estrazione) { return estrazione + 1; }
};
