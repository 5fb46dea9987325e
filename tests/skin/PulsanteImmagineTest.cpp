// The help and title-bar buttons: their fixed size, the strips and the cell each look shows, Value choosing the
// title button's strip, the stored Value taking effect when shown, the press released outside, the events and
// their units, Space, accessibility and persistence.
#include "platform/core/PropertyBag.h"
#include "platform/core/Twips.h"
#include "skin/xphelp.h"
#include "skin/xptopbuttons.h"
#include "tests/skin/RegistroSkin.h"

#include <QAccessible>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a shown, active window holding a help button at (10, 10) and a title button at
// (40, 10). Only the title button gets InitProperties here.
class PulsanteImmagineTest : public ::testing::Test {
protected:
    void SetUp() override {
        finestra = std::make_unique<QWidget>();
        finestra->setGeometry(200, 200, 200, 80);
        aiuto = new xphelp(finestra.get());
        aiuto->setGeometry(10, 10, 21, 21);
        titolo = new xptopbuttons(finestra.get());
        titolo->InitProperties();
        titolo->setGeometry(40, 10, 21, 21);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        // The pointer is parked at (190, 70) of the window, away from both 21-pixel buttons, so a
        // poll of the pointer finds it outside them.
        QCursor::setPos(finestra->mapToGlobal(QPoint(190, 70)));
        QCoreApplication::processEvents();
        // Each registry records one button's events and, with each one, the cell the button showed
        // at that moment; these cells fill aspetti.
        regAiuto.segui(aiuto, [this] { return aiuto->cellaMostrata(); });
        regTitolo.segui(titolo, [this] { return titolo->cellaMostrata(); });
    }
    // What the face shows is the cell the button says it shows.
    static void controllaFaccia(PulsanteImmagine* b, const QPixmap& cella) {
        // Only the 14 by 3 pixel band at x 4 to 17 along the top edge is compared, so the rest of
        // the face takes no part.
        EXPECT_EQ(b->grab().toImage().copy(4, 0, 14, 3), cella.toImage().copy(4, 0, 14, 3));
    }

    std::unique_ptr<QWidget> finestra;
    xphelp* aiuto = nullptr;
    xptopbuttons* titolo = nullptr;
    RegistroSkin regAiuto, regTitolo;
};

} // namespace

TEST(PulsanteImmagineStrisceTest, TheHelpStripHasThreeLooksAndEachTitleStripFour) {
    xphelp h;
    // The help strip is 63 by 21 pixels, which is three cells of 21, and all three differ.
    EXPECT_EQ(h.pc1().immagine().size(), QSize(63, 21));
    ASSERT_EQ(h.pc1().celle(), 3);
    EXPECT_EQ(celleDiverse(h.pc1(), 3), 3);

    xptopbuttons t;
    for (int s = 0; s < xptopbuttons::Strisce; ++s)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t.cella(s, c).size(), QSize(21, 21)) << s << "," << c;
    // The four strips are the rows of one picture, 84 x 84 px.
    EXPECT_EQ(celleDiverse(StrisciaImmagini(QImage(":/skin/xptopbuttons.png"), 4, 4), 16), 16);
}

TEST_F(PulsanteImmagineTest, AnySizeTheHostGivesComesBackTo21By21Pixels) {
    for (PulsanteImmagine* b : std::initializer_list<PulsanteImmagine*>{aiuto, titolo}) {
        // 600 by 300 twips is 40 by 20 pixels, yet the button comes back to 21 by 21. At 15 twips
        // per pixel, 21 pixels is 315 twips.
        b->setGeometry(QRect(QPoint(10, 40), Twips::rect(0, 0, 600, 300).size()));
        EXPECT_EQ(b->size(), QSize(21, 21));
        EXPECT_EQ(Twips::tw(b->width()), 315);
        b->resize(5, 5);
        EXPECT_EQ(b->size(), QSize(21, 21));
    }
}

