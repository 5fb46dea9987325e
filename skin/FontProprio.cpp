// The skin controls' own fonts.
#include "skin/FontProprio.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

void FontProprio::imposta(QWidget* dove, const QFont& carattere) {
    QFont proprio = carattere;
    proprio.setResolveMask(QFont::AllPropertiesResolved);
    if (dove == m_controllo)
        m_proprio = true;
    // The control may be closed by what its font change runs (its layout, a host's handler); this goes with it.
    QPointer<QWidget> vivo(m_controllo);
    m_impostando = true;
    dove->setFont(proprio);
    if (vivo)
        m_impostando = false;
}

bool FontProprio::daWidget(const QEvent* e) const {
    return e->type() == QEvent::FontChange && !m_impostando &&
           (m_proprio || m_controllo->testAttribute(Qt::WA_SetFont));
}
