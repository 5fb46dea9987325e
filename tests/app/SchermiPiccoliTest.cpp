// The program on the screen sizes that people have, laptops with display scaling among them: the forecast editor and
// the check window are larger than the client area there, and the keyboard must still never take the user to a
// control that cannot be seen. Runs under openbox on an X server of its own, once per screen size.
#include "app/frmPrincipale.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCorniceSuX.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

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
    }

    // The part of the client area that shows on the screen, in screen coordinates.
    QRect visibile() const {
        const QWidget* vista = frame->area()->viewport();
        return QRect(vista->mapToGlobal(QPoint(0, 0)), vista->size()) & frame->screen()->geometry();
    }
    static QRect sulloSchermo(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
    static QString nome(const QWidget* w) {
        return w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
    }
};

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
            frame->findChild<QAction*>(QString::fromLatin1(k.voce))->trigger();
            ChildWindow* w = frame->figlio(QString::fromLatin1(k.finestra));
            ASSERT_NE(w, nullptr);
            QTest::qWait(100); // the window manager has answered the frame's growth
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
            w->Unload();
            QTest::qWait(20);
        }
}

// A window that needs only more width than the client area has leaves the frame's height as it was.
TEST_F(SchermiPiccoliTest, AFrameThatGrowsOnlyInWidthKeepsItsHeight) {
    QTest::qWait(100);
    const int altezza = frame->height();
    frame->findChild<QAction*>("mnuMetodi")->trigger();
    ChildWindow* w = frame->figlio(QStringLiteral("frmMetodo"));
    ASSERT_NE(w, nullptr);
    QTest::qWait(100);
    EXPECT_EQ(frame->height(), altezza);
}

// A window taller than the screen lets the area show its vertical scroll bar, and the room the frame makes counts
// that bar in: a frame that could still grow wider leaves no horizontal scroll bar beside it.
TEST_F(SchermiPiccoliTest, TheRoomMadeForAWindowCountsTheScrollBarItBrings) {
    QTest::qWait(100);
    for (const char* voce : {"mnuGestione21", "mnuMetodi"}) {
        SCOPED_TRACE(voce);
        frame->findChild<QAction*>(QString::fromLatin1(voce))->trigger();
        QTest::qWait(100); // the window manager has answered the frame's growth
        const QMdiArea* area = frame->area();
        const bool dueBarre = area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible();
        EXPECT_FALSE(dueBarre && frame->frameGeometry().width() < frame->screen()->availableGeometry().width())
            << "frame " << frame->frameGeometry().width() << " px wide on a screen of "
            << frame->screen()->availableGeometry().width();
        frame->chiudiFigli(nullptr);
        QTest::qWait(20);
    }
}