// Value 0 to 3 chooses the strip; any other value keeps the one shown, and the disabled cell follows the strip.
TEST_F(PulsanteImmagineTest, TitleButtonValueChoosesTheStripAndDisabledShowsCellThree) {
    // Every PropertyChanged the title button raises is collected so the markings can be counted at
    // the end.
    QStringList cambiate;
    QObject::connect(titolo, &xptopbuttons::PropertyChanged, [&](const QString& n) { cambiate << n; });
    const struct {
        qint32 valore;
        int striscia;
    } casi[] = {{7, xptopbuttons::Chiudi},     {1, xptopbuttons::Ingrandisci}, {-1, xptopbuttons::Ingrandisci},
                {3, xptopbuttons::Ripristina}, {4, xptopbuttons::Ripristina},  {0, xptopbuttons::Chiudi}};
    // After InitProperties the strip is Chiudi. Tracing the cases: 7 keeps it, 1 picks
    // Ingrandisci, -1 keeps that, 3 picks Ripristina, 4 keeps that, and 0 picks Chiudi. Value()
    // returns the number set even when it picks no strip.
    for (const auto& c : casi) {
        titolo->setValue(c.valore);
        EXPECT_EQ(titolo->striscia(), c.striscia) << c.valore;
        EXPECT_EQ(titolo->Value(), c.valore);
        EXPECT_EQ(titolo->cellaMostrata(), PulsanteImmagine::Normale);
        controllaFaccia(titolo, titolo->cella(c.striscia, 0));
    }
    titolo->setEnabled(false);
    EXPECT_EQ(titolo->cellaMostrata(), PulsanteImmagine::Disabilitato);
    controllaFaccia(titolo, titolo->cella(xptopbuttons::Chiudi, 3));
    // While disabled, setValue(2) still switches the strip, and the accessible name becomes that
    // of Riduci.
    titolo->setValue(2);
    controllaFaccia(titolo, titolo->cella(xptopbuttons::Riduci, 3));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(titolo)->text(QAccessible::Name), QStringLiteral("Riduci a icona"));
    titolo->setEnabled(true);
    controllaFaccia(titolo, titolo->cella(xptopbuttons::Riduci, 0));
    // There are seven markings: six from the loop's setValue calls and one from setValue(2).
    // Neither setEnabled call adds one.
    EXPECT_EQ(cambiate.size(), 7);
    EXPECT_FALSE(cambiate.contains("Enabled")) << "Enabled is not marked changed";
}

TEST_F(PulsanteImmagineTest, AStoredValueTakesEffectWhenTheButtonIsShown) {
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Value"), 3, 0);
    bag.WriteProperty(QStringLiteral("Enabled"), false, true);
    auto* b = new xptopbuttons(finestra.get());
    QStringList cambiate;
    QObject::connect(b, &xptopbuttons::PropertyChanged, [&](const QString& n) { cambiate << n; });
    // Reading raises no PropertyChanged. Once shown, the button is disabled by the bag, so it
    // shows cell 3 of the Ripristina strip.
    b->ReadProperties(bag);
    EXPECT_EQ(b->Value(), 3);
    EXPECT_EQ(b->striscia(), xptopbuttons::Chiudi) << "read, not yet shown";
    EXPECT_TRUE(cambiate.isEmpty());
    b->show();
    EXPECT_EQ(b->striscia(), xptopbuttons::Ripristina);
    controllaFaccia(b, b->cella(xptopbuttons::Ripristina, 3));

    PropertyBag scritta;
    b->WriteProperties(scritta);
    // A button that read non-default values writes Value and Enabled in that order, while the
    // fixture's button, left at its defaults, writes an empty bag.
    EXPECT_EQ(scritta.keys(), (QStringList{"Value", "Enabled"}));
    PropertyBag nuova;
    titolo->WriteProperties(nuova);
    EXPECT_TRUE(nuova.isEmpty());

    // The help button takes only Enabled from the bag, and reading an empty bag afterwards brings
    // Enabled back to true.
    aiuto->ReadProperties(bag);
    EXPECT_FALSE(aiuto->Enabled());
    PropertyBag daAiuto;
    aiuto->WriteProperties(daAiuto);
    EXPECT_EQ(daAiuto.keys(), QStringList{"Enabled"});
    aiuto->ReadProperties(PropertyBag());
    EXPECT_TRUE(aiuto->Enabled());
}

