// Option button: the click across frames, the host's Value, pictures by value and look, layout in twips, the press
// released outside, the hover poll from creation, Space, accessibility, persistence and dispatch.
#include "skin/xpradiobutton.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/Twips.h"
#include "tests/skin/RegistroSkin.h"

#include <QAccessible>
#include <QCursor>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

xpradiobutton* nuovo(QWidget* parent, const QString& nome, const QRect& posto) {
    auto* b = new xpradiobutton(parent);
    b->setObjectName(nome);
    b->InitProperties();
    b->setGeometry(posto);
    return b;
}

// The picture the box shows is the one the control says it shows, painted exactly as it is.
void controllaBox(xpradiobutton* b, int indice) {
    EXPECT_EQ(b->immagineMostrata(), indice);
    EXPECT_EQ(pixelDiversi(b, b->p(), b->img(indice)), 0) << indice;
}

// Three option buttons on one window, each in a frame of its own, and one more on another window.
class xpradiobuttonTest : public ::testing::Test {
protected:
    void SetUp() override {
        finestra = std::make_unique<QWidget>();
        finestra->resize(420, 160);
        for (int i = 0; i < 3; ++i) {
            auto* cornice = new QGroupBox(QStringLiteral("Cornice %1").arg(i), finestra.get());
            cornice->setGeometry(10 + 135 * i, 10, 130, 60);
            opt[i] = nuovo(cornice, QStringLiteral("opt%1").arg(i), QRect(5, 25, 120, 21));
            opt[i]->setCaption(QStringLiteral("Scelta %1").arg(i));
        }
        altra = std::make_unique<QWidget>();
        fuori = nuovo(altra.get(), "fuori", QRect(5, 5, 120, 17));
        fuori->setValue(true);
        finestra->show();
        altra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        // The window under test is the active one, so that its controls take the focus.
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        registro.segui(opt[0], [this] { return opt[0]->immagineMostrata(); });
    }
    // Puts the pointer at a point in a control's pixels; the move it makes reaches the widgets under it at once,
    // unless a test drives the poll by hand and must not let the real timer tick meanwhile.
    static void puntatore(QWidget* w, QPoint p, bool consegna = true) {
        QCursor::setPos(w->mapToGlobal(p));
        if (consegna)
            QCoreApplication::processEvents();
    }
    QList<bool> valori() const { return {opt[0]->Value(), opt[1]->Value(), opt[2]->Value()}; }

    std::unique_ptr<QWidget> finestra, altra;
    xpradiobutton* opt[3] = {};
    xpradiobutton* fuori = nullptr;
    RegistroSkin registro;
};

} // namespace

TEST(xpradiobuttonImmaginiTest, EightPicturesOfThirteenByThirteenAllDifferent) {
    xpradiobutton b;
    ASSERT_EQ(b.immagini().celle(), 8);
    EXPECT_EQ(b.immagini().dimensioneCella(), QSize(13, 13));
    EXPECT_EQ(celleDiverse(b.immagini(), 8), 8);
}

