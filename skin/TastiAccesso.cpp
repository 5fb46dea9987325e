// The access key router.
#include "skin/TastiAccesso.h"

#include "skin/ControlloSkin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>

namespace {
QList<QPointer<ControlloSkin>>& registrati() {
    static QList<QPointer<ControlloSkin>> l;
    return l;
}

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

// The live controls of the focused window that answer to `tasto`, in the order they were registered.
QList<ControlloSkin*> candidati(QChar tasto) {
    QList<ControlloSkin*> out;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return out;
    QWidget* ambito = TastiAccesso::ambitoDi(focus);
    auto& l = registrati();
    l.removeAll(nullptr);
    for (const auto& c : l)
        if (c->isVisible() && c->isEnabled() && c->AccessKeys().contains(tasto) && TastiAccesso::ambitoDi(c) == ambito)
            out << c.data();
    return out;
}
} // namespace

void TastiAccesso::registra(ControlloSkin* controllo) {
    static TastiAccesso* router = [] {
        auto* r = new TastiAccesso;
        r->setParent(qApp);
        qApp->installEventFilter(r);
        return r;
    }();
    Q_UNUSED(router);
    if (!registrati().contains(controllo))
        registrati().append(controllo);
}

QWidget* TastiAccesso::ambitoDi(QWidget* w) {
    while (w && !w->isWindow() && w->windowType() != Qt::SubWindow)
        w = w->parentWidget();
    return w;
}

bool TastiAccesso::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return QObject::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const QChar tasto = tastoAlt(k);
    if (tasto.isNull())
        return false;
    const QList<ControlloSkin*> c = candidati(tasto);
    if (c.isEmpty())
        return false;
    k->accept();
    // The override only claims the key, so that no menu takes it; the key press that follows acts.
    if (e->type() == QEvent::ShortcutOverride)
        return true;
    if (c.size() == 1) {
        c.first()->premi();
        return true;
    }
    // Several controls share the key: it moves the focus among them and presses none.
    qsizetype i = c.indexOf(qobject_cast<ControlloSkin*>(QApplication::focusWidget()));
    c.at((i + 1) % c.size())->setFocus(Qt::ShortcutFocusReason);
    return true;
}
