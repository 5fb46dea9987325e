// The spinner: steps within its range, the attached text box written before the change is told.
#include "platform/finestre/UpDown.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

class UpDownTest : public ::testing::Test {
protected:
    // Every Change records the text box's content at that moment, so visti shows whether the box
    // was already written when Change was raised.
    void SetUp() override {
        spinner.setRange(1, 5);
        spinner.setBuddyControl(&testo);
        QObject::connect(&spinner, &UpDown::Change, [this] { visti << testo.text(); });
    }

    QWidget finestra;
    // Declared after finestra, so both are destroyed before it and are no longer among its
    // children by then.
    UpDown spinner{&finestra};
    QLineEdit testo{&finestra};
    QStringList visti; // the text box's content at each Change
};

TEST_F(UpDownTest, ArrowsStepWithinTheRangeAndTellEachChange) {
    EXPECT_EQ(spinner.Value(), 1);
    EXPECT_EQ(testo.text(), "1");
    QTest::mouseClick(spinner.frecciaGiu(), Qt::LeftButton);
    EXPECT_TRUE(visti.isEmpty()) << "at the bottom of the range nothing changes";
    // Six clicks up from 1 change the value only four times, because at 5 the last two clicks do
    // nothing.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(spinner.frecciaSu(), Qt::LeftButton);
    EXPECT_EQ(visti, QStringList({"2", "3", "4", "5"}));
    EXPECT_EQ(spinner.Value(), 5);

    QTest::keyClick(&testo, Qt::Key_Down);
    EXPECT_EQ(spinner.Value(), 4);
    // Setting the current 4 again raises no Change. 99 is held to the top of the range, 5, and
    // raises one Change.
    spinner.setValue(4);
    spinner.setValue(99);
    EXPECT_EQ(visti, QStringList({"2", "3", "4", "5", "4", "5"}));
}

TEST_F(UpDownTest, ANarrowerRangeTakesTheValueInWithoutAChange) {
    spinner.setValue(5);
    visti.clear();
    // Narrowing the range to 1..3 moves the value 5 down to 3 and writes the box, without raising
    // a Change.
    spinner.setRange(1, 3);
    EXPECT_EQ(spinner.Value(), 3);
    EXPECT_EQ(testo.text(), "3");
    EXPECT_TRUE(visti.isEmpty());
}

TEST(UpDownBuddyTest, ATextBoxDestroyedWhileAttachedLeavesTheSpinnerWorking) {
    QWidget finestra;
    UpDown spinner(&finestra);
    auto* testo = new QLineEdit(&finestra);
    spinner.setRange(1, 5);
    spinner.setBuddyControl(testo);
    finestra.show();
    testo->setFocus();
    QTest::keyClick(testo, Qt::Key_Up);
    EXPECT_EQ(spinner.Value(), 2);

    delete testo; // its last events (hide, focus out) still pass through the spinner's filter
    EXPECT_EQ(spinner.BuddyControl(), nullptr);
    // With the box gone the arrows still step, so 2 becomes 3, and a box attached later shows the
    // current value at once.
    spinner.su();
    EXPECT_EQ(spinner.Value(), 3);

    QLineEdit altro(&finestra);
    spinner.setBuddyControl(&altro);
    EXPECT_EQ(altro.text(), "3");
}
