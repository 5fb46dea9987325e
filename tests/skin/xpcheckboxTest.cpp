// Check box: the click cycle, values without a picture, the strip of twelve cells, what differs from the option
// button (the pointer leaving, the box's moves, the identities, the stored Value), Space and accessibility.
#include "skin/xpcheckbox.h"
#include "platform/core/PropertyBag.h"
#include "tests/skin/RegistroSkin.h"

#include <QAccessible>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two check boxes on one window, placed as a window places them.
class xpcheckboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        finestra = std::make_unique<QWidget>();
        finestra->setGeometry(200, 200, 300, 80);
        for (int i = 0; i < 2; ++i) {
            chk[i] = new xpcheckbox(finestra.get());
            chk[i]->setObjectName(QStringLiteral("Check%1").arg(i));
            chk[i]->InitProperties();
            chk[i]->setGeometry(10, 10 + 30 * i, 150, 17);
        }
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        // The pointer far from both; their polls, running from creation, stop and measure in pixels from now.
        QCursor::setPos(finestra->mapToGlobal(QPoint(290, 75)));
        QCoreApplication::processEvents();
        for (xpcheckbox* c : chk)
            c->Timer1()->Timer1_Timer();
        registro.segui(chk[0], [this] { return chk[0]->immagineMostrata(); });
    }
    // The cell shown is the cell the control says it shows, painted exactly as it is.
    static void controllaCella(xpcheckbox* c, int cella) {
        EXPECT_EQ(c->immagineMostrata(), cella);
        EXPECT_EQ(pixelDiversi(c, c->p(), c->pc().GraphicCell(cella)), 0) << cella;
    }

    std::unique_ptr<QWidget> finestra;
    xpcheckbox* chk[2] = {};
    RegistroSkin registro;
};

} // namespace

TEST(xpcheckboxStrisciaTest, TwelveCellsOfSixteenPixelsCutFromOneStripAllDifferent) {
    xpcheckbox c;
    EXPECT_EQ(c.pc().immagine().size(), QSize(16, 192));
    ASSERT_EQ(c.pc().celle(), 12);
    EXPECT_EQ(c.pc().dimensioneCella(), QSize(16, 16));
    EXPECT_EQ(celleDiverse(c.pc(), 12), 12);
}

// Each click raises Click with the old value, then moves the value on: 0 to 1, 1 to 0, 2 to 0, anything else stays.
TEST_F(xpcheckboxTest, AClickCyclesTheValueAfterRaisingClick) {
    const struct {
        qint32 prima, dopo;
        int cellaPrima, cellaDopo;
    } casi[] = {{0, 1, 0, 4}, {1, 0, 4, 0}, {2, 0, 8, 0}, {5, 5, 4, 4}, {-1, -1, 4, 4}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.prima);
        chk[0]->setValue(xpcheckbox::Checked); // a value without a picture keeps this one
        chk[0]->setValue(c.prima);
        controllaCella(chk[0], c.cellaPrima);
        QList<qint32> visti;
        const auto conn = QObject::connect(chk[0], &xpcheckbox::Click, [&] { visti << chk[0]->Value(); });
        QTest::mouseClick(chk[0]->p(), Qt::LeftButton, {}, QPoint(5, 5));
        QObject::disconnect(conn);
        EXPECT_EQ(visti, QList<qint32>{c.prima}) << "the host sees the old value";
        EXPECT_EQ(chk[0]->Value(), c.dopo);
        controllaCella(chk[0], c.cellaDopo);
    }
    EXPECT_EQ(chk[1]->Value(), 0) << "a click touches no other check box";
}