// Help: the pressed cell stays after a release outside until the poll finds the pointer gone; its events carry
// twips. Title button: the release shows the normal cell before MouseUp; its events carry pixels.
TEST_F(PulsanteImmagineTest, PressReleasedOutsideAndTheUnitsOfTheEvents) {
    // The release at x = 60 lies outside the 21-pixel button. Calling Timer1_Timer runs one tick
    // of the poll at once.
    mouseSkin(aiuto, QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(aiuto->cellaMostrata(), PulsanteImmagine::Premuto);
    mouseSkin(aiuto, QEvent::MouseButtonRelease, {60, 6}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(aiuto->cellaMostrata(), PulsanteImmagine::Premuto);
    controllaFaccia(aiuto, aiuto->pc1().GraphicCell(2));
    aiuto->Timer1()->Timer1_Timer();
    // At 15 twips per pixel, the point (5, 6) becomes 75,90 and x = 60 becomes 900.
    EXPECT_EQ(regAiuto.eventi, (QStringList{"MouseDown 1 75,90", "MouseUp 1 900,90", "MouseOut"}));
    EXPECT_EQ(regAiuto.aspetti, (QList<int>{2, 2, 2})) << "MouseOut first, then the normal cell";
    EXPECT_EQ(aiuto->cellaMostrata(), PulsanteImmagine::Normale);

    mouseSkin(titolo, QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    mouseSkin(titolo, QEvent::MouseButtonRelease, {60, 6}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(regTitolo.eventi, (QStringList{"MouseDown 1 5,6", "MouseUp 1 60,6"}));
    // The title button shows cell 2 at MouseDown and cell 0 at MouseUp, and its coordinates match
    // the pixels sent.
    EXPECT_EQ(regTitolo.aspetti, (QList<int>{2, 0}));
}

TEST_F(PulsanteImmagineTest, HoverAndClickLooks) {
    // The pointer itself is moved onto the button, along with the move event sent to it.
    QCursor::setPos(aiuto->mapToGlobal(QPoint(5, 5)));
    mouseSkin(aiuto, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(aiuto->cellaMostrata(), PulsanteImmagine::Hover);
    // A move with the left button held shows the pressed cell.
    mouseSkin(aiuto, QEvent::MouseMove, {21, 21}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(aiuto->cellaMostrata(), PulsanteImmagine::Premuto) << "the edge counts as inside";
    mouseSkin(aiuto, QEvent::MouseMove, {22, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(aiuto->cellaMostrata(), PulsanteImmagine::Premuto) << "outside: no event, no change";
    // The registry is emptied so that its last entries belong to the click.
    regAiuto.azzera();
    QTest::mouseClick(aiuto, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(regAiuto.eventi.last(), QStringLiteral("Click"));
    EXPECT_EQ(regAiuto.aspetti.last(), 0) << "the help button shows its normal cell before Click";

    titolo->setValue(1);
    regTitolo.azzera();
    QTest::mouseClick(titolo, Qt::LeftButton, {}, QPoint(5, 5));
    // A title click raises MouseDown, MouseUp and then Click, all in pixels.
    EXPECT_EQ(regTitolo.eventi, (QStringList{"MouseDown 1 5,5", "MouseUp 1 5,5", "Click"}));
    EXPECT_EQ(titolo->Value(), 1) << "a click changes nothing of the button";
}

TEST_F(PulsanteImmagineTest, SpaceClicksTheFocusedButtonWithTheFocusMarkAndAccessibleNames) {
    const std::pair<PulsanteImmagine*, QPixmap> bottoni[] = {{aiuto, aiuto->pc1().GraphicCell(0)},
                                                             {titolo, titolo->cella(0, 0)}};
    for (const auto& [b, normale] : bottoni) {
        b->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        int clic = 0, tasti = 0;
        // The counters are local to each iteration, so the connections are dropped before those
        // counters go out of scope.
        const QMetaObject::Connection conn[] = {QObject::connect(b, &ControlloSkin::Click, [&] { ++clic; }),
                                                QObject::connect(b, &ControlloSkin::KeyDown, [&] { ++tasti; }),
                                                QObject::connect(b, &ControlloSkin::KeyPress, [&] { ++tasti; }),
                                                QObject::connect(b, &ControlloSkin::KeyUp, [&] { ++tasti; })};
        // Space shows the pressed cell while held and clicks on release. The key A pressed
        // afterwards raises nothing.
        QTest::keyPress(b, Qt::Key_Space);
        EXPECT_EQ(b->cellaMostrata(), PulsanteImmagine::Premuto);
        QTest::keyRelease(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_A);
        for (const auto& c : conn)
            QObject::disconnect(c);
        EXPECT_EQ(clic, 1);
        EXPECT_EQ(tasti, 0) << "the picture buttons raise no key events";
        EXPECT_EQ(b->cellaMostrata(), PulsanteImmagine::Normale);
        // The normal cell is shown again, but with the focus mark the whole face differs from the
        // bare cell.
        EXPECT_NE(b->grab().toImage(), normale.toImage()) << "the focus mark shows on the face";
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_TRUE(a->state().focused);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(aiuto)->text(QAccessible::Name), QStringLiteral("Guida"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(titolo)->text(QAccessible::Name), QStringLiteral("Chiudi"));
}

TEST_F(PulsanteImmagineTest, FiveEventsUnderTheirIndexesAndThePollFromCreation) {
    for (PulsanteImmagine* b : std::initializer_list<PulsanteImmagine*>{aiuto, titolo}) {
        EXPECT_TRUE(eventiMancanti(b).isEmpty());
        QStringList indici;
        for (const VoceEvento& v : b->tabellaEventi())
            indici << QStringLiteral("%1 %2").arg(v.indice).arg(QLatin1String(v.evento));
        EXPECT_EQ(indici, (QStringList{"9 Click", "10 MouseOut", "11 MouseDown", "12 MouseMove", "13 MouseUp"}));
    }
    // LetDispId sets Value on the title button here: 2 picks Riduci. The second call, with -514,
    // sets Enabled.
    EXPECT_TRUE(titolo->LetDispId(0x68030000, 2));
    EXPECT_EQ(titolo->striscia(), xptopbuttons::Riduci);
    EXPECT_TRUE(titolo->LetDispId(-514, false));
    EXPECT_FALSE(titolo->Enabled());
    EXPECT_FALSE(aiuto->LetDispId(0x68030000, 2)) << "the help button has no Value";

    // A new title button starts its poll as soon as it is shown. With the pointer parked outside,
    // the first tick raises MouseOut within 500 ms.
    auto* nuovo = new xptopbuttons(finestra.get());
    nuovo->move(100, 40);
    nuovo->show();
    EXPECT_TRUE(nuovo->Timer1()->attiva());
    bool uscito = false;
    QObject::connect(nuovo, &xptopbuttons::MouseOut, [&] { uscito = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return uscito; }, 500)) << "the first tick finds the pointer elsewhere";
}
