// Push button: looks by state, enabled, hover, press and leave, its events, access keys, persistence.
#include "skin/xpcmdbutton.h"
#include "platform/core/PropertyBag.h"
#include "platform/finestre/NumberCell.h"
#include "tests/support/StampaQt.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The events a button raised, each with the cell its face showed at that moment.
struct Registro {
    QStringList eventi;
    QList<int> celleAllEvento;

    void segui(xpcmdbutton* b) {
        auto nota = [this, b](const QString& e) {
            eventi << e;
            celleAllEvento << b->cellaDipinta();
        };
        QObject::connect(b, &xpcmdbutton::Click, [nota] { nota("Click"); });
        QObject::connect(b, &xpcmdbutton::KeyDown,
                         [nota](qint16 k, qint16) { nota(QStringLiteral("KeyDown %1").arg(k)); });
        QObject::connect(b, &xpcmdbutton::KeyPress, [nota](qint16 k) { nota(QStringLiteral("KeyPress %1").arg(k)); });
        QObject::connect(b, &xpcmdbutton::KeyUp, [nota](qint16 k, qint16) { nota(QStringLiteral("KeyUp %1").arg(k)); });
        QObject::connect(b, &xpcmdbutton::MouseOut, [nota] { nota("MouseOut"); });
        QObject::connect(b, &xpcmdbutton::MouseDown, [nota](qint16 bt, qint16, float x, float y) {
            nota(QStringLiteral("MouseDown %1 %2,%3").arg(bt).arg(x).arg(y));
        });
        QObject::connect(b, &xpcmdbutton::MouseMove, [nota](qint16 bt, qint16, float x, float y) {
            nota(QStringLiteral("MouseMove %1 %2,%3").arg(bt).arg(x).arg(y));
        });
        QObject::connect(b, &xpcmdbutton::MouseUp,
                         [nota](qint16 bt, qint16, float, float) { nota(QStringLiteral("MouseUp %1").arg(bt)); });
    }
    void azzera() {
        eventi.clear();
        celleAllEvento.clear();
    }
};

