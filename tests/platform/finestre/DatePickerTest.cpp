// The date picker tells that the user left it only after the user changed its date, never for the focus alone.
#include "platform/finestre/DatePicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        picker.setValue(QDate(2007, 5, 15));
    }
    // Into the picker by Tab from the field, then out again by Tab to it.
    void entraEdEsci(const std::function<void()>& dentro = {}) {
        altro.setFocus(Qt::TabFocusReason);
        picker.setFocus(Qt::TabFocusReason);
        if (dentro)
            dentro();
        altro.setFocus(Qt::TabFocusReason);
    }

    QWidget finestra;
    DatePicker picker{&finestra};
    QLineEdit altro{&finestra};
    QSignalSpy lasciato{&picker, &DatePicker::LostFocus};
};

TEST_F(DatePickerTest, OnlyAChangeByTheUserIsToldOnLeaving) {
    entraEdEsci();
    picker.setValue(QDate(2001, 1, 1));
    picker.setMaxDate(QDate(2000, 6, 1)); // the limit moves the date: the program's doing too
    ASSERT_EQ(picker.Value(), QDate(2000, 6, 1));
    entraEdEsci();
    EXPECT_EQ(lasciato.count(), 0) << "focus and dates set by the program say nothing";
    picker.setMaxDate(QDate(9999, 12, 31));
    picker.setValue(QDate(2007, 5, 15));

    const struct {
        const char* come;
        std::function<void()> cambia;
    } casi[] = {
        {"typed", [this] { QTest::keyClicks(&picker, QStringLiteral("03")); }},
        {"stepped by a key", [this] { QTest::keyClick(&picker, Qt::Key_Down); }},
        {"stepped by the wheel",
         [this] {
             QWheelEvent rotella(QPointF(5, 5), picker.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&picker, &rotella);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        const QDate prima = picker.Value();
        lasciato.clear();
        entraEdEsci(c.cambia);
        EXPECT_NE(picker.Value(), prima);
        EXPECT_EQ(lasciato.count(), 1);
        entraEdEsci();
        EXPECT_EQ(lasciato.count(), 1) << "told once; the next pass through says nothing";
    }
}

// The calendar, a menu or another program take the focus for a moment: the change is told when the user leaves.
TEST_F(DatePickerTest, AChangeIsToldWhenTheUserLeavesNotWhenTheFocusPassesAway) {
    picker.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&picker, Qt::Key_Up);
    for (const Qt::FocusReason r : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent via(QEvent::FocusOut, r);
        QApplication::sendEvent(&picker, &via);
    }
    EXPECT_EQ(lasciato.count(), 0);
    altro.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(lasciato.count(), 1);
}

// Home, End and the arrows go from field to field, each selected: the digits typed next replace that field, wherever
// the cursor stood before.
TEST_F(DatePickerTest, DigitsTypedAfterHomeEndOrAnArrowReplaceTheFieldTheKeyWentTo) {
    const struct {
        const char* come;
        QList<int> tasti;
        const char* cifre;
        QDate attesa;
    } casi[] = {
        {"Home", {Qt::Key_Home}, "01", QDate(2007, 5, 1)},
        {"End", {Qt::Key_End}, "1999", QDate(1999, 5, 15)},
        {"End, Home", {Qt::Key_End, Qt::Key_Home}, "20", QDate(2007, 5, 20)},
        {"Right", {Qt::Key_Right}, "11", QDate(2007, 11, 15)},
        {"Right, Right, Right", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "2010", QDate(2010, 5, 15)},
        {"End, Left", {Qt::Key_End, Qt::Key_Left}, "02", QDate(2007, 2, 15)},
        {"Left from the day", {Qt::Key_Left}, "09", QDate(2007, 5, 9)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        picker.setValue(QDate(2007, 5, 15));
        altro.setFocus(Qt::TabFocusReason);
        picker.setFocus(Qt::TabFocusReason);
        for (int k : c.tasti)
            QTest::keyClick(&picker, Qt::Key(k));
        QTest::keyClicks(&picker, QString::fromLatin1(c.cifre));
        EXPECT_EQ(picker.Value(), c.attesa);
    }
}
