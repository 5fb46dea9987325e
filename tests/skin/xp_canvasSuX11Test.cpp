// The window skin as the X server shows it: the title's corners cut out of the window's shape, the frame painted
// again after another window has covered it, and the drag and the resize worked with the pointer as a person
// works it. Runs on an X server of its own, bare and again under the openbox window manager.
#include "skin/xp_canvas.h"
#include "tests/skin/OspiteCanvas.h"
#include "tests/support/ClientX.h"
#include "tests/support/ServerX.h"
#include "tests/support/StampaQt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the screen shows of a rectangle, in screen pixels.
QImage schermo(const QRect& r) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class xp_canvasSuX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ServerX::attivo())
            GTEST_SKIP() << "nessun server X: " << ServerX::motivo().toStdString();
        ospite = std::make_unique<OspiteCanvas>(true);
        ospite->setGeometry(60, 50, 320, 200);
        ospite->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ospite.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ospite->canvas->width() == 320; }));
        QTest::qWait(100); // the server has drawn what it was sent
    }
    QRect titolo() const { return QRect(ospite->pos(), QSize(ospite->width(), xp_canvas::AltezzaTitolo)); }

    std::unique_ptr<OspiteCanvas> ospite;
};

} // namespace

TEST_F(xp_canvasSuX11Test, TheTitlesCornersShowWhatLiesBehindTheWindow) {
    const QImage alto = schermo(titolo());
    const QImage pezzo = xp_canvas::pezzo(PezziCanvas::Attiva, PezziCanvas::Titolo).toImage();
    const QRgb sfondo = schermo(QRect(ospite->x() - 10, ospite->y() - 10, 1, 1)).pixel(0, 0);
    const int W = alto.width();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool tagliato = (pezzo.pixel(x, y) & RGB_MASK) == (PezziCanvas::Trasparente & RGB_MASK);
            // Inside the shape the title's own pixels, outside it the screen behind the window.
            EXPECT_EQ(alto.pixel(x, y), tagliato ? sfondo : pezzo.pixel(x, y) | 0xFF000000) << x << "," << y;
            EXPECT_EQ(alto.pixel(W - 1 - x, y), tagliato ? sfondo : pezzo.pixel(65 - x, y) | 0xFF000000)
                << W - 1 - x << "," << y;
        }
}

TEST_F(xp_canvasSuX11Test, TheFrameIsPaintedAgainAfterAnotherWindowCoveredIt) {
    const QRect cornice = ospite->frameGeometry();
    const QImage prima = schermo(cornice);
    {
        QWidget sopra(nullptr, Qt::FramelessWindowHint);
        sopra.setGeometry(cornice.adjusted(-20, -20, 20, 20));
        QPalette p = sopra.palette();
        p.setColor(QPalette::Window, Qt::darkGreen);
        sopra.setPalette(p);
        sopra.setAutoFillBackground(true);
        sopra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sopra));
        ASSERT_TRUE(QTest::qWaitFor([&] { return schermo(cornice) != prima; }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return schermo(cornice) == prima; }));
}

namespace {

// The pointer worked through the server, as a person works it: what the program gets are the server's own events,
// with the window manager's grabs in between where one runs.
class xp_canvasPuntatoreX11Test : public xp_canvasSuX11Test {
protected:
    void SetUp() override {
        xp_canvasSuX11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!x.inputFinto())
            GTEST_SKIP() << "il server X non offre XTEST";
        const std::optional<QRect> r = x.visibile(ospite->winId());
        ASSERT_TRUE(r);
        prima = *r;
    }
    // Where the server shows the window now; an empty rectangle when it shows it nowhere.
    QRect sulloSchermo() const { return x.visibile(ospite->winId()).value_or(QRect()); }
    // The pointer to a point of the window (its own pixels), in a few steps as a hand moves it.
    void vai(QPoint nellaFinestra) {
        const QPoint meta = (m_qui + prima.topLeft() + nellaFinestra) / 2;
        for (QPoint p : {meta, prima.topLeft() + nellaFinestra}) {
            ASSERT_TRUE(x.puntatore(p));
            m_qui = p;
            QTest::qWait(30);
        }
    }
    void premi(int pulsante) {
        ASSERT_TRUE(x.premi(pulsante));
        QTest::qWait(30);
    }
    void rilascia(int pulsante) {
        ASSERT_TRUE(x.rilascia(pulsante));
        QTest::qWait(30);
    }
    // Waits for the window to show at `atteso`; after a while, what it shows.
    QRect attendi(const QRect& atteso) {
        return QTest::qWaitFor([&] { return sulloSchermo() == atteso; }, 2000) ? atteso : sulloSchermo();
    }
    // Lets anything that would still move the window happen.
    QRect dopoUnPo() {
        QTest::qWait(300);
        return sulloSchermo();
    }

