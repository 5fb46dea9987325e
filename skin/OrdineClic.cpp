// The order of a control's mouse events for clicks and double clicks.
#include "skin/OrdineClic.h"

#include <QMouseEvent>

OrdineClic::Pressione OrdineClic::premuto(const QObject* parte, const QMouseEvent* e) {
    m_parte = parte;
    if (e->type() != QEvent::MouseButtonDblClick) {
        m_doppio = false;
        return Pressione::MouseDown;
    }
    m_doppio = true;
    return e->button() == Qt::LeftButton ? Pressione::DblClick : Pressione::Nessuna;
}

OrdineClic::Rilascio OrdineClic::rilasciato(const QObject* parte, const QMouseEvent* e, bool dentro) {
    if (!m_parte || m_parte != parte)
        return {};
    const bool doppio = m_doppio;
    // The press lasts until the last button is up.
    if (e->buttons() == Qt::NoButton) {
        m_parte = nullptr;
        m_doppio = false;
    }
    return {true, e->button() == Qt::LeftButton && dentro && !doppio};
}

bool OrdineClic::eventoMouse(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}
