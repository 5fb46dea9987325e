// The program on the screen sizes that people have, laptops with display scaling among them: the frame opens whole on
// the screen, the forecast editor and the check window are larger than the client area there, and the keyboard must
// still never take the user to a control that cannot be seen. Runs under openbox on an X server of its own, once per
// screen size.
#include "app/frmPrincipale.h"
#include "platform/core/Twips.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ClientX.h"
#include "tests/support/ConCorniceSuX.h"
#include "tests/support/ServerX.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <ostream>

// Failed comparisons of places and sizes show them.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << ',' << p.y();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}

class SchermiPiccoliTest : public ConCorniceSuX {
protected:
    SchermiPiccoliTest() : ConCorniceSuX(Serve::Gestore) {}
    void SetUp() override {
        ConCorniceSuX::SetUp();
        if (!pronto())
            return;
        ASSERT_TRUE(archivioProva(30).scriviIn(percorso("archivion71.dat")).ok());
        salvaMetodo("Metodo 1", {ambata(30, Ba, 3, 5)});
        salvaMetodo("Metodo 2", {});
        ASSERT_TRUE(client.connesso());
        ASSERT_TRUE(client.assestata(*frame)) << "the window manager never settled the frame";
    }

    // Opens the window through its menu item once the window manager has answered the frame's growth for it.
    ChildWindow* apri(const char* voce, const char* finestra) {
        frame->findChild<QAction*>(QString::fromLatin1(voce))->trigger();
        EXPECT_TRUE(client.assestata(*frame)) << "the window manager never settled the frame";
        return frame->figlio(QString::fromLatin1(finestra));
    }
    // Closes every window, and waits until the area has let them go.
    void chiudiTutte() {
        frame->chiudiFigli(nullptr);
        EXPECT_TRUE(QTest::qWaitFor([this] { return frame->area()->subWindowList().isEmpty(); }, 5000));
    }
    QRect disponibile() const { return frame->screen()->availableGeometry(); }

    // The part of the client area that shows on the screen, in screen coordinates.
    QRect visibile() const {
        const QWidget* vista = frame->area()->viewport();
        return QRect(vista->mapToGlobal(QPoint(0, 0)), vista->size()) & frame->screen()->geometry();
    }
    static QRect sulloSchermo(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
    static QString nome(const QWidget* w) {
        return w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
    }

    ClientX client;
};

// The whole frame, the window manager's title bar and borders included, opens on the available part of the screen;
// on a screen where it fits, at its design size.
TEST_F(SchermiPiccoliTest, TheFrameOpensWhollyOnTheScreen) {
    const std::optional<QRect> fuori = client.cornice(frame->winId());
    ASSERT_TRUE(fuori.has_value());
    const QRect& f = *fuori;
    EXPECT_TRUE(disponibile().contains(f))
        << "frame at " << f.x() << ',' << f.y() << ' ' << f.width() << 'x' << f.height();
    EXPECT_TRUE(disponibile().contains(frame->frameGeometry()));
    const QSize bordi = frame->frameGeometry().size() - frame->size();
    EXPECT_GT(bordi.height(), 0) << "openbox gives the frame a title bar";
    const QSize progetto(Twips::px(12000), Twips::px(9000));
    EXPECT_EQ(frame->size(), progetto.boundedTo(disponibile().size() - bordi));
}

// A window manager that starts after the frame is on the screen frames it where it stands: its title bar would lie
// above the screen, and at 800 x 600 its bottom below it. The frame learns its borders then, and comes whole onto
// the screen all the same.
TEST_F(SchermiPiccoliTest, AFrameFramedOnlyLaterComesWhollyOntoTheScreen) {
    frame.reset();
    ServerX::fermaGestore();
    frame = std::make_unique<frmPrincipale>();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    ASSERT_TRUE(client.assestata(*frame));
    const QString perche = ServerX::avviaGestore();
    ASSERT_TRUE(perche.isEmpty()) << perche.toStdString();
    const auto incorniciata = [this] {
        const std::optional<QRect> fuori = client.cornice(frame->winId());
        return fuori && fuori->size() != frame->size() ? fuori : std::nullopt;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QRect> fuori = incorniciata();
            return fuori && disponibile().contains(*fuori);
        },
        5000))
        << "framed at " << incorniciata().value_or(QRect()).x() << ',' << incorniciata().value_or(QRect()).y() << ' '
        << incorniciata().value_or(QRect()).width() << 'x' << incorniciata().value_or(QRect()).height();
    EXPECT_TRUE(client.assestata(*frame));
}

