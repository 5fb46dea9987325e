// The trough of the bar: a background colour, an optional sunken single border and the area inside it.
#pragma once

#include <QColor>
#include <QWidget>

class Contenitore : public QWidget {
    Q_OBJECT
public:
    // Width of the border, in pixels, on each side.
    static constexpr int SpessoreBordo = 2;

    explicit Contenitore(QWidget* parent = nullptr);

    // The area inside the border: the bar and the text live there and are cut at its edges.
    QWidget* area() const { return m_area; }

    bool bordo() const { return m_bordo; }
    void setBordo(bool bordo);
    void setSfondo(const QColor& colore);
    QColor sfondo() const { return m_sfondo; }

    // Pixels between the outer edge and the area.
    int margine() const { return m_bordo ? SpessoreBordo : 0; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void posizionaArea();

    QWidget* m_area;
    bool m_bordo = true;
    QColor m_sfondo;
};
