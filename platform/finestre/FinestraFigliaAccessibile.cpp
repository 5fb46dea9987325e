// The program's accessible view of the frame's child windows, and what tools are told as the active one changes.
#include "platform/finestre/FinestraFigliaAccessibile.h"

#include "platform/finestre/Accessibilita.h"

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <utility>

namespace {

using Accessibilita::VistaControllo;

// A child window of the frame, named by its title, which its one child, the window's controls, sits in. It is active
// while it is the frame's active child (Qt's view never said so, and readers take no window for the active one that
// does not say it is).
class FinestraFigliaAccessibile : public VistaControllo {
public:
    explicit FinestraFigliaAccessibile(QMdiSubWindow* f) : VistaControllo(f, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return finestra()->windowTitle().remove(QStringLiteral("[*]"));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.movable = s.sizeable = !finestra()->isMaximized();
        QWidget* fuoco = QApplication::focusWidget();
        s.focused = fuoco && (fuoco == finestra() || finestra()->isAncestorOf(fuoco));
        s.active = finestra()->mdiArea() && finestra()->mdiArea()->activeSubWindow() == finestra();
        s.invisible = !finestra()->isVisible();
        s.offscreen =
            finestra()->parentWidget() && !finestra()->parentWidget()->contentsRect().contains(finestra()->geometry());
        s.disabled = !finestra()->isEnabled();
        return s;
    }
    int childCount() const override { return finestra()->widget() ? 1 : 0; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && finestra()->widget() ? QAccessible::queryAccessibleInterface(finestra()->widget()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && finestra()->widget() && c->object() == finestra()->widget() ? 0 : -1;
    }

private:
    QMdiSubWindow* finestra() const { return static_cast<QMdiSubWindow*>(widget()); }
};

// Tells tools again of the control that holds the focus in `finestra`, so that it is the last they are told of.
void ridiciFuoco(QWidget* finestra) {
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || fuoco == finestra || !finestra->isAncestorOf(fuoco))
        return;
    QAccessibleEvent evento(fuoco, QAccessible::Focus);
    QAccessible::updateAccessibility(&evento);
}

// Tells tools that a child window has become the active one in place of another, as Qt tells them of a window of the
// system's own (its "active" state has changed, and the window reads whether it has it), and then again of the
// control that holds the focus in it, which Qt may have told of first. A window is told of once it is shown (a new
// one becomes the active child before it shows) and its frame is the active window: while a menu just chosen from or
// another program holds the keys, the frame is told of as it takes them back, and the child's title must come between
// the frame's and the control's.
class CambioFinestra : public QObject {
public:
    static void annuncia(QMdiSubWindow* prima, QMdiSubWindow* ora) {
        static auto* cambio = new CambioFinestra(qApp);
        cambio->smettiDiAttendere();
        // A change still waiting to be told of is told of as one change, from the window tools last knew as active.
        if (!cambio->m_ora)
            cambio->m_prima = prima;
        cambio->m_ora = ora;
        cambio->m_cornice = ora->window();
        cambio->prova();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The kind of event first: others come while a window is being destroyed, when it is no longer the window
        // that the pointer names and may not be looked at as one.
        if ((e->type() == QEvent::Show && o == m_ora) || (e->type() == QEvent::WindowActivate && o == m_cornice))
            // After what Qt tells of the window or of the frame itself.
            QMetaObject::invokeMethod(this, &CambioFinestra::prova, Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;

    void prova() {
        if (!m_ora)
            return;
        if (!m_ora->isVisible() || QApplication::activeWindow() != m_cornice) {
            m_ora->installEventFilter(this);
            m_cornice->installEventFilter(this);
            return;
        }
        smettiDiAttendere();
        QAccessible::State attiva;
        attiva.active = true;
        if (m_prima && m_prima != m_ora) {
            QAccessibleStateChangeEvent lasciata(m_prima, attiva);
            QAccessible::updateAccessibility(&lasciata);
        }
        m_prima = nullptr;
        QMdiSubWindow* ora = std::exchange(m_ora, nullptr);
        QAccessibleStateChangeEvent presa(ora, attiva);
        QAccessible::updateAccessibility(&presa);
        QMetaObject::invokeMethod(
            ora, [ora] { ridiciFuoco(ora); }, Qt::QueuedConnection);
    }
    void smettiDiAttendere() {
        if (m_ora)
            m_ora->removeEventFilter(this);
        if (m_cornice)
            m_cornice->removeEventFilter(this);
    }

    QPointer<QMdiSubWindow> m_prima;
    QPointer<QMdiSubWindow> m_ora;
    QPointer<QWidget> m_cornice;
};

// Tells tools again of the control that holds the focus once a window has passed its focus on to it.
class FuocoPassato : public QObject {
public:
    explicit FuocoPassato(QWidget* finestra) : QObject(finestra), m_finestra(finestra) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_finestra && e->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(this, &FuocoPassato::ridici, Qt::QueuedConnection);
        return false;
    }

private:
    void ridici() { ridiciFuoco(m_finestra); }

    QWidget* m_finestra;
};

} // namespace

namespace Accessibilita {

QAccessibleInterface* vistaFinestraFiglia(QObject* o) {
    auto* f = qobject_cast<QMdiSubWindow*>(o);
    return f ? new FinestraFigliaAccessibile(f) : nullptr;
}

void fuocoAlControllo(QWidget* finestra) {
    new FuocoPassato(finestra);
}

void finestraAttivata(QMdiSubWindow* prima, QMdiSubWindow* ora) {
    if (ora && QAccessible::isActive())
        CambioFinestra::annuncia(prima, ora);
}

} // namespace Accessibilita
