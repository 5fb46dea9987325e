// Number cell: the "##" mask keeps two digits, an empty mask lifts it; leaving a cell validates it.
#include "platform/finestre/NumberCell.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// With the "##" mask only 1 and 2 of the keys "1a234" remain: the letter is refused, and 3 and 4
// find both places already taken. Once the mask is set to empty, letters, spaces and digits all go
// in as typed.
TEST(NumberCellTest, MaskKeepsTwoDigitsAndEmptyMaskLiftsIt) {
    NumberCell cell;
    cell.setMask("##");
    QTest::keyClicks(&cell, "1a234");
    EXPECT_EQ(cell.Text(), QStringLiteral("12"));
    cell.setMask("");
    // The text is cleared first, so the second check sees only what is typed after the mask is
    // lifted and not the earlier "12" in front of it.
    cell.setText("");
    QTest::keyClicks(&cell, "abc 7");
    EXPECT_EQ(cell.Text(), QStringLiteral("abc 7"));
}

TEST(NumberCellTest, CancelledValidateKeepsTheFocus) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* a = new NumberCell(&w);
    auto* b = new NumberCell(&w);
    layout->addWidget(a);
    layout->addWidget(b);
    w.show();
    QApplication::setActiveWindow(&w);
    // Focus moves and Tab work only in a shown, active window, so the test stops here if the
    // window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    int validatedA = 0, validatedB = 0;
    QObject::connect(a, &NumberCell::Validate, [&](bool& cancel) {
        ++validatedA;
        // The handler refuses any text but "5". The "9" typed below makes it set cancel, and that
        // is what keeps the focus in a.
        cancel = a->Text() != QStringLiteral("5");
    });
    QObject::connect(b, &NumberCell::Validate, [&](bool&) { ++validatedB; });

    a->setFocus();
    QTest::keyClicks(a, "9");
    QTest::keyClick(a, Qt::Key_Tab);
    // Lets the event loop deliver what the Tab and the refusal posted before the counts and the
    // focus are read.
    QTest::qWait(20);
    EXPECT_EQ(validatedA, 1);
    EXPECT_EQ(validatedB, 0) << "taking the focus back does not validate the other cell";
    EXPECT_TRUE(a->hasFocus());

    // Now the handler leaves cancel false, so the same Tab moves the focus on to b.
    a->setText("5");
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_TRUE(b->hasFocus());
}

TEST(NumberCellTest, ACellWhoseWindowPartGoesAwayIsNotChecked) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* parte = new QWidget(&w);
    auto* a = new NumberCell(parte);
    auto* b = new NumberCell(&w);
    layout->addWidget(parte);
    layout->addWidget(b);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    int validated = 0;
    QObject::connect(a, &NumberCell::Validate, [&](bool& cancel) {
        ++validated;
        cancel = true;
    });
    a->setFocus();
    parte->hide(); // the focus moves on while the cell's part of the window is hidden
    b->setFocus();
    QTest::qWait(20);
    // Validate is never raised, even though the handler would cancel, so nothing holds the focus
    // back: fuocoTrattenuto() is false and b keeps the focus.
    EXPECT_EQ(validated, 0);
    EXPECT_FALSE(NumberCell::fuocoTrattenuto());
    EXPECT_TRUE(b->hasFocus());
}

// A control that does not cause validation is reached from a cell that refuses its value; the check waits until the
// focus goes on from there to a control that does, and is dropped when the focus comes back to the cell.
TEST(NumberCellTest, AControlThatCausesNoValidationDefersTheCheck) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* a = new NumberCell(&w);
    auto* esci = new QPushButton(QStringLiteral("Esci"), &w);
    auto* salva = new QPushButton(QStringLiteral("Salva"), &w);
    for (QWidget* c : {static_cast<QWidget*>(a), static_cast<QWidget*>(esci), static_cast<QWidget*>(salva)})
        layout->addWidget(c);
    // esci taking the focus does not check the cell that had it before.
    NumberCell::setCausesValidation(esci, false);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    int controlli = 0;
    QObject::connect(a, &NumberCell::Validate, [&](bool& cancel) {
        ++controlli;
        cancel = a->Text() != QStringLiteral("5");
    });
    a->setFocus();
    // The text is set after the focus is in a, so a holds a value its handler refuses.
    a->setText("9");

    esci->setFocus(Qt::MouseFocusReason);
    QTest::qWait(5);
    EXPECT_EQ(controlli, 0);
    EXPECT_TRUE(esci->hasFocus());
    salva->setFocus(Qt::TabFocusReason);
    QTest::qWait(5);
    EXPECT_EQ(controlli, 1) << "checked on reaching a control that causes validation";
    EXPECT_TRUE(a->hasFocus()) << "and the cell that refused took the focus back";

    // esci takes the focus again while a still refuses "9", and a takes it back before any control
    // that causes validation is reached.
    esci->setFocus(Qt::ShortcutFocusReason);
    a->setFocus(Qt::BacktabFocusReason);
    salva->setFocus(Qt::TabFocusReason);
    QTest::qWait(5);
    EXPECT_EQ(controlli, 2) << "back in the cell, the wait is over: leaving it again checks it once, at once";
    EXPECT_TRUE(a->hasFocus());

    // With "5" accepted, the way through esci to salva still runs one deferred check, and the
    // focus stays on salva.
    a->setText("5");
    esci->setFocus(Qt::MouseFocusReason);
    salva->setFocus(Qt::TabFocusReason);
    QTest::qWait(5);
    EXPECT_EQ(controlli, 3);
    EXPECT_TRUE(salva->hasFocus());
    salva->setFocus(Qt::TabFocusReason);
    esci->setFocus(Qt::TabFocusReason);
    a->setFocus(Qt::TabFocusReason);
    QTest::qWait(5);
    EXPECT_EQ(controlli, 3) << "nothing waits once the cell was checked";
}
