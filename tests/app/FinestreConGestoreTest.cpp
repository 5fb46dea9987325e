// The program on a desktop with a window manager (openbox, which puts a new window in the middle of the screen as
// GNOME and KDE do): where the windows open and where the focus goes. Runs on an X server of its own.
#include "app/Finestre.h"
#include "app/frmPrincipale.h"
#include "forecasts/finestre/frmMigliore.h"
#include "platform/core/Twips.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/ClientX.h"
#include "tests/support/ConCorniceSuX.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>

// A failed comparison of rectangles shows them.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

class FinestreConGestoreTest : public ConCorniceSuX {
protected:
    FinestreConGestoreTest() : ConCorniceSuX(Serve::Gestore) {}
    void SetUp() override {
        ConCorniceSuX::SetUp();
        if (!pronto())
            return;
        ASSERT_TRUE(archivioGiornaliero(40, QDate(2024, 1, 2)).scriviIn(percorso("archivion71.dat")).ok());
        QDir().mkpath(percorso("Metodi"));
        ASSERT_TRUE(client.connesso());
        ASSERT_TRUE(client.assestata(*frame)) << "the window manager never settled the frame";
    }

    QWidget* area() const { return frame->area()->viewport(); }
    // Where the widget lies in the frame's client area.
    QRect nellArea(const QWidget* w) const { return QRect(w->mapTo(area(), QPoint(0, 0)), w->size()); }

    ClientX client;
};

// Every window opens at its offsets from the corner of the client area, at its size, wherever the window manager
// has put the frame; and the control that has the focus is one the user can see.
TEST_F(FinestreConGestoreTest, EveryWindowOpensInViewAtItsPlaceInTheClientArea) {
    ASSERT_GT(frame->geometry().left(), 0) << "the window manager places the frame away from the screen's corner";
    ASSERT_GT(frame->geometry().top(), 0);
    frmPrincipale* f = frame.get();
    const struct {
        const char* nome;
        std::function<void()> apri;
        int width, height, top, left;
    } finestre[] = {
        {"frmInserisci", [f] { f->findChild<QAction*>("mnu1Inserisci")->trigger(); }, 7530, 5475, 500, 1750},
        {"frmModifica", [f] { f->findChild<QAction*>("mnu1Modifica")->trigger(); }, 7935, 5475, 500, 1550},
        {"frmMetodo", [f] { f->findChild<QAction*>("mnuMetodi")->trigger(); }, 12660, 6960, 200, 630},
        {"frmStatistica", [f] { f->findChild<QAction*>("mnu1metodo1")->trigger(); }, 10395, 7785, 100, 500},
        {"frmInsPrev", [f] { f->findChild<QAction*>("mnuGestione21")->trigger(); }, 12930, 8970, 1000, 2000},
        {"frmPrev", [f] { f->findChild<QAction*>("mnuUtility1")->trigger(); }, 7635, 7125, 1000, 3000},
        {"frmVinc", [f] { f->findChild<QAction*>("mnuUtility2")->trigger(); }, 7635, 7125, 1000, 3000},
        {"frmInfo", [f] { f->findChild<QToolButton*>("Info")->click(); }, 6135, 4965, 900, 3500},
        {"frmSomdif", [f] { f->findChild<QAction*>("mnuUtility3")->trigger(); }, 11655, 6630, 500, 50},
        {"frmMigliore",
         [f] { f->mostraFiglio(QStringLiteral("frmMigliore"), [f] { return new frmMigliore(f, true); }); }, 8745, 5040,
         1200, 2500},
    };
    for (const auto& k : finestre) {
        SCOPED_TRACE(k.nome);
        k.apri();
        ChildWindow* w = frame->figlio(QString::fromLatin1(k.nome));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(nellArea(w->subWindow()), Twips::rect(k.left, k.top, k.width, k.height));
        // A window larger than the frame's first size finds the frame grown around it, on the screen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return area()->rect().contains(nellArea(w->subWindow())); }, 2000))
            << "the window runs out of the client area";
        EXPECT_TRUE(client.assestata(*frame)) << "the window manager never settled the frame";
        EXPECT_TRUE(frame->screen()->availableGeometry().contains(frame->frameGeometry()));
        // The focus goes to the window once the frame has taken its place.
        QWidget* fuoco = nullptr;
        QTest::qWaitFor(
            [&] {
                fuoco = QApplication::focusWidget();
                return fuoco && (w->subWindow() == fuoco || w->subWindow()->isAncestorOf(fuoco));
            },
            5000);
        ASSERT_NE(fuoco, nullptr);
        // The about box has no control: its own frame holds the focus.
        EXPECT_TRUE(w->subWindow() == fuoco || w->subWindow()->isAncestorOf(fuoco))
            << fuoco->objectName().toStdString();
        EXPECT_TRUE(fuoco->isVisible()) << fuoco->objectName().toStdString();
        EXPECT_TRUE(area()->rect().contains(nellArea(fuoco))) << fuoco->objectName().toStdString() << " is out of view";
    }
}