void mouse(QWidget* w, QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
    QMouseEvent e(t, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class xpcmdbuttonTest : public ::testing::Test {
protected:
    void SetUp() override {
        finestra = std::make_unique<QWidget>();
        finestra->resize(200, 100);
        b = new xpcmdbutton(finestra.get());
        b->setObjectName("btnProva");
        b->InitProperties();
        b->setGeometry(10, 10, 89, 25);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        registro.segui(b);
    }
    // Puts the pointer at a point in the button's pixels; the move it makes reaches the widgets under it at once,
    // unless a test drives the poll by hand and must not let the real timer tick meanwhile.
    void puntatore(QPoint p, bool consegna = true) {
        QCursor::setPos(b->mapToGlobal(p));
        if (consegna)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> finestra;
    xpcmdbutton* b = nullptr;
    Registro registro;
};

// The face matches cell `cella` where the strip is copied 1:1 (the four corners) and in the middle piece. The
// rounded-off pixels of the corners let the window show through, so only opaque ones are compared.
void controllaFaccia(xpcmdbutton* b, int cella) {
    const QImage faccia = b->grab().toImage();
    const QImage src = b->pc().GraphicCell(cella).toImage();
    const int W = b->width(), H = b->height();
    auto uguale = [&](int fx, int fy, int sx, int sy) {
        if (src.pixelColor(sx, sy).alpha() == 255) {
            EXPECT_EQ(faccia.pixelColor(fx, fy), src.pixelColor(sx, sy))
                << "face " << fx << "," << fy << " cell " << cella << " " << sx << "," << sy;
        }
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            uguale(x, y, x, y);
            uguale(W - 3 + x, y, 15 + x, y);
            uguale(W - 3 + x, H - 3 + y, 15 + x, 18 + y);
            uguale(x, H - 3 + y, x, 18 + y);
        }
    // The middle of the face stretches the cell's middle: its first row is the cell's row 3.
    uguale(4, 3, 3, 3);
}

} // namespace

TEST(xpcmdbuttonStrisciaTest, FiveCellsOfEighteenByTwentyOneEachDifferent) {
    xpcmdbutton b;
    EXPECT_EQ(b.pc().immagine().size(), QSize(90, 21));
    ASSERT_EQ(b.pc().celle(), 5);
    EXPECT_EQ(b.pc().dimensioneCella(), QSize(18, 21));
    // The inner corner of each cell tells the looks apart.
    QSet<QRgb> angoli;
    for (int i = 0; i < 5; ++i)
        angoli.insert(b.pc().GraphicCell(i).toImage().pixel(2, 2));
    EXPECT_EQ(angoli.size(), 5);
    EXPECT_TRUE(b.pc().GraphicCell(5).isNull());
}

TEST_F(xpcmdbuttonTest, RestingLookFollowsStateAndEnabled) {
    struct Caso {
        qint32 state;
        bool enabled;
        int cella;
        int riposo;
    };
    // In order: each line starts from where the one before left the button.
    const Caso casi[] = {
        {0, true, 0, 0},  {1, true, 4, 4},  {2, true, 4, 4}, // 2 keeps the resting look
        {1, false, 2, 4}, {0, false, 2, 0},                  // disabled shows cell 2 whatever the state
        {7, true, 0, 0},  {1, true, 4, 4},  {-1, true, 4, 4},
    };
    for (const Caso& c : casi) {
        b->setState(c.state);
        b->setEnabled(c.enabled);
        SCOPED_TRACE(testing::Message() << "State " << c.state << " enabled " << c.enabled);
        EXPECT_EQ(b->cellaDipinta(), c.cella);
        EXPECT_EQ(b->riposo(), c.riposo);
        controllaFaccia(b, c.cella);
    }
}

TEST_F(xpcmdbuttonTest, CaptionIsBlackEnabledAndGreyDisabledWhateverTheHostColours) {
    QPalette p = finestra->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    finestra->setPalette(p);
    EXPECT_EQ(b->lbl()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    b->setEnabled(false);
    EXPECT_EQ(b->lbl()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(161, 161, 146));
    b->setEnabled(true);
    EXPECT_EQ(b->lbl()->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(xpcmdbuttonTest, HoverPressAndReleaseRaiseTheEventBeforeTheFaceChanges) {
    b->setState(1);
    registro.azzera();
    mouse(b, QEvent::MouseMove, {20, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Hover);
    controllaFaccia(b, xpcmdbutton::Hover);
    mouse(b, QEvent::MouseButtonPress, {20, 5}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Premuto) << "any button shows the pressed look";
    mouse(b, QEvent::MouseMove, {21, 5}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Hover) << "moving with the right button held is hover";
    mouse(b, QEvent::MouseButtonRelease, {21, 5}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Stato1);
    mouse(b, QEvent::MouseButtonPress, {21, 5}, Qt::LeftButton, Qt::LeftButton);
    mouse(b, QEvent::MouseMove, {22, 6}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Premuto);
    mouse(b, QEvent::MouseButtonRelease, {22, 6}, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(registro.eventi, (QStringList{"MouseMove 0 20,5", "MouseDown 2 20,5", "MouseMove 2 21,5", "MouseUp 2",
                                            "MouseDown 1 21,5", "MouseMove 1 22,6", "MouseUp 1", "Click"}));
    // The face each event saw: the look before the event's own repaint.
    EXPECT_EQ(registro.celleAllEvento, (QList<int>{4, 3, 1, 3, 4, 1, 1, 4}));
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Stato1);
}

TEST_F(xpcmdbuttonTest, ReleaseOutsideRaisesNoClick) {
    mouse(b, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    mouse(b, QEvent::MouseButtonRelease, {200, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(registro.eventi.contains("Click"));
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);
}

TEST_F(xpcmdbuttonTest, ADoubleClickIsOneClickAndItsSecondPressRaisesNoMouseDown) {
    // A real double click through the window: Qt gives the second press as a double-click event.
    const QPoint naturale = b->lbl()->geometry().center() + QPoint(0, 1);
    const struct {
        const char* dove;
        QPoint punto; // in the button
        Qt::MouseButton pulsante;
        QStringList attesi;
    } casi[] = {
        {"face", {6, 5}, Qt::LeftButton, {"MouseDown 1 6,5", "MouseUp 1", "Click", "MouseUp 1"}},
        {"face", {6, 5}, Qt::RightButton, {"MouseDown 2 6,5", "MouseUp 2", "MouseUp 2"}},
        {"caption",
         naturale,
         Qt::LeftButton,
         {QStringLiteral("MouseDown 1 %1,%2").arg(naturale.x() - b->lbl()->x()).arg(naturale.y() - b->lbl()->y()),
          "MouseUp 1", "Click", "MouseUp 1"}},
    };
    for (const auto& c : casi) {
        // The pointer stands where the clicks are, so that a poll tick on a busy machine finds it inside.
        puntatore(c.punto);
        registro.azzera();
        QTest::mouseDClick(finestra->windowHandle(), c.pulsante, {}, b->mapTo(finestra.get(), c.punto));
        EXPECT_EQ(registro.eventi.filter(QRegularExpression("^(?!MouseMove)")), c.attesi)
            << c.dove << " " << registro.eventi.join(" | ").toStdString();
        EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale) << c.dove;
    }
}

TEST_F(xpcmdbuttonTest, TheCaptionForwardsItsEventsToTheButton) {
    QLabel* l = b->lbl();
    mouse(l, QEvent::MouseMove, {40, 40}, Qt::NoButton, Qt::NoButton);
    // A move over the caption reaches the button at the label's corner, which passes the inside test.
    const QString angolo =
        QStringLiteral("MouseMove 0 %1,%2").arg((b->width() - l->width()) / 2.0).arg((b->height() - l->height()) / 2.0);
    mouse(l, QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton, Qt::LeftButton);
    mouse(l, QEvent::MouseButtonRelease, {3, 4}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(registro.eventi, (QStringList{angolo, "MouseDown 1 3,4", "MouseUp 1", "Click"}));
    EXPECT_TRUE(b->Timer1()->attiva());
}

TEST_F(xpcmdbuttonTest, ADisabledButtonTakesNoMouseInputNotEvenThroughItsCaption) {
    b->setEnabled(false);
    for (QWidget* dove : {static_cast<QWidget*>(b), static_cast<QWidget*>(b->lbl())}) {
        mouse(dove, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
        mouse(dove, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
        mouse(dove, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_TRUE(registro.eventi.isEmpty()) << registro.eventi.join("|").toStdString();
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Disabilitato);
}

TEST_F(xpcmdbuttonTest, MouseOutOnceWhenThePollFindsThePointerPastTheEdge) {
    b->setState(1);
    puntatore({30, 10});
    mouse(b, QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(b->Timer1()->attiva());
    registro.azzera();

    // The poll is driven by hand: the real timer gets no chance to tick in between.
    puntatore({b->width(), b->height()}, false); // the column and row just past the last pixel are inside
    b->Timer1()->Timer1_Timer();
    EXPECT_TRUE(registro.eventi.isEmpty());
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Hover);

    puntatore({b->width() + 1, 10}, false);
    b->Timer1()->Timer1_Timer();
    EXPECT_EQ(registro.eventi, QStringList{"MouseOut"});
    EXPECT_EQ(registro.celleAllEvento, QList<int>{xpcmdbutton::Hover});
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Stato1);
    EXPECT_FALSE(b->Timer1()->attiva()) << "the poll stops until the next move";
    QTest::qWait(40);
    EXPECT_EQ(registro.eventi, QStringList{"MouseOut"});
}

TEST_F(xpcmdbuttonTest, TheRealTimerReportsTheLeaveWithinAFewTicks) {
    puntatore({30, 10});
    mouse(b, QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
    QTest::qWait(40);
    EXPECT_TRUE(registro.eventi.filter("MouseOut").isEmpty());
    puntatore({-5, 10});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->Timer1()->attiva(); }, 500));
    EXPECT_EQ(registro.eventi.filter("MouseOut").size(), 1);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);
}

TEST_F(xpcmdbuttonTest, AMoveOutsideTheFaceStartsThePollButRaisesNothing) {
    puntatore({-3, 5});
    mouse(b, QEvent::MouseMove, {-3, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(registro.eventi.isEmpty());
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);
    EXPECT_TRUE(b->Timer1()->attiva());
}

TEST_F(xpcmdbuttonTest, SpaceClicksOnItsReleaseAndNoOtherKeyClicks) {
    b->setFocus();
    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Premuto) << "the pressed look while Space is held";
    EXPECT_EQ(registro.eventi, (QStringList{"KeyDown 32", "KeyPress 32"}));
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_EQ(registro.eventi, (QStringList{"KeyDown 32", "KeyPress 32", "KeyUp 32", "Click"}));
    EXPECT_EQ(registro.celleAllEvento.last(), xpcmdbutton::Normale) << "the face rests again before the click";

    registro.azzera();
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Escape);
    QTest::keyClick(b, 'a');
    QTest::keyClick(b, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(b, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(registro.eventi.filter("Click"), QStringList{});
    EXPECT_EQ(registro.eventi.mid(0, 9),
              (QStringList{"KeyDown 13", "KeyPress 13", "KeyUp 13", "KeyDown 27", "KeyPress 27", "KeyUp 27",
                           "KeyDown 65", "KeyPress 97", "KeyUp 65"}));
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);
}

// Space held down: X repeats it as releases and presses at one instant; the button stays pressed and clicks once,
// when the key really goes up. A Space that the focus leaves behind, or a disabled button, clicks nothing.
TEST_F(xpcmdbuttonTest, AHeldSpaceClicksOnceAndASpaceGivenUpClicksNever) {
    b->setFocus();
    auto tasto = [this](QEvent::Type t, quint64 istante, bool marcato = false) {
        QKeyEvent e(t, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), marcato);
        e.setTimestamp(istante);
        QApplication::sendEvent(b, &e);
    };
    tasto(QEvent::KeyPress, 1000);
    tasto(QEvent::KeyRelease, 1500);
    tasto(QEvent::KeyPress, 1500);
    tasto(QEvent::KeyRelease, 1540, true);
    tasto(QEvent::KeyPress, 1540, true);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Premuto);
    // The pointer passing over the face while the key is held keeps the pressed look.
    mouse(b, QEvent::MouseMove, QPointF(20, 10), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Premuto);
    tasto(QEvent::KeyRelease, 1580);
    EXPECT_TRUE(QTest::qWaitFor([&] { return registro.eventi.contains("Click"); }, 500));
    EXPECT_EQ(registro.eventi.filter("Click").size(), 1);
    EXPECT_EQ(registro.eventi.filter("KeyUp").size(), 1);
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);

    auto* altro = new QLineEdit(finestra.get());
    altro->show();
    registro.azzera();
    b->setFocus();
    QTest::keyPress(b, Qt::Key_Space);
    altro->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(b->cellaDipinta(), xpcmdbutton::Premuto);
    QTest::keyRelease(altro, Qt::Key_Space);
    EXPECT_EQ(registro.eventi.filter("Click"), QStringList{});

    b->setFocus();
    b->setEnabled(false);
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(registro.eventi.filter("Click"), QStringList{});
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Disabilitato);
}

// A focused button shows the dotted focus mark four pixels inside its face, in the caption's colour, and assistive
// tools read it as focused; name and role stay.
TEST_F(xpcmdbuttonTest, AFocusedButtonShowsTheFocusMarkAndReadsAsFocused) {
    b->setCaption("&Salva");
    b->clearFocus();
    const QRect r = b->rettangoloFuoco();
    ASSERT_EQ(r, QRect(4, 4, 81, 17));
    const auto punti = [&](const QImage& img) {
        int neri = 0, altri = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            (img.pixelColor(x, r.top()) == xpcmdbutton::ColoreCaption ? neri : altri)++;
        return std::pair{neri, altri};
    };
    const QImage senza = b->grab().toImage();
    EXPECT_EQ(punti(senza).first, 0);

    b->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().focused);
    EXPECT_TRUE(a->state().focusable);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Salva"));

    const QImage con = b->grab().toImage();
    // One pixel on, one off, along the whole top side; the face outside the mark is untouched.
    EXPECT_EQ(punti(con).first, (r.width() + 1) / 2);
    for (int x = r.left() + 1; x <= r.right(); x += 2)
        EXPECT_EQ(con.pixelColor(x, r.top()), senza.pixelColor(x, r.top())) << x;
    EXPECT_EQ(con.pixelColor(r.left(), r.bottom()), xpcmdbutton::ColoreCaption);
    EXPECT_EQ(con.pixelColor(r.right(), r.top() + 2), xpcmdbutton::ColoreCaption);
    EXPECT_EQ(con.pixelColor(2, 2), senza.pixelColor(2, 2));
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale) << "the mark is no look of its own";

    b->clearFocus();
    EXPECT_FALSE(a->state().focused);
    EXPECT_EQ(b->grab().toImage(), senza);
}

TEST_F(xpcmdbuttonTest, AHeldKeyRepeatsItsKeyDownAndGoesUpOnce) {
    b->setFocus();
    auto tasto = [this](QEvent::Type t, int k, quint64 istante, bool marcato = false) {
        QKeyEvent e(t, k, Qt::NoModifier, QString(QChar(k).toLower()), marcato);
        e.setTimestamp(istante);
        QApplication::sendEvent(b, &e);
    };
    // What X delivers for a held A: each repeat is a release and a press at one instant, marked as repeats
    // only when Qt caught the pair in time. Then B is tapped.
    tasto(QEvent::KeyPress, Qt::Key_A, 1000);
    tasto(QEvent::KeyRelease, Qt::Key_A, 1500);
    tasto(QEvent::KeyPress, Qt::Key_A, 1500);
    tasto(QEvent::KeyRelease, Qt::Key_A, 1540, true);
    tasto(QEvent::KeyPress, Qt::Key_A, 1540, true);
    tasto(QEvent::KeyRelease, Qt::Key_A, 1580);
    tasto(QEvent::KeyPress, Qt::Key_B, 1580);
    const QStringList battute{"KeyDown 65",  "KeyPress 97", "KeyDown 65", "KeyPress 97", "KeyDown 65",
                              "KeyPress 97", "KeyUp 65",    "KeyDown 66", "KeyPress 98"};
    EXPECT_EQ(registro.eventi, battute) << "A goes up once, before B goes down";
    tasto(QEvent::KeyRelease, Qt::Key_B, 1650);
    EXPECT_EQ(registro.eventi, battute) << "held back for a moment, in case a repeat follows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return registro.eventi.size() > battute.size(); }, 500));
    EXPECT_EQ(registro.eventi.mid(battute.size()), QStringList{"KeyUp 66"});

    // A release that the focus leaves behind goes up at once.
    registro.azzera();
    tasto(QEvent::KeyPress, Qt::Key_C, 2000);
    tasto(QEvent::KeyRelease, Qt::Key_C, 2100);
    auto* altro = new QLineEdit(finestra.get());
    altro->show();
    altro->setFocus();
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(b, &uscita);
    EXPECT_EQ(registro.eventi, (QStringList{"KeyDown 67", "KeyPress 99", "KeyUp 67"}));
    QTest::qWait(2 * TastoTenuto::Attesa);
    EXPECT_EQ(registro.eventi.size(), 3);
}

TEST_F(xpcmdbuttonTest, CaptionIsCentredAgainWhenItChanges) {
    for (const QString& c : {QStringLiteral("&Interrompi"), QStringLiteral("Ok"), QStringLiteral("I&n gioco")}) {
        b->setCaption(c);
        const QLabel* l = b->lbl();
        EXPECT_EQ(l->x(), (b->width() - l->width()) / 2) << c.toStdString();
        EXPECT_EQ(l->y(), (b->height() - l->height()) / 2) << c.toStdString();
    }
    const int corta = (b->setCaption("Ok"), b->lbl()->width());
    b->setCaption("Una didascalia lunga");
    EXPECT_GT(b->lbl()->width(), corta);
    EXPECT_EQ(b->accessibleName(), QStringLiteral("Una didascalia lunga"));
}

TEST_F(xpcmdbuttonTest, AccessibleAsAPushButtonNamedByItsCaption) {
    b->setCaption("E&sci");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Esci"));
    EXPECT_EQ(a->childCount(), 0);
    ASSERT_NE(a->actionInterface(), nullptr);
    // The click may open a question box: the tool that pressed has its answer first.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(registro.eventi.filter("Click").size(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(registro.eventi.filter("Click").size(), 1);
}

// Access keys: Alt with the caption's letter clicks the button of the focused window, before any menu of the
// window sees the key.
class TastiAccessoTest : public ::testing::Test {
protected:
    void SetUp() override {
        mw = std::make_unique<QMainWindow>();
        statistica = mw->menuBar()->addAction("&Statistica");
        QObject::connect(statistica, &QAction::triggered, [this] { ++menu; });
        auto* centro = new QWidget;
        auto* l = new QVBoxLayout(centro);
        cella = new NumberCell;
        cella->setMask("##");
        l->addWidget(cella);
        salva = new xpcmdbutton;
        salva->setObjectName("btnSalva");
        esci = new xpcmdbutton;
        esci->setObjectName("btnEsci");
        l->addWidget(salva);
        l->addWidget(esci);
        mw->setCentralWidget(centro);
        salva->setCaption("&Salva");
        esci->setCaption("&Esci");
        QObject::connect(salva, &xpcmdbutton::Click, [this] { ++clickSalva; });
        QObject::connect(esci, &xpcmdbutton::Click, [this] { ++clickEsci; });
        mw->show();
        QApplication::setActiveWindow(mw.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mw.get()));
        cella->setFocus();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<QMainWindow> mw;
    QAction* statistica = nullptr;
    NumberCell* cella = nullptr;
    xpcmdbutton *salva = nullptr, *esci = nullptr;
    int menu = 0, clickSalva = 0, clickEsci = 0;
};

TEST_F(TastiAccessoTest, AltLetterClicksTheButtonAndNotTheMenu) {
    QTest::keyClick(cella, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clickSalva, 1);
    EXPECT_EQ(menu, 0);
    EXPECT_TRUE(salva->hasFocus()) << "the focus moves to the button, as a click would move it";
    QTest::keyClick(salva, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(clickEsci, 1);
    QTest::keyClick(esci, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(clickSalva + clickEsci, 2) << "a letter no caption marks does nothing";
}

TEST_F(TastiAccessoTest, ADisabledButtonLeavesTheKeyToTheMenu) {
    salva->setEnabled(false);
    QTest::keyClick(cella, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clickSalva, 0);
    EXPECT_EQ(menu, 1);
}

TEST_F(TastiAccessoTest, TwoButtonsWithOneKeyShareTheFocusAndNeitherClicks) {
    esci->setCaption("E&sci");
    QTest::keyClick(cella, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(salva->hasFocus());
    QTest::keyClick(salva, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(esci->hasFocus());
    EXPECT_EQ(clickSalva + clickEsci + menu, 0);
}

TEST_F(TastiAccessoTest, ACellThatRefusesItsValueStopsTheAccessKeyAndTheClick) {
    QObject::connect(cella, &NumberCell::Validate, [this](bool& cancel) { cancel = cella->Text() != "5"; });
    QTest::keyClicks(cella, "99");
    QTest::keyClick(cella, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clickSalva, 0);
    QTest::qWait(10);
    EXPECT_TRUE(cella->hasFocus());

    QTest::mouseClick(salva, Qt::LeftButton);
    EXPECT_EQ(clickSalva, 0) << "the press that tried to take the focus is dropped";
    QTest::qWait(10);
    EXPECT_TRUE(cella->hasFocus());

    cella->setText("5");
    QTest::mouseClick(salva, Qt::LeftButton);
    EXPECT_EQ(clickSalva, 1);
}

TEST(xpcmdbuttonCaptionTest, AccessKeyOfACaption) {
    const struct {
        const char* caption;
        QChar tasto;
        const char* semplice;
    } casi[] = {{"&Salva", 's', "Salva"},     {"E&sci", 's', "Esci"},      {"Stampa", QChar(), "Stampa"},
                {"A && B", QChar(), "A & B"}, {"&&x &Yes", 'y', "&x Yes"}, {"fine&", QChar(), "fine&"}};
    for (const auto& c : casi) {
        EXPECT_EQ(TastiAccesso::tastoDi(c.caption), c.tasto) << c.caption;
        EXPECT_EQ(ControlloSkin::testoSemplice(c.caption), QString::fromLatin1(c.semplice)) << c.caption;
    }
}

TEST(xpcmdbuttonProprietaTest, NewButtonStoresNothingAndMissingKeysReadAsDefaults) {
    QWidget host;
    auto* b = new xpcmdbutton(&host);
    b->setObjectName("btnNuovo");
    b->InitProperties();
    EXPECT_EQ(b->Caption(), QStringLiteral("btnNuovo"));
    PropertyBag bag;
    host.setEnabled(false); // the container's state is not the button's own
    b->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << bag.toJson().toStdString();
    host.setEnabled(true);

    b->setState(1);
    b->setEnabled(false);
    b->setCaption("x");
    b->ReadProperties(PropertyBag());
    EXPECT_EQ(b->State(), 0);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->Caption(), QStringLiteral("btnNuovo"));
    EXPECT_EQ(b->font(), host.font());
}

TEST(xpcmdbuttonProprietaTest, StoredValuesRoundTripThroughJsonInOrder) {
    QWidget host;
    auto* b = new xpcmdbutton(&host);
    b->setObjectName("btnStampa");
    b->InitProperties();
    QFont f = host.font();
    f.setBold(true);
    f.setPointSize(14);
    b->setFont(f);
    b->setCaption("Stampa");
    b->setEnabled(false);
    b->setState(1);
    PropertyBag bag;
    b->WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"State", "Enabled", "Caption", "Font"}));

    bool ok = false;
    const PropertyBag letta = PropertyBag::fromJson(bag.toJson(), &ok);
    ASSERT_TRUE(ok);
    auto* c = new xpcmdbutton(&host);
    c->setObjectName("btnStampa");
    c->ReadProperties(letta);
    EXPECT_EQ(c->State(), 1);
    EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(c->Caption(), QStringLiteral("Stampa"));
    EXPECT_TRUE(c->font().bold());
    EXPECT_EQ(c->font().pointSize(), 14);
    EXPECT_EQ(c->cellaDipinta(), xpcmdbutton::Disabilitato);
    c->setEnabled(true);
    EXPECT_EQ(c->cellaDipinta(), xpcmdbutton::Stato1) << "the stored State 1 rests in cell 4";
}

TEST(xpcmdbuttonProprietaTest, InsideADisabledContainerTheButtonKeepsReadingAndShowingItsOwnFlag) {
    QWidget host;
    auto* b = new xpcmdbutton(&host);
    b->setObjectName("btnStop");
    b->InitProperties();
    QStringList cambiate;
    QObject::connect(b, &xpcmdbutton::PropertyChanged, [&](const QString& n) { cambiate << n; });
    auto coloreCaption = [b] { return b->lbl()->palette().color(QPalette::Disabled, QPalette::WindowText); };

    host.setEnabled(false);
    EXPECT_TRUE(cambiate.isEmpty()) << "the container's state is not the button's property";
    EXPECT_TRUE(b->property("Enabled").toBool());
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);
    EXPECT_EQ(coloreCaption(), QColor(0, 0, 0));

    // Set while the container is disabled: the button's effective state does not change, its own flag does.
    b->setProperty("Enabled", false);
    EXPECT_EQ(cambiate, QStringList{"Enabled"});
    EXPECT_FALSE(b->property("Enabled").toBool());
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Disabilitato);
    EXPECT_EQ(coloreCaption(), QColor(161, 161, 146));

    host.setEnabled(true);
    EXPECT_FALSE(b->isEnabled()) << "the button stays disabled by its own flag";
    EXPECT_EQ(cambiate, QStringList{"Enabled"});
    b->setEnabled(true);
    b->setEnabled(true); // a set marks the property changed even when the value stays
    EXPECT_EQ(cambiate, (QStringList{"Enabled", "Enabled", "Enabled"}));
    EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Normale);
    EXPECT_TRUE(b->isEnabled());
}

