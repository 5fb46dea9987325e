// The bar itself: a rectangle filled in one of the eight fill styles; it takes no input.
#pragma once

#include <QColor>
#include <QWidget>

class Rettangolo : public QWidget {
    Q_OBJECT
public:
    explicit Rettangolo(QWidget* parent = nullptr);

    // 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines, 4 upward diagonals, 5 downward
    // diagonals, 6 cross, 7 diagonal cross.
    void setStile(int stile);
    void setRiempimento(const QColor& colore);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_stile = 0;
    QColor m_riempimento;
};
