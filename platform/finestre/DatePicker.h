// A date field with a drop-down calendar, any date from 1601 to 9999 unless narrowed.
#pragma once

#include <QDate>
#include <QDateEdit>

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate Value() const { return date(); }
    // Dates set by the program, and a date the new limits move, are no change by the user.
    void setValue(const QDate& d);
    void setMinDate(const QDate& d);
    void setMaxDate(const QDate& d);

    // True when the user has changed the date (typed it, picked it in the calendar, stepped it with the arrow keys,
    // the wheel or the arrows) since the picker last reported leaving.
    bool cambiata() const { return m_cambiata; }

signals:
    // The user leaves the picker after changing its date: the focus goes to another control. Going in and out
    // without changing the date says nothing, and opening the calendar, a menu or another program is not leaving.
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    // Tab and Shift+Tab leave the picker at once, as any other field; typing and the left and right arrow keys move
    // among day, month and year.
    bool focusNextPrevChild(bool next) override;
    // Home and End go to the day and the year, the left and right arrow keys to the field before and after, each
    // selected, so that the digits typed next replace it: Qt's field would only move its cursor, and then refuse
    // every digit typed.
    void keyPressEvent(QKeyEvent* e) override;

private:
    template <class F> void daProgramma(F&& imposta);

    bool m_daProgramma = false;
    bool m_cambiata = false;
};