TEST(xpcmdbuttonProprietaTest, SettingAPropertyMarksItChanged) {
    xpcmdbutton b;
    QStringList cambiate;
    QObject::connect(&b, &xpcmdbutton::PropertyChanged, [&](const QString& n) { cambiate << n; });
    b.setState(1);
    b.setEnabled(false);
    b.setCaption("A");
    QFont f = b.font();
    f.setItalic(true);
    b.setFont(f);
    EXPECT_EQ(cambiate, (QStringList{"State", "Enabled", "Caption", "Font"}));
}

namespace {

// The face as painted whole, the way a face of any size reads: the nine pieces of the cell into one picture, each
// replacing what lay there.
QImage facciaIntera(const xpcmdbutton& b, int cella, QSize dimensione) {
    const int W = dimensione.width(), H = dimensione.height(), W3 = W - 3, H3 = H - 3, W6 = W - 6, H6 = H - 6;
    const std::pair<QRect, QRect> pezzi[9] = {
        {{0, 0, 3, 3}, {0, 0, 3, 3}},   {{W3, 0, 3, 3}, {15, 0, 3, 3}},   {{W3, H3, 3, 3}, {15, 18, 3, 3}},
        {{0, H3, 3, 3}, {0, 18, 3, 3}}, {{3, 0, W6, 3}, {3, 0, 12, 3}},   {{W3, 3, 3, H6}, {15, 3, 3, 15}},
        {{0, 3, 3, H6}, {0, 3, 3, 15}}, {{3, H3, W6, 3}, {3, 18, 12, 3}}, {{3, 3, W6, H6}, {3, 3, 12, 15}},
    };
    QImage img(dimensione, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [dest, src] : pezzi)
        if (dest.width() > 0 && dest.height() > 0)
            p.drawPixmap(dest, b.pc().GraphicCell(cella), src);
    return img;
}

// What the button itself paints in `parte` of its face (no caption, no background).
QImage dipinto(xpcmdbutton* b, const QRect& parte) {
    QImage img(parte.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    b->render(&img, QPoint(), QRegion(parte), {});
    return img;
}

// Where two pictures of one size first differ, as "x,y: colour against colour"; empty where they are the same.
std::string primaDifferenza(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32), pb = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x)
            if (pa.pixel(x, y) != pb.pixel(x, y))
                return QStringLiteral("%1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(pa.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(pb.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
    return {};
}

// The corners, the middle of each edge and the centre of a face W x H: 40 x 40 px each, or less on a small face.
QList<QRect> partiDaControllare(QSize d) {
    const int l = qMin(40, d.width()), a = qMin(40, d.height());
    const int cx = (d.width() - l) / 2, cy = (d.height() - a) / 2, dx = d.width() - l, dy = d.height() - a;
    return {{0, 0, l, a},  {dx, 0, l, a},  {0, dy, l, a},  {dx, dy, l, a}, {cx, 0, l, a},
            {0, cy, l, a}, {dx, cy, l, a}, {cx, dy, l, a}, {cx, cy, l, a}};
}

// The peak of the memory the process has held, in bytes.
qint64 piccoMemoria() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

} // namespace

