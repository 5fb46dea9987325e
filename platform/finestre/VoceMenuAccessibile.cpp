// The program's accessible view of the items of its menus and menu bar.
#include "platform/finestre/VoceMenuAccessibile.h"

#include "platform/finestre/Accessibilita.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// The menu or menu bar the item is in.
QWidget* contenitore(const QAction* voce) {
    if (!voce)
        return nullptr;
    for (QObject* o : voce->associatedObjects()) {
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// Where the user reaches the item from: its menu while open, else the bar or the button that its closed menus open
// from (a tool may act on an item it has read in a closed menu). A tool's action on the item is for this widget to
// take.
QWidget* ancora(const QAction* voce) {
    QWidget* dove = contenitore(voce);
    auto* menu = qobject_cast<QMenu*>(dove);
    if (!menu || menu->isVisible())
        return dove;
    if (contenitore(menu->menuAction()))
        return ancora(menu->menuAction());
    return menu->parentWidget() ? menu->parentWidget() : menu;
}

QAction* attiva(QWidget* contenitore) {
    if (auto* menu = qobject_cast<QMenu*>(contenitore))
        return menu->activeAction();
    if (auto* barra = qobject_cast<QMenuBar*>(contenitore))
        return barra->activeAction();
    return nullptr;
}

// The menu bar the item is on, or that its menu was opened from.
QMenuBar* barraDi(const QAction* voce) {
    QWidget* dove = contenitore(voce);
    if (auto* menu = qobject_cast<QMenu*>(dove))
        return barraDi(menu->menuAction());
    return qobject_cast<QMenuBar*>(dove);
}

// A click on an item leaves no menu open: the one it is in closes, and those it was opened from.
void chiudiMenuAperti() {
    while (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (!menu->close())
            break;
    }
}

// A click also ends the keys' hold on the menu bar (taken by Alt or F10), which gives the focus back to the control
// that had it; left in that hold, the bar would take the next Alt or F10 as the end of it and open no menu. The bar
// holds the focus only then, and Escape is what it ends it by.
void lasciaLaBarra(const QAction* voce) {
    QMenuBar* barra = barraDi(voce);
    if (!barra || !barra->hasFocus())
        return;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(barra, &esc);
}

// Opens the menu `voce` leads to, first opening the closed menus it sits in, as the user opens them one after the
// other: a tool may act on an item it has read in a closed menu.
void apri(QAction* voce) {
    QWidget* dove = contenitore(voce);
    if (auto* barra = qobject_cast<QMenuBar*>(dove)) {
        barra->setActiveAction(voce);
        return;
    }
    auto* menu = qobject_cast<QMenu*>(dove);
    if (!menu)
        return;
    if (!menu->isVisible() && contenitore(menu->menuAction()))
        apri(menu->menuAction());
    // A menu still closed (one that only its button opens) has nowhere to show the submenu from.
    if (menu->isVisible())
        menu->setActiveAction(voce);
}

class VoceMenuAccessibile : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit VoceMenuAccessibile(QAction* voce) : m_voce(voce) {}

    bool isValid() const override { return m_voce && contenitore(m_voce); }
    QObject* object() const override { return m_voce; }
    QWindow* window() const override {
        QAccessibleInterface* vista = QAccessible::queryAccessibleInterface(contenitore(m_voce));
        return vista ? vista->window() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(contenitore(m_voce)); }
    // The item's submenu is its one child.
    int childCount() const override { return sottomenu() ? 1 : 0; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && sottomenu() ? QAccessible::queryAccessibleInterface(sottomenu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && sottomenu() && c->object() == sottomenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* c = child(0);
        return c && c->rect().contains(x, y) ? c : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (!m_voce)
            return {};
        if (t == QAccessible::Name)
            return Accessibilita::testoLetto(m_voce->text());
        if (t == QAccessible::Accelerator) {
            const QKeySequence scorciatoia = m_voce->shortcut();
            return (scorciatoia.isEmpty() ? QKeySequence::mnemonic(m_voce->text()) : scorciatoia)
                .toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        return m_voce && m_voce->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* dove = contenitore(m_voce);
        if (!dove) {
            s.invalid = true;
            return s;
        }
        s.invisible = !dove->isVisible() || !m_voce->isVisible();
        s.disabled = m_voce->isSeparator() || !m_voce->isEnabled();
        s.focusable = !s.disabled && m_voce->isVisible();
        // The item the user is on, by the keys or the mouse.
        s.focused = s.selected = attiva(dove) == m_voce;
        s.hotTracked = dove->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, dove);
        s.checkable = m_voce->isCheckable();
        s.checked = m_voce->isChecked();
        return s;
    }

    QRect rect() const override {
        QWidget* dove = contenitore(m_voce);
        QRect r;
        if (auto* menu = qobject_cast<QMenu*>(dove))
            r = menu->actionGeometry(m_voce);
        else if (auto* barra = qobject_cast<QMenuBar*>(dove))
            r = barra->actionGeometry(m_voce);
        else
            return {};
        return {dove->mapToGlobal(r.topLeft()), r.size()};
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A disabled item still names its action, as Qt's items do; the action then does nothing, as a click does.
    QStringList actionNames() const override {
        if (!m_voce || m_voce->isSeparator())
            return {};
        return {sottomenu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& azione) override {
        QWidget* dove = ancora(m_voce);
        if (!dove || !m_voce->isEnabled() || !actionNames().contains(azione))
            return;
        const QPointer<QAction> voce = m_voce;
        if (azione == pressAction()) {
            Accessibilita::dopoLaRisposta(dove, [voce] {
                if (!voce || !voce->isEnabled())
                    return;
                chiudiMenuAperti();
                lasciaLaBarra(voce);
                voce->trigger();
            });
        } else {
            Accessibilita::dopoLaRisposta(dove, [voce] {
                if (!voce || !voce->isEnabled() || !voce->menu())
                    return;
                if (voce->menu()->isVisible())
                    voce->menu()->hide();
                else
                    apri(voce);
            });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* sottomenu() const { return m_voce ? m_voce->menu() : nullptr; }

    QPointer<QAction> m_voce;
};

} // namespace

namespace Accessibilita {

QAccessibleInterface* vistaVoceMenu(QObject* o) {
    auto* voce = qobject_cast<QAction*>(o);
    return voce && contenitore(voce) ? new VoceMenuAccessibile(voce) : nullptr;
}

} // namespace Accessibilita
