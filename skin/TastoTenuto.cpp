// KeyUp once per held key.
#include "skin/TastoTenuto.h"

#include "platform/contratto/CodiciTasto.h"

#include <QKeyEvent>
#include <QPointer>

namespace {
// Qt's own test for a repeat's press: within 10 ms of the release.
constexpr quint64 StessoIstante = 10;
} // namespace

TastoTenuto::TastoTenuto(QObject* parent) : QObject(parent) {
    m_attesa.setSingleShot(true);
    m_attesa.setInterval(Attesa);
    connect(&m_attesa, &QTimer::timeout, this, &TastoTenuto::rilascia);
}

void TastoTenuto::rilasciato(const QKeyEvent* e) {
    if (e->isAutoRepeat())
        return;
    // An earlier held-back release goes out first, so KeyUps keep their order.
    rilascia();
    if (e->timestamp() == 0) {
        emit KeyUp(e->key(), e->modifiers());
        return;
    }
    // KeyUp carries Qt's key and modifiers as they are, not the converted codes that KeyDown
    // carries.
    m_inAttesa = Rilascio{e->key(), e->modifiers(), e->timestamp()};
    m_attesa.start();
}

void TastoTenuto::premuto(const QKeyEvent* e) {
    // The `>=` test keeps the unsigned subtraction from wrapping. For a release at 1000 ms, a
    // press at 1008 marks a repeat and is dropped, while a press at 1015 lets the KeyUp through.
    if (m_inAttesa && m_inAttesa->tasto == e->key() && e->timestamp() >= m_inAttesa->istante &&
        e->timestamp() - m_inAttesa->istante <= StessoIstante) {
        m_attesa.stop();
        m_inAttesa.reset();
        return;
    }
    rilascia();
}

void TastoTenuto::giu(const QKeyEvent* e) {
    QPointer<TastoTenuto> self(this);
    premuto(e); // a held-back KeyUp of another key goes first
    if (!self)
        return;
    // A KeyUp emitted by `premuto` may have deleted this object.
    emit KeyDown(vb::codiceTasto(e->key()), vb::tastiShift(e->modifiers()));
    if (self && !e->text().isEmpty())
        emit KeyPress(qint16(e->text().at(0).unicode()));
}

void TastoTenuto::rilascia() {
    m_attesa.stop();
    if (!m_inAttesa)
        return;
    // The pending value is cleared before the signal, so a handler that re-enters cannot emit it
    // twice.
    const Rilascio r = *m_inAttesa;
    m_inAttesa.reset();
    emit KeyUp(r.tasto, r.modificatori);
}
