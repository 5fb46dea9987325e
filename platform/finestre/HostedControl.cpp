// A hosted control: properties by name, through the interface every control of a library offers, and visibility.
#include "platform/finestre/HostedControl.h"

namespace {
// Compared without case, so "visible" or "VISIBLE" also takes the widget's own visibility path
// instead of the control's interface.
bool visibilita(const QString& nome) {
    return nome.compare(QLatin1String("Visible"), Qt::CaseInsensitive) == 0;
}
} // namespace

ErroreControllo HostedControl::imposta(const QString& nome, const QVariant& valore) {
    // A handle whose widget has gone, or never existed, answers error 91 before the name is looked
    // at.
    if (!m_controllo)
        return {91, QStringLiteral("ControlHost"), QStringLiteral("Il controllo non è disponibile.")};
    if (visibilita(nome)) {
        setVisible(valore.toBool());
        return {};
    }
    // A widget without ControlloOspitato answers 438; otherwise what LetProperty returns becomes
    // the result through daMappa.
    auto* controllo = qobject_cast<ControlloOspitato*>(m_controllo.data());
    if (!controllo)
        return {438, QStringLiteral("ControlHost"), QStringLiteral("Proprietà non supportata dal controllo.")};
    return ErroreControllo::daMappa(controllo->LetProperty(nome, valore));
}

QVariant HostedControl::leggi(const QString& nome) const {
    if (!m_controllo)
        return {};
    if (visibilita(nome))
        return Visible();
    auto* controllo = qobject_cast<ControlloOspitato*>(m_controllo.data());
    return controllo ? controllo->GetProperty(nome) : QVariant();
}

void HostedControl::setVisible(bool visibile) {
    if (m_controllo)
        m_controllo->setVisible(visibile);
}

// Uses isHidden, not isVisible: a control shown inside a window not yet on screen still reads as
// visible.
bool HostedControl::Visible() const {
    return m_controllo && !m_controllo->isHidden();
}