// The scan windows and the check window open at their offsets from the area's corner (whatever the windows closed
// before them left scrolled), with every part of them on the screen or within the reach of the area's scroll bars,
// which are on the screen themselves.
TEST_F(SchermiPiccoliTest, TheScanAndCheckWindowsCanBeScrolledWhole) {
    const struct {
        const char* voce;
        const char* finestra;
        int top, left; // the offsets of the convention, in twips
    } casi[] = {{"mnuUtility1", "frmPrev", 1000, 3000},
                {"mnuUtility2", "frmVinc", 1000, 3000},
                {"mnuMetodi", "frmMetodo", 200, 630},
                {"mnuUtility2", "frmVinc", 1000, 3000}};
    QMdiArea* area = frame->area();
    const QWidget* vista = area->viewport();
    for (const auto& k : casi) {
        SCOPED_TRACE(k.finestra);
        ChildWindow* w = apri(k.voce, k.finestra);
        ASSERT_NE(w, nullptr);
        const QMdiSubWindow* sub = w->subWindow();
        EXPECT_EQ(sub->geometry().topLeft(), QPoint(Twips::px(k.left), Twips::px(k.top)));
        EXPECT_TRUE(disponibile().contains(sulloSchermo(vista))) << "part of the area lies off the screen";
        for (const QScrollBar* barra : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (barra->isVisible())
                EXPECT_TRUE(disponibile().contains(sulloSchermo(barra))) << "a scroll bar lies off the screen";
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        EXPECT_TRUE(vista->rect().contains(sub->geometry().bottomRight())) << "the window's end is out of reach";
        chiudiTutte(); // scrolled to the window's end
    }
}

// Tab and Shift+Tab run through every control of the window, and each one that takes the focus lies whole in the
// part of the client area that the user sees.
TEST_F(SchermiPiccoliTest, EveryControlThatTakesTheFocusIsInView) {
    const struct {
        const char* voce;
        const char* finestra;
        QStringList raggiunti; // among the controls that Tab must reach
    } casi[] = {
        {"mnuGestione21",
         "frmInsPrev",
         {"cmbMetodo", "txtNum", "txtRuote", "cmbColpi", "txtAmbate", "txtAmbi", "txtSup", "btnElabora", "btnCancella",
          "VScroll1"}},
        {"mnuGestione22", "frmInsPrev", {"cmbMetodo", "cmbPrevisione", "txtRuote", "txtSup", "btnElimina"}},
        {"mnuMetodi", "frmMetodo", {"VScroll1", "btnTrova", "RichTextBox1", "btnStampa", "btnAnnulla"}},
    };
    for (const auto& k : casi)
        for (const Qt::Key tasto : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(std::string(k.voce) + (tasto == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            ChildWindow* w = apri(k.voce, k.finestra);
            ASSERT_NE(w, nullptr);
            QStringList visti, fuoriVista;
            for (int volta = 0; volta < 40; ++volta) { // more than twice round every window
                QWidget* fuoco = QApplication::focusWidget();
                ASSERT_NE(fuoco, nullptr);
                ASSERT_TRUE(w->isAncestorOf(fuoco)) << nome(fuoco).toStdString();
                visti << nome(fuoco);
                if (!visibile().contains(sulloSchermo(fuoco)) && !fuoriVista.contains(nome(fuoco)))
                    fuoriVista << nome(fuoco);
                QTest::keyClick(fuoco, tasto, tasto == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QCoreApplication::processEvents();
            }
            EXPECT_EQ(fuoriVista.join(' ').toStdString(), "") << "controls with the focus out of view";
            for (const QString& c : k.raggiunti)
                EXPECT_TRUE(visti.contains(c)) << c.toStdString() << " never took the focus";
            chiudiTutte();
        }
}

// A window that needs only more width than the client area has leaves the frame's height as it was.
TEST_F(SchermiPiccoliTest, AFrameThatGrowsOnlyInWidthKeepsItsHeight) {
    const int altezza = frame->height();
    ASSERT_NE(apri("mnuMetodi", "frmMetodo"), nullptr);
    EXPECT_EQ(frame->height(), altezza);
}

// A window taller than the screen lets the area show its vertical scroll bar, and the room the frame makes counts
// that bar in: a frame that could still grow wider leaves no horizontal scroll bar beside it.
TEST_F(SchermiPiccoliTest, TheRoomMadeForAWindowCountsTheScrollBarItBrings) {
    const struct {
        const char* voce;
        const char* finestra;
    } casi[] = {{"mnuGestione21", "frmInsPrev"}, {"mnuMetodi", "frmMetodo"}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.voce);
        ASSERT_NE(apri(k.voce, k.finestra), nullptr);
        const QMdiArea* area = frame->area();
        const bool dueBarre = area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible();
        EXPECT_FALSE(dueBarre && frame->frameGeometry().width() < frame->screen()->availableGeometry().width())
            << "frame " << frame->frameGeometry().width() << " px wide on a screen of "
            << frame->screen()->availableGeometry().width();
        chiudiTutte();
    }
}
