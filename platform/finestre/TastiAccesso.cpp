// The access key router.
#include "platform/finestre/TastiAccesso.h"

#include "platform/finestre/NumberCell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>

namespace {
// The key that Alt goes with, as a lower-case letter or a digit; null for any other key or modifier.
QChar tastoAlt(const QKeyEvent* k) {
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
        return {};
    if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
        return QChar(u'a' + (k->key() - Qt::Key_A));
    if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9)
        return QChar(u'0' + (k->key() - Qt::Key_0));
    return {};
}

bool risponde(QWidget* w, QChar tasto) {
    if (const auto* b = dynamic_cast<const TastiAccesso::Bersaglio*>(w))
        return b->tastiAccesso().contains(tasto);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return TastiAccesso::tastoDi(b->text()) == tasto;
    return false;
}

// The controls of the focused window that answer to `tasto` and take input now, in the order the window made them.
QList<QWidget*> candidati(QChar tasto) {
    QList<QWidget*> out;
    QWidget* focus = QApplication::focusWidget();
    QWidget* ambito = focus ? TastiAccesso::ambitoDi(focus) : nullptr;
    if (!ambito)
        return out;
    const QList<QWidget*> controlli = ambito->findChildren<QWidget*>();
    for (QWidget* c : controlli)
        if (c->isVisible() && c->isEnabled() && risponde(c, tasto) && TastiAccesso::ambitoDi(c) == ambito)
            out << c;
    return out;
}

void premi(QWidget* c) {
    if (auto* b = dynamic_cast<TastiAccesso::Bersaglio*>(c)) {
        b->premiDaTasto();
        return;
    }
    // Qt's own button: pressed as Qt presses it by its key, after the focus has come to it.
    QPointer<QAbstractButton> pulsante = qobject_cast<QAbstractButton*>(c);
    if (pulsante && TastiAccesso::portaFuoco(pulsante) && pulsante)
        pulsante->animateClick();
}
} // namespace

void TastiAccesso::installa() {
    static TastiAccesso* router = [] {
        auto* r = new TastiAccesso;
        r->setParent(qApp);
        qApp->installEventFilter(r);
        return r;
    }();
    Q_UNUSED(router);
}

QWidget* TastiAccesso::ambitoDi(QWidget* w) {
    while (w && !w->isWindow() && w->windowType() != Qt::SubWindow)
        w = w->parentWidget();
    return w;
}

QChar TastiAccesso::tastoDi(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

bool TastiAccesso::portaFuoco(QWidget* controllo) {
    if (controllo->focusPolicy() == Qt::NoFocus || controllo->hasFocus())
        return true;
    QPointer<QWidget> self(controllo);
    controllo->setFocus(Qt::ShortcutFocusReason);
    // A number cell that refuses its value keeps the focus, and the press goes no further.
    return self && !NumberCell::fuocoTrattenuto();
}

bool TastiAccesso::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return QObject::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const QChar tasto = tastoAlt(k);
    if (tasto.isNull())
        return false;
    const QList<QWidget*> c = candidati(tasto);
    if (c.isEmpty())
        return false;
    k->accept();
    // The override only claims the key, so that neither a menu nor Qt's own shortcuts take it; the key press that
    // follows acts.
    if (e->type() == QEvent::ShortcutOverride)
        return true;
    if (c.size() == 1) {
        premi(c.first());
        return true;
    }
    // Several controls share the key: it moves the focus among them and presses none.
    const qsizetype i = c.indexOf(QApplication::focusWidget());
    c.at((i + 1) % c.size())->setFocus(Qt::ShortcutFocusReason);
    return true;
}
