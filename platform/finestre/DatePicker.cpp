// Date picker on QDateEdit.
#include "platform/finestre/DatePicker.h"

#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/MotivoFuoco.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

namespace {

// The widget that had the focus before the latest change. Qt tells a widget that it gets the focus before it
// reports the change, so a picker taking the focus still finds here the widget it takes the focus from.
QPointer<QWidget>& fuocoPrecedente() {
    static QPointer<QWidget> w;
    return w;
}

void seguiFuoco() {
    static bool collegato = false;
    if (collegato || !qApp)
        return;
    collegato = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* ora) {
        // A child window takes the focus only to hand it at once to its own control: the widget before it is the
        // one the focus came from.
        if (!qobject_cast<QMdiSubWindow*>(ora))
            fuocoPrecedente() = ora;
    });
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    Accessibilita::installa();
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    setDate(QDate::currentDate());
    seguiFuoco();
    // A click on the text goes to the text field inside the picker.
    if (QLineEdit* testo = findChild<QLineEdit*>())
        testo->installEventFilter(this);
}

void DatePicker::focusInEvent(QFocusEvent* e) {
    switch (e->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        m_entrato = true;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason: {
        // The Tab key, unless the control that had the focus has just been disabled or hidden and handed it on.
        const QWidget* prima = fuocoPrecedente();
        m_entrato = !(prima && prima != this && (!prima->isEnabled() || !prima->isVisible()));
        break;
    }
    default:
        // The focus given by a window that opens or comes back, or by the calendar closing: the user has not
        // moved, and the picker stays as entered or not as it was.
        break;
    }
    QDateEdit::focusInEvent(e);
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
    QDateEdit::focusOutEvent(e);
    if (fuocoSoloDiPassaggio(e->reason()))
        return;
    const bool lasciato = std::exchange(m_entrato, false);
    if (lasciato)
        emit LostFocus();
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
    // A modifier alone is no typing: it may be the start of another control's access key.
    switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        break;
    default:
        m_entrato = true;
    }
    QDateEdit::keyPressEvent(e);
}

void DatePicker::mousePressEvent(QMouseEvent* e) {
    m_entrato = true;
    QDateEdit::mousePressEvent(e);
}

bool DatePicker::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        m_entrato = true;
    return QDateEdit::eventFilter(o, e);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // The date field would have Tab walk its day, month and year first: three stops for one field on the way
    // through a window.
    return QWidget::focusNextPrevChild(next);
}
