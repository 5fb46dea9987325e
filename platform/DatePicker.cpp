// Date picker on QDateEdit.
#include "DatePicker.h"

// Opens on today's date, shown as dd/MM/yyyy; setMinDate and setMaxDate narrow the wide range.
DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    setDate(QDate::currentDate());
}