// Whatever its size, the face reads the same wherever it is painted, in part or whole: the corners 1:1, the edges and
// the middle stretched, a tiny face's pieces one over the other.
TEST(xpcmdbuttonFacciaTest, EveryPartOfTheFacePaintsAsTheWholeFaceWould) {
    QWidget finestra;
    finestra.resize(300, 200);
    auto* b = new xpcmdbutton(&finestra);
    b->InitProperties();
    b->setCaption(QString());
    auto* altro = new QLineEdit(&finestra); // holds the focus, whose mark the face would show
    altro->setGeometry(0, 170, 100, 25);
    altro->setFocus();
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    for (const QSize d : {QSize(89, 25), QSize(97, 25), QSize(7, 7), QSize(6, 6), QSize(5, 4), QSize(2, 2),
                          QSize(1999, 1501), QSize(40000, 30), QSize(30, 40000)}) {
        b->resize(d);
        for (const auto& [stato, abilitato, cella] : {std::tuple{0, true, 0}, {1, true, 4}, {0, false, 2}}) {
            b->setState(stato);
            b->setEnabled(abilitato);
            SCOPED_TRACE(testing::Message() << d.width() << " x " << d.height() << " cell " << cella);
            const QImage intera = facciaIntera(*b, cella, d);
            for (const QRect& parte : partiDaControllare(d))
                EXPECT_EQ(primaDifferenza(dipinto(b, parte), intera.copy(parte)), "")
                    << "in the part at " << parte.x() << "," << parte.y();
        }
    }
}