TEST_F(xpcheckboxTest, AValueWithoutAPictureLeavesTheBoxAsItWasWhateverTheLook) {
    chk[0]->setValue(xpcheckbox::Grayed);
    chk[0]->setValue(5);
    controllaCella(chk[0], 8);
    QCursor::setPos(chk[0]->mapToGlobal(QPoint(5, 5)));
    mouseSkin(chk[0], QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    mouseSkin(chk[0], QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    controllaCella(chk[0], 8);
    chk[0]->setEnabled(false);
    controllaCella(chk[0], 8);
    EXPECT_EQ(registro.eventi, (QStringList{"MouseMove 0 5,5", "MouseDown 1 5,5"}));
}

TEST_F(xpcheckboxTest, LooksForEachValueAndTheDisabledCaption) {
    const auto caption = [this] { return chk[0]->lbl()->palette().color(QPalette::Disabled, QPalette::WindowText); };
    chk[0]->setForeColor(0x00008000);
    for (qint32 v : {0, 1, 2}) {
        SCOPED_TRACE(v);
        chk[0]->setValue(v);
        controllaCella(chk[0], 4 * v);
        QCursor::setPos(chk[0]->mapToGlobal(QPoint(5, 5)));
        mouseSkin(chk[0], QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
        controllaCella(chk[0], 4 * v + 1);
        mouseSkin(chk[0], QEvent::MouseMove, {6, 5}, Qt::NoButton, Qt::LeftButton);
        controllaCella(chk[0], 4 * v + 2);
        chk[0]->setEnabled(false);
        controllaCella(chk[0], 4 * v + 3);
        EXPECT_EQ(caption(), QColor(161, 161, 146));
        chk[0]->setEnabled(true);
        controllaCella(chk[0], 4 * v);
        EXPECT_EQ(caption(), QColor(0, 128, 0));
    }
}

// The caption's text is centred: of two lines, the shorter one starts further right than the longer one.
TEST_F(xpcheckboxTest, TheCaptionsLinesAreCentred) {
    chk[0]->resize(220, 40);
    chk[0]->setCaption(QStringLiteral("Una riga molto lunga\nCorta"));
    const QImage img = chk[0]->grab(chk[0]->lbl()->geometry()).toImage();
    const auto primoInchiostro = [&img](int daY, int aY) {
        for (int x = 0; x < img.width(); ++x)
            for (int y = daY; y < aY; ++y)
                if (qGray(img.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    const int lunga = primoInchiostro(0, img.height() / 2), corta = primoInchiostro(img.height() / 2, img.height());
    ASSERT_GE(lunga, 0);
    EXPECT_GT(corta, lunga + 10);
}

// Where the check box differs from the option button: the resting cell shows before MouseOut, a move over the box
// reports the box's own X and Y, and two check boxes never touch each other.
TEST_F(xpcheckboxTest, PointerLeavingAndMovesOverTheBoxDifferFromTheOptionButton) {
    chk[0]->setValue(xpcheckbox::Checked);
    mouseSkin(chk[0]->p(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    mouseSkin(chk[0]->p(), QEvent::MouseButtonRelease, {400, 5}, Qt::LeftButton, Qt::NoButton);
    controllaCella(chk[0], 6);
    mouseSkin(chk[0]->p(), QEvent::MouseMove, {7, 3}, Qt::NoButton, Qt::NoButton);
    chk[0]->Timer1()->Timer1_Timer();
    EXPECT_EQ(registro.eventi, (QStringList{"MouseDown 1 5,5", "MouseUp 1 400,5", "MouseMove 0 7,3", "MouseOut"}));
    EXPECT_EQ(registro.aspetti.last(), 4) << "the resting cell is shown before MouseOut";
    EXPECT_EQ(chk[0]->Value(), xpcheckbox::Checked) << "released outside: no click";
    EXPECT_FALSE(chk[0]->Timer1()->attiva());

    chk[1]->setValue(xpcheckbox::Grayed);
    QTest::mouseClick(chk[0]->lbl(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(chk[0]->Value(), xpcheckbox::Unchecked);
    EXPECT_EQ(chk[1]->Value(), xpcheckbox::Grayed);
}

TEST_F(xpcheckboxTest, SpaceCyclesTheFocusedBoxAndAssistiveToolsReadTheThreeStates) {
    chk[1]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(chk[1]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Check1"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);

    QTest::keyPress(chk[1], Qt::Key_Space);
    controllaCella(chk[1], 2);
    QTest::keyRelease(chk[1], Qt::Key_Space);
    EXPECT_EQ(chk[1]->Value(), xpcheckbox::Checked);
    controllaCella(chk[1], 4);
    EXPECT_TRUE(a->state().checked);
    EXPECT_TRUE(a->state().focused);

    chk[1]->setValue(xpcheckbox::Grayed);
    EXPECT_TRUE(a->state().checkStateMixed);
    EXPECT_FALSE(a->state().checked);
    QTest::keyClick(chk[1], Qt::Key_Space);
    EXPECT_EQ(chk[1]->Value(), xpcheckbox::Unchecked);
    EXPECT_EQ(chk[0]->Value(), xpcheckbox::Unchecked);

    // The focus mark round the caption.
    const QRect r = chk[1]->rettangoloFuoco();
    EXPECT_EQ(chk[1]->grab().toImage().pixelColor(r.topLeft()), QColor(0, 0, 0));
}

TEST(xpcheckboxProprietaTest, ValueIsStoredAsAnIntegerAndTheIdentitiesAreItsOwn) {
    QWidget host;
    auto* c = new xpcheckbox(&host);
    c->setObjectName(QStringLiteral("Check1"));
    c->InitProperties();
    PropertyBag vuota;
    c->WriteProperties(vuota);
    EXPECT_TRUE(vuota.isEmpty()) << vuota.toJson().toStdString();

    c->setValue(xpcheckbox::Grayed);
    c->setEnabled(false);
    PropertyBag bag;
    c->WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"Value", "Enabled"}));
    EXPECT_EQ(bag.ReadProperty("Value").typeId(), QMetaType::Int);
    bool ok = false;
    const PropertyBag letta = PropertyBag::fromJson(bag.toJson(), &ok);
    ASSERT_TRUE(ok);
    auto* d = new xpcheckbox(&host);
    QStringList cambiate;
    QObject::connect(d, &xpcheckbox::PropertyChanged, [&](const QString& n) { cambiate << n; });
    d->ReadProperties(letta);
    EXPECT_EQ(d->Value(), xpcheckbox::Grayed);
    EXPECT_FALSE(d->Enabled());
    EXPECT_EQ(d->immagineMostrata(), 11);
    EXPECT_FALSE(cambiate.contains("Enabled")) << "Enabled is not marked changed";

    // Value 0x68030000, Font and BackColor the standard identities: not the option button's.
    EXPECT_TRUE(d->LetDispId(0x68030000, 1));
    EXPECT_EQ(d->Value(), 1);
    EXPECT_TRUE(d->LetDispId(-501, 0x00FFFFFF));
    EXPECT_EQ(d->BackColor(), 0x00FFFFFFu);
    QFont f = host.font();
    f.setItalic(true);
    EXPECT_TRUE(d->LetDispId(-512, f));
    EXPECT_TRUE(d->font().italic());
    EXPECT_FALSE(d->LetDispId(0x68030002, true));
    EXPECT_FALSE(d->LetDispId(0x68030001, f));
    EXPECT_EQ(d->GetDispId(-514), QVariant(false));
    EXPECT_TRUE(eventiMancanti(d).isEmpty());
}
