// Picture strips cut into cells.
#include "skin/StrisciaImmagini.h"

// Resources of a static library must be registered by hand; outside any namespace, as the macro requires.
static void registraRisorseSkin() {
    Q_INIT_RESOURCE(skin);
}

StrisciaImmagini::StrisciaImmagini(const QImage& immagine, int righe, int colonne) : m_immagine(immagine) {
    if (immagine.isNull() || righe < 1 || colonne < 1)
        return;
    m_cella = QSize(immagine.width() / colonne, immagine.height() / righe);
    const QPixmap tutta = QPixmap::fromImage(immagine);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            m_celle.append(tutta.copy(c * m_cella.width(), r * m_cella.height(), m_cella.width(), m_cella.height()));
}

StrisciaImmagini StrisciaImmagini::daRisorsa(const QString& percorso, int righe, int colonne) {
    static const bool registrate = [] {
        registraRisorseSkin();
        return true;
    }();
    Q_UNUSED(registrate);
    return StrisciaImmagini(QImage(percorso), righe, colonne);
}

QPixmap StrisciaImmagini::GraphicCell(int indice) const {
    if (indice < 0 || indice >= m_celle.size())
        return {};
    return m_celle.at(indice);
}