TEST_F(xpradiobuttonTest, AClickAnywhereOnTheWindowLeavesOnlyTheClickedOneTrue) {
    QList<QList<bool>> visteAlClick;
    for (xpradiobutton* b : opt)
        QObject::connect(b, &xpradiobutton::Click, [&] { visteAlClick << valori(); });
    opt[0]->setValue(true);

    QTest::mouseClick(opt[2]->p(), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(valori(), (QList<bool>{false, false, true}));
    QTest::mouseClick(opt[1]->lbl(), Qt::LeftButton, {}, QPoint(3, 3)); // the caption clicks too
    EXPECT_EQ(valori(), (QList<bool>{false, true, false}));
    QTest::mouseClick(opt[1], Qt::LeftButton, {}, QPoint(100, 8)); // and the surface
    EXPECT_EQ(valori(), (QList<bool>{false, true, false})) << "clicking the True one leaves it True";
    // The host's handler runs before the values change.
    EXPECT_EQ(visteAlClick, (QList<QList<bool>>{{true, false, false}, {false, false, true}, {false, true, false}}));
    EXPECT_TRUE(fuori->Value()) << "another window's option buttons are not touched";
    controllaBox(opt[1], 4);
    controllaBox(opt[2], 0);
}

// The click clears the buttons of the clicked one's own window only: a hidden frame's too, but none of a dialog, a
// tool window or a top-level widget parented to the window, nor, from a frame, of its MDI child windows.
TEST_F(xpradiobuttonTest, AClickLeavesTheWindowsParentedToItsWindowAlone) {
    auto* nascosta = new QGroupBox(finestra.get());
    nascosta->hide();
    xpradiobutton* inNascosta = nuovo(nascosta, "nascosto", QRect(5, 5, 100, 17));
    auto* dialogo = new QDialog(finestra.get());
    auto* strumento = new QWidget(finestra.get(), Qt::Tool);
    auto* sopra = new QWidget(finestra.get(), Qt::Window);
    QList<xpradiobutton*> altrove;
    for (QWidget* w : {static_cast<QWidget*>(dialogo), strumento, sopra}) {
        altrove << nuovo(w, "altrove", QRect(5, 5, 100, 17));
        w->show();
    }
    for (xpradiobutton* b : altrove + QList<xpradiobutton*>{inNascosta})
        b->setValue(true);
    QTest::mouseClick(opt[0]->p(), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(valori(), (QList<bool>{true, false, false}));
    EXPECT_FALSE(inNascosta->Value()) << "a hidden frame is still part of the window";
    for (xpradiobutton* b : altrove)
        EXPECT_TRUE(b->Value()) << b->window()->metaObject()->className();

    // A frame with MDI children: a click on the frame's own button leaves the children's, and the other way round.
    QMainWindow cornice;
    auto* area = new QMdiArea(&cornice);
    cornice.setCentralWidget(area);
    xpradiobutton* suCornice = nuovo(&cornice, "suCornice", QRect(5, 5, 100, 17));
    auto* contenuto = new QWidget;
    xpradiobutton* inFiglia = nuovo(contenuto, "inFiglia", QRect(5, 5, 100, 17));
    xpradiobutton* altraInFiglia = nuovo(contenuto, "altraInFiglia", QRect(5, 25, 100, 17));
    area->addSubWindow(contenuto);
    cornice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cornice));
    inFiglia->setValue(true);
    QTest::mouseClick(suCornice->p(), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(suCornice->Value());
    EXPECT_TRUE(inFiglia->Value());
    QTest::mouseClick(altraInFiglia->p(), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(inFiglia->Value());
    EXPECT_TRUE(altraInFiglia->Value());
    EXPECT_TRUE(suCornice->Value());
}

TEST_F(xpradiobuttonTest, TheHostSettingValueTouchesNoOtherButton) {
    QStringList cambiate;
    QObject::connect(opt[0], &xpradiobutton::PropertyChanged, [&](const QString& n) { cambiate << n; });
    opt[0]->setValue(true);
    opt[1]->setValue(true);
    EXPECT_EQ(valori(), (QList<bool>{true, true, false})) << "two can be True at once";
    EXPECT_EQ(cambiate, QStringList{"Value"});
    controllaBox(opt[0], 4);
    controllaBox(opt[1], 4);
}

TEST_F(xpradiobuttonTest, DisabledPicturesAndCaptionColour) {
    opt[0]->setForeColor(0x000000FF); // red
    const auto caption = [this] { return opt[0]->lbl()->palette().color(QPalette::Disabled, QPalette::WindowText); };
    QStringList cambiate;
    QObject::connect(opt[0], &xpradiobutton::PropertyChanged, [&](const QString& n) { cambiate << n; });
    for (bool valore : {false, true}) {
        SCOPED_TRACE(valore);
        opt[0]->setValue(valore);
        opt[0]->setEnabled(false);
        controllaBox(opt[0], valore ? 7 : 3);
        EXPECT_EQ(caption(), QColor(161, 161, 146));
        opt[0]->setEnabled(true);
        controllaBox(opt[0], valore ? 4 : 0);
        EXPECT_EQ(caption(), QColor(255, 0, 0)) << "enabled again, the caption takes ForeColor";
    }
    EXPECT_EQ(cambiate, (QStringList{"Value", "Value"})) << "Enabled is not marked changed";

    // Inside a disabled frame the button keeps its own Enabled, and paints the picture for it.
    opt[0]->parentWidget()->setEnabled(false);
    EXPECT_TRUE(opt[0]->Enabled());
    controllaBox(opt[0], 4);
}

// The layout in twips: a 240-twip box at left 0 and the caption at left 480, each centred by integer division;
// a move forwarded from the box reports its corner in the control's scale.
TEST_F(xpradiobuttonTest, TheBoxSitsAtTopSevenInAControlOf255Twips) {
    const struct { int altezzaTwips, topBox; } casi[] = {{255, 7}, {375, 67}, {600, 180}, {210, -15}};
    for (const auto& c : casi) {
        opt[0]->resize(120, Twips::px(c.altezzaTwips));
        EXPECT_EQ(opt[0]->topBox(), c.topBox) << c.altezzaTwips;
        EXPECT_EQ(opt[0]->topCaption(), (c.altezzaTwips - Twips::tw(opt[0]->lbl()->height())) / 2);
        EXPECT_EQ(opt[0]->p()->geometry(), QRect(0, qFloor(c.topBox / 15.0), 16, 16)) << c.altezzaTwips;
        EXPECT_EQ(opt[0]->lbl()->x(), 32);
    }
    opt[0]->resize(120, 21);
    registro.azzera();
    mouseSkin(opt[0]->p(), QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(registro.eventi, QStringList{"MouseMove 0 0,37"}) << "twips after a layout";
    opt[0]->Timer1()->Timer1_Timer(); // the poll measures in pixels, and the events keep them
    registro.azzera();
    mouseSkin(opt[0], QEvent::MouseMove, {30, 4}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(registro.eventi, QStringList{"MouseMove 0 30,4"});
}

TEST_F(xpradiobuttonTest, HoverAndPressShowTheirPicturesAfterTheEvent) {
    opt[0]->setValue(true);
    opt[0]->Timer1()->Timer1_Timer();
    puntatore(opt[0], {5, 5});
    opt[0]->setValue(true); // the pointer's arrival may have shown the hover look already: back to rest
    registro.azzera();
    mouseSkin(opt[0], QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    controllaBox(opt[0], 5);
    mouseSkin(opt[0], QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    controllaBox(opt[0], 6);
    mouseSkin(opt[0], QEvent::MouseMove, {6, 5}, Qt::NoButton, Qt::LeftButton);
    controllaBox(opt[0], 6);
    EXPECT_EQ(registro.eventi, (QStringList{"MouseMove 0 5,5", "MouseDown 2 5,5", "MouseMove 1 6,5"}));
    // The picture each event saw: the pressed one is shown before MouseDown, the others after their event.
    EXPECT_EQ(registro.aspetti, (QList<int>{4, 6, 6}));
}

TEST_F(xpradiobuttonTest, APressReleasedOutsideKeepsThePressedPictureUntilThePointerLeaves) {
    puntatore(opt[0], {6, 6});
    opt[0]->Timer1()->Timer1_Timer(); // the poll measures in pixels, and the events keep them
    registro.azzera();
    mouseSkin(opt[0]->p(), QEvent::MouseButtonPress, {6, 6}, Qt::LeftButton, Qt::LeftButton);
    controllaBox(opt[0], 2);
    mouseSkin(opt[0]->p(), QEvent::MouseButtonRelease, {300, 6}, Qt::LeftButton, Qt::NoButton);
    controllaBox(opt[0], 2);
    EXPECT_FALSE(opt[0]->Value());
    // The poll is driven by hand: a real tick in between would report the leave first.
    puntatore(opt[0], {300, 6}, false);
    opt[0]->Timer1()->Timer1_Timer();
    EXPECT_EQ(registro.eventi, (QStringList{"MouseDown 1 6,6", "MouseUp 1 300,6", "MouseOut"}));
    EXPECT_EQ(registro.aspetti.last(), 2) << "MouseOut first, then the normal picture";
    controllaBox(opt[0], 0);
}

TEST(xpradiobuttonHoverTest, ThePollRunsFromCreationAndReportsAPointerElsewhereOnItsFirstTick) {
    QWidget w;
    w.setGeometry(100, 100, 200, 60);
    w.show();
    QCursor::setPos(w.mapToGlobal(QPoint(150, 40)));
    auto* b = nuovo(&w, "opt", QRect(5, 5, 100, 17));
    EXPECT_TRUE(b->Timer1()->attiva());
    int uscite = 0;
    QObject::connect(b, &xpradiobutton::MouseOut, [&] { ++uscite; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return uscite > 0; }, 500));
    EXPECT_FALSE(b->Timer1()->attiva());
    EXPECT_EQ(b->scala(), 1) << "the poll set the scale to pixels";
}

TEST_F(xpradiobuttonTest, SpaceChoosesTheFocusedButtonAndAssistiveToolsReadItsState) {
    opt[1]->setValue(true);
    opt[0]->setFocus();
    QTest::keyPress(opt[0], Qt::Key_Space);
    controllaBox(opt[0], 2);
    QTest::keyRelease(opt[0], Qt::Key_Space);
    EXPECT_EQ(valori(), (QList<bool>{true, false, false}));
    EXPECT_EQ(registro.eventi, (QStringList{"KeyUp 32", "Click"}));
    controllaBox(opt[0], 4);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(opt[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Scelta 0"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_TRUE(a->state().checked);
    EXPECT_TRUE(a->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(opt[1])->state().checked);
    opt[2]->setNomeAccessibile(QStringLiteral("Somma Matematica"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(opt[2])->text(QAccessible::Name),
              QStringLiteral("Somma Matematica"));

    // Alt and the caption's letter choose it as well.
    opt[2]->setCaption(QStringLiteral("&Terza"));
    QApplication::setActiveWindow(finestra.get());
    QTest::keyClick(opt[0], Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(valori(), (QList<bool>{false, false, true}));
}

// The focus mark runs round the caption inside the control, or along the control's edges when the caption lies
// outside it (a box-only button), over the box and the caption.
TEST_F(xpradiobuttonTest, AFocusedButtonShowsTheFocusMark) {
    auto nero = [](const QImage& img, QPoint p) { return img.pixelColor(p) == QColor(0, 0, 0); };
    opt[1]->setFocus(Qt::TabFocusReason); // the active window gave the first button the focus
    QCoreApplication::processEvents();
    const QImage senza = opt[0]->grab().toImage();
    opt[0]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QRect r = opt[0]->rettangoloFuoco();
    EXPECT_EQ(r, opt[0]->lbl()->geometry().adjusted(-1, -1, 1, 1));
    const QImage con = opt[0]->grab().toImage();
    EXPECT_TRUE(nero(con, r.topLeft()));
    EXPECT_TRUE(nero(con, r.bottomRight()) || nero(con, r.bottomRight() - QPoint(1, 0)));
    EXPECT_FALSE(nero(senza, r.topLeft()));

    opt[0]->resize(17, 17); // box only: the caption falls outside
    QCoreApplication::processEvents();
    EXPECT_EQ(opt[0]->rettangoloFuoco(), QRect(0, 0, 17, 17));
    const QImage box = opt[0]->grab().toImage();
    EXPECT_TRUE(nero(box, QPoint(16, 16)));
    opt[0]->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(nero(opt[0]->grab().toImage(), QPoint(16, 16)));
}

TEST(xpradiobuttonProprietaTest, NewButtonStoresNothingAndTheSixRoundTripInOrder) {
    QWidget host;
    auto* b = nuovo(&host, "optNuovo", QRect(0, 0, 100, 17));
    EXPECT_EQ(b->Caption(), QStringLiteral("optNuovo"));
    EXPECT_EQ(b->BackColor(), 0x8000000Fu);
    PropertyBag bag;
    b->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << bag.toJson().toStdString();

    QFont f = host.font();
    f.setItalic(true);
    b->setFont(f);
    b->setValue(true);
    b->setCaption("Distanza Ciclometrica");
    b->setEnabled(false);
    b->setBackColor(0x00FFFFFF);
    b->setForeColor(0x00800000);
    b->WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"Font", "Value", "Caption", "Enabled", "BackColor", "ForeColor"}));
    EXPECT_EQ(bag.ReadProperty("Value").typeId(), QMetaType::Bool);

    bool ok = false;
    const PropertyBag letta = PropertyBag::fromJson(bag.toJson(), &ok);
    ASSERT_TRUE(ok);
    auto* c = new xpradiobutton(&host);
    c->setObjectName("optNuovo");
    QStringList cambiate;
    QObject::connect(c, &xpradiobutton::PropertyChanged, [&](const QString& n) { cambiate << n; });
    c->ReadProperties(letta);
    EXPECT_EQ(cambiate, (QStringList{"Value", "Caption", "Font", "BackColor", "ForeColor"}))
        << "read in order, Enabled unmarked";
    EXPECT_TRUE(c->Value());
    EXPECT_EQ(c->Caption(), QStringLiteral("Distanza Ciclometrica"));
    EXPECT_FALSE(c->Enabled());
    EXPECT_TRUE(c->font().italic());
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(c->ForeColor(), 0x00800000u);
    EXPECT_EQ(c->immagineMostrata(), 7);

    c->ReadProperties(PropertyBag());
    EXPECT_FALSE(c->Value());
    EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(c->Caption(), QStringLiteral("optNuovo"));
    EXPECT_EQ(c->BackColor(), 0x8000000Fu);
}

TEST(xpradiobuttonDispatchTest, PropertiesByIdentityAndEventsByIndex) {
    QWidget host;
    auto* b = nuovo(&host, "opt", QRect(0, 0, 100, 17));
    EXPECT_TRUE(b->LetDispId(0x68030002, true));
    EXPECT_TRUE(b->Value());
    // A value of another kind is refused and changes nothing, rather than being converted.
    for (const QVariant& sbagliato : {QVariant(QStringLiteral("abc")), QVariant(0), QVariant::fromValue(nullptr)}) {
        b->setValue(false);
        EXPECT_FALSE(b->LetDispId(0x68030002, sbagliato)) << sbagliato.toString().toStdString();
        EXPECT_FALSE(b->Value());
    }
    EXPECT_FALSE(b->LetDispId(0x68030000, QStringLiteral("red")));
    EXPECT_EQ(b->BackColor(), 0x8000000Fu);
    b->setValue(true);
    EXPECT_TRUE(b->LetDispId(0x68030000, 0x00FFFFFF));
    EXPECT_EQ(b->BackColor(), 0x00FFFFFFu);
    QFont f = host.font();
    f.setBold(true);
    EXPECT_TRUE(b->LetDispId(0x68030001, f));
    EXPECT_TRUE(b->font().bold());
    EXPECT_TRUE(b->LetDispId(-518, QStringLiteral("Somma")));
    EXPECT_EQ(b->GetDispId(-518), QVariant(QStringLiteral("Somma")));
    EXPECT_TRUE(b->LetDispId(-513, 255));
    EXPECT_EQ(b->ForeColor(), 255u);
    EXPECT_TRUE(b->LetDispId(-514, false));
    EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(b->LetDispId(-501, 0)) << "the standard BackColor identity is the check box's";
    EXPECT_FALSE(b->GetDispId(0x68030003).isValid());

    EXPECT_TRUE(eventiMancanti(b).isEmpty()) << eventiMancanti(b).join(",").toStdString();
    QStringList indici;
    for (const VoceEvento& v : b->tabellaEventi())
        indici << QStringLiteral("%1 %2").arg(v.indice).arg(QLatin1String(v.evento));
    EXPECT_EQ(indici, (QStringList{"9 Click", "10 KeyDown", "11 KeyPress", "12 KeyUp", "13 MouseOut", "14 MouseDown",
                                   "15 MouseMove", "16 MouseUp"}));
}
