// Number cell: the "##" mask keeps two digits, an empty mask lifts it; leaving a cell validates it.
#include "platform/finestre/NumberCell.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(NumberCellTest, MaskKeepsTwoDigitsAndEmptyMaskLiftsIt) {
    NumberCell cell;
    cell.setMask("##");
    QTest::keyClicks(&cell, "1a234");
    EXPECT_EQ(cell.Text(), QStringLiteral("12"));
    cell.setMask("");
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    int validatedA = 0, validatedB = 0;
    QObject::connect(a, &NumberCell::Validate, [&](bool& cancel) {
        ++validatedA;
        cancel = a->Text() != QStringLiteral("5");
    });
    QObject::connect(b, &NumberCell::Validate, [&](bool&) { ++validatedB; });

    a->setFocus();
    QTest::keyClicks(a, "9");
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(validatedA, 1);
    EXPECT_EQ(validatedB, 0) << "taking the focus back does not validate the other cell";
    EXPECT_TRUE(a->hasFocus());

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
    EXPECT_EQ(validated, 0);
    EXPECT_FALSE(NumberCell::fuocoTrattenuto());
    EXPECT_TRUE(b->hasFocus());
}
