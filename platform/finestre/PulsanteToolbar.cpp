// Toolbar buttons by keys.
#include "platform/finestre/PulsanteToolbar.h"

#include <QKeyEvent>
#include <QMenu>

namespace {
bool invio(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool apreMenu(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Down)
        return m == Qt::NoModifier || m == Qt::AltModifier;
    return e->key() == Qt::Key_Space ? m == Qt::NoModifier : invio(e);
}
} // namespace

PulsanteToolbar::PulsanteToolbar(QWidget* parent) : QToolButton(parent) {}

void PulsanteToolbar::apriMenu() {
    QMenu* m = menu();
    if (!m || m->isVisible())
        return;
    // Opened without a loop of its own: the key that opened it returns at once, and the menu's choice runs from the
    // frame's ordinary event loop, as a click on an item does.
    m->popup(mapToGlobal(QPoint(0, height())));
    if (!m->actions().isEmpty())
        m->setActiveAction(m->actions().constFirst());
}

void PulsanteToolbar::keyPressEvent(QKeyEvent* e) {
    if (menu() && apreMenu(e)) {
        // The face of a drop-down button does nothing of its own: the keys that would press it open its menu.
        apriMenu();
        e->accept();
        return;
    }
    if (!menu() && invio(e) && !e->isAutoRepeat()) {
        click();
        e->accept();
        return;
    }
    QToolButton::keyPressEvent(e);
}
