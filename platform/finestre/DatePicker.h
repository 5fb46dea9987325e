// A date field with a drop-down calendar, any date from 1601 to 9999 unless narrowed.
#pragma once

#include <QDate>
#include <QDateEdit>

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate Value() const { return date(); }
    void setValue(const QDate& d) { setDate(d); }
    void setMinDate(const QDate& d) { setMinimumDate(d); }
    void setMaxDate(const QDate& d) { setMaximumDate(d); }

    // True while the focus is in the picker because the user put it there: by the mouse, the Tab key or an access
    // key, or by typing or clicking in it. A picker that has the focus only because its window gave it on opening,
    // or because the control that had it was disabled or hidden and handed it on, is not entered.
    bool entrato() const { return m_entrato; }

signals:
    // The user leaves the picker after entering it: the focus goes to another control. Opening the calendar or
    // going to another program is not leaving it.
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Tab and Shift+Tab leave the picker at once, as any other field; typing and the left and right arrow keys move
    // among day, month and year.
    bool focusNextPrevChild(bool next) override;

private:
    bool m_entrato = false;
};
