// A picture cut into equal cells, numbered from 0 row by row: the looks the skin controls paint from.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class StrisciaImmagini {
public:
    StrisciaImmagini() = default;
    // Cuts `immagine` into `righe` x `colonne` cells of equal size.
    StrisciaImmagini(const QImage& immagine, int righe, int colonne);
    // The same, from a picture shipped with the skin (a resource path such as ":/skin/xpcmdbutton.png").
    static StrisciaImmagini daRisorsa(const QString& percorso, int righe, int colonne);

    bool isNull() const { return m_celle.isEmpty(); }
    int celle() const { return int(m_celle.size()); }
    QSize dimensioneCella() const { return m_cella; }
    const QImage& immagine() const { return m_immagine; }

    // The picture of cell `indice`; an empty pixmap outside the strip.
    QPixmap GraphicCell(int indice) const;

private:
    QImage m_immagine;
    QSize m_cella;
    QList<QPixmap> m_celle;
};
