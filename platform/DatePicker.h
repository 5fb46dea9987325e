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
};