    ClientX x;
    QRect prima; // where the server showed the window at the start
    QPoint m_qui;
};

} // namespace

// Any button drags the window by its title, and only while that button is held: the window stays where the
// release left it, whatever the pointer does next. A window manager's own move would end only at a left button's
// release.
TEST_F(xp_canvasPuntatoreX11Test, TheTitleDragsTheWindowOnlyWhileTheButtonIsHeld) {
    const QPoint titolo(200, 15); // on the title strip, clear of the caption and of the top edge's grip
    for (int pulsante : {3, 2, 1}) {
        SCOPED_TRACE(pulsante);
        prima = sulloSchermo();
        vai(titolo);
        premi(pulsante);
        vai(titolo + QPoint(40, 25));
        EXPECT_EQ(attendi(prima.translated(40, 25)), prima.translated(40, 25));
        rilascia(pulsante);
        prima = sulloSchermo();
        vai(QPoint(-30, -20));
        EXPECT_EQ(dopoUnPo(), prima) << "the window follows a pointer with no button held";
        // A left click, which would end a window manager's move, changes nothing now either.
        premi(1);
        rilascia(1);
        EXPECT_EQ(dopoUnPo(), prima);
    }
}

// The icon and the caption's shadow handle no mouse event: a drag that starts on them leaves the window in place,
// and a double click on them leaves it in its normal state.
TEST_F(xp_canvasPuntatoreX11Test, TheIconAndTheShadowHandleNoMouseEvent) {
    xp_canvas* c = ospite->canvas;
    // The shadow's corner that the caption over it leaves free.
    QLabel* ombra = c->lblshadow();
    const QPoint angolo(ombra->width() - 1, ombra->height() - 1);
    ASSERT_FALSE(c->lblcaption()->geometry().contains(ombra->mapToParent(angolo)));
    const QPoint angoloOmbra = ombra->mapTo(ospite.get(), angolo);
    const struct {
        const char* dove;
        QPoint punto; // in the window's pixels
    } casi[] = {{"imgicon", c->imgicon()->mapTo(ospite.get(), QPoint(8, 8))}, {"lblshadow", angoloOmbra}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.dove);
        vai(k.punto);
        premi(1);
        vai(k.punto + QPoint(60, 60));
        rilascia(1);
        EXPECT_EQ(dopoUnPo(), prima) << "a drag from there moves nothing";
        vai(k.punto);
        for (int volte = 0; volte < 2; ++volte) {
            premi(1);
            rilascia(1);
        }
        EXPECT_EQ(dopoUnPo(), prima) << "a double click there maximizes nothing";
        EXPECT_EQ(xp_canvas::WindowState(ospite.get()), 0);
    }
}

// A press and release with no time between them, as some touchpads send, move nothing.
TEST_F(xp_canvasPuntatoreX11Test, APressReleasedAtOnceLeavesTheWindowInPlace) {
    vai(QPoint(200, 15));
    ASSERT_TRUE(x.premi(1));
    ASSERT_TRUE(x.rilascia(1));
    QTest::qWait(100);
    vai(QPoint(260, 120));
    EXPECT_EQ(dopoUnPo(), prima);
}

// A border moved by the window's whole width or height would leave it no pixels: the resize is refused, and the
// window stays on the screen where it was. A resize that leaves it a size goes through as one change.
TEST_F(xp_canvasPuntatoreX11Test, AResizeToNothingIsRefusedAndTheWindowStaysOnTheScreen) {
    const struct {
        const char* bordo;
        QPoint presa, movimento;
    } casi[] = {{"left", {2, 100}, {prima.width(), 0}}, {"bottom", {150, prima.height() - 2}, {0, -prima.height()}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.bordo);
        vai(c.presa);
        premi(1);
        vai(c.presa + c.movimento);
        rilascia(1);
        EXPECT_EQ(dopoUnPo(), prima) << "an empty rectangle: the window is gone from the screen";
        EXPECT_TRUE(ospite->isVisible());
    }
    vai(QPoint(2, 100));
    premi(1);
    vai(QPoint(12, 100));
    rilascia(1);
    const QRect atteso = prima.adjusted(10, 0, 0, 0);
    EXPECT_EQ(attendi(atteso), atteso);
}
