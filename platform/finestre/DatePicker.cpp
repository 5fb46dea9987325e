// Date picker on QDateEdit.
#include "platform/finestre/DatePicker.h"

#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/MotivoFuoco.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    Accessibilita::installa();
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    setDate(QDate::currentDate());
    // Every change that the program does not make itself comes from the user: the keys, the wheel, the arrows and
    // the calendar all end in this one signal.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_daProgramma)
            m_cambiata = true;
    });
}

template <class F> void DatePicker::daProgramma(F&& imposta) {
    const bool prima = std::exchange(m_daProgramma, true);
    imposta();
    m_daProgramma = prima;
}

void DatePicker::setValue(const QDate& d) {
    daProgramma([&] { setDate(d); });
}

void DatePicker::setMinDate(const QDate& d) {
    daProgramma([&] { setMinimumDate(d); });
}

void DatePicker::setMaxDate(const QDate& d) {
    daProgramma([&] { setMaximumDate(d); });
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
    // A date half typed is taken in here, so it counts before the picker decides whether it changed.
    QDateEdit::focusOutEvent(e);
    if (fuocoSoloDiPassaggio(e->reason()))
        return;
    if (std::exchange(m_cambiata, false))
        emit LostFocus();
}

bool DatePicker::focusNextPrevChild(bool next) {
    // The date field would have Tab walk its day, month and year first: three stops for one field on the way
    // through a window.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && sectionCount() > 0) {
        const int ultima = sectionCount() - 1;
        int sezione = -1;
        switch (e->key()) {
        case Qt::Key_Home:
            sezione = 0;
            break;
        case Qt::Key_End:
            sezione = ultima;
            break;
        case Qt::Key_Left:
            sezione = qMax(currentSectionIndex() - 1, 0);
            break;
        case Qt::Key_Right:
            sezione = qMin(currentSectionIndex() + 1, ultima);
            break;
        default:
            break;
        }
        if (sezione >= 0) {
            setSelectedSection(sectionAt(sezione));
            e->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(e);
}
