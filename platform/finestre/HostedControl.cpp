// A hosted control: late-bound properties and visibility.
#include "platform/finestre/HostedControl.h"

#include <QMetaObject>

namespace {
bool visibilita(const QString& nome) {
    return nome.compare(QLatin1String("Visible"), Qt::CaseInsensitive) == 0;
}
} // namespace

ErroreControllo HostedControl::imposta(const QString& nome, const QVariant& valore) {
    if (!m_controllo)
        return {91, QStringLiteral("ControlHost"), QStringLiteral("Il controllo non è disponibile.")};
    if (visibilita(nome)) {
        setVisible(valore.toBool());
        return {};
    }
    QVariantMap errore;
    if (!QMetaObject::invokeMethod(m_controllo, "LetProperty", Q_RETURN_ARG(QVariantMap, errore), Q_ARG(QString, nome),
                                   Q_ARG(QVariant, valore)))
        return {438, QStringLiteral("ControlHost"), QStringLiteral("Proprietà non supportata dal controllo.")};
    return {errore.value(QStringLiteral("Number")).toInt(), errore.value(QStringLiteral("Source")).toString(),
            errore.value(QStringLiteral("Description")).toString()};
}

QVariant HostedControl::leggi(const QString& nome) const {
    if (!m_controllo)
        return {};
    if (visibilita(nome))
        return Visible();
    QVariant valore;
    QMetaObject::invokeMethod(m_controllo, "GetProperty", Q_RETURN_ARG(QVariant, valore), Q_ARG(QString, nome));
    return valore;
}

void HostedControl::setVisible(bool visibile) {
    if (m_controllo)
        m_controllo->setVisible(visibile);
}

bool HostedControl::Visible() const {
    return m_controllo && !m_controllo->isHidden();
}
