// Accessibility of the skin controls.
#include "skin/AccessibileSkin.h"

#include "platform/finestre/Accessibilita.h"
#include "skin/ControlloSkin.h"

#include <QKeySequence>

namespace {
// An interface is made only for ControlloSkin objects; nullptr for anything else lets Qt fall back
// to its other factories.
QAccessibleInterface* fabbrica(const QString&, QObject* o) {
    if (auto* c = qobject_cast<ControlloSkin*>(o))
        return new AccessibileSkin(c);
    return nullptr;
}
} // namespace

// The role is read from the control once, when the interface is built.
AccessibileSkin::AccessibileSkin(ControlloSkin* controllo)
    : QAccessibleWidget(controllo, controllo->ruoloAccessibile()) {}

void AccessibileSkin::installa() {
    // A static local is initialised once per process, so repeated installa calls register the
    // factory only the first time.
    static const bool fatto = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(fatto);
}

// The cast holds because the constructor accepts only a ControlloSkin as the widget.
ControlloSkin* AccessibileSkin::controllo() const {
    return static_cast<ControlloSkin*>(widget());
}

QString AccessibileSkin::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return controllo()->nomeAccessibile();
    if (t == QAccessible::Accelerator) {
        // The access key comes from the caption and is shown as Alt plus the upper-case letter, so
        // a key 'o' gives Alt+O; no key gives an empty string, and then no key binding is offered
        // either.
        const QChar k = TastiAccesso::tastoDi(controllo()->Caption());
        return k.isNull() ? QString() : QKeySequence(Qt::ALT | Qt::Key(k.toUpper().unicode())).toString();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibileSkin::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // A control with no check state keeps the base state untouched; PartiallyChecked is reported
    // as mixed, not as checked.
    if (const std::optional<Qt::CheckState> v = controllo()->spunta()) {
        s.checkable = true;
        s.checked = *v == Qt::Checked;
        s.checkStateMixed = *v == Qt::PartiallyChecked;
    }
    return s;
}

QStringList AccessibileSkin::actionNames() const {
    // A disabled control offers no action, so tools cannot press it.
    return controllo()->isEnabled() ? QStringList{pressAction()} : QStringList{};
}

void AccessibileSkin::doAction(const QString& azione) {
    // The press may open a question box: the tool has its answer first, then the control is pressed.
    if (azione == pressAction()) {
        ControlloSkin* c = controllo();
        Accessibilita::dopoLaRisposta(c, [c] { c->premi(); });
    }
}

QStringList AccessibileSkin::keyBindingsForAction(const QString& azione) const {
    const QString k = text(QAccessible::Accelerator);
    return azione == pressAction() && !k.isEmpty() ? QStringList{k} : QStringList{};
}