// A face far larger than the window paints no more than the part in view: it shows, and changes its look at each
// hover move, in a few milliseconds and without a picture of its whole size.
TEST(xpcmdbuttonFacciaTest, AHugeFaceShowsAndChangesItsLookAsFastAsASmallOne) {
    for (const int lato : {10000, 40000}) {
        SCOPED_TRACE(lato);
        QWidget finestra;
        finestra.resize(300, 200);
        auto* b = new xpcmdbutton(&finestra);
        b->InitProperties();
        b->hide();
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

        const qint64 memoriaPrima = piccoMemoria();
        QElapsedTimer tempo;
        tempo.start();
        b->setGeometry(-lato / 2, -lato / 2, lato, lato); // the window shows a part of its middle
        b->show();
        finestra.repaint();
        EXPECT_LT(tempo.elapsed(), 300) << "ms to show";

        for (int i = 0; i < 5; ++i) {
            tempo.restart();
            const QPoint punto = b->mapFrom(&finestra, QPoint(20 + 50 * i, 150));
            mouse(b, QEvent::MouseMove, punto, Qt::NoButton, Qt::NoButton);
            finestra.repaint();
            EXPECT_LT(tempo.elapsed(), 300) << "ms for hover move " << i;
        }
        EXPECT_EQ(b->cellaDipinta(), xpcmdbutton::Hover);
        // The middle in view shows the hover cell's middle, stretched.
        const QRect vista(b->mapFrom(&finestra, QPoint(0, 0)), finestra.size());
        EXPECT_EQ(dipinto(b, vista).pixelColor(150, 100),
                  b->pc().GraphicCell(xpcmdbutton::Hover).toImage().pixelColor(9, 10));
        if (memoriaPrima > 0) {
            EXPECT_LT(piccoMemoria() - memoriaPrima, 64 << 20) << "bytes more at the peak";
        }
    }
}
