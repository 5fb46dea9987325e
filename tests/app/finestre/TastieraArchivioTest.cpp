// The draw windows and the frame's menus with the keyboard alone: a draw typed and saved, browsed, overwritten,
// deleted and found, and every menu opened from an entry window whose first cell is still empty.
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Globals.h"
#include "app/finestre/frmInserisci.h"
#include "app/finestre/frmModifica.h"
#include "app/frmInfo.h"
#include "forecasts/finestre/frmInsPrev.h"
#include "forecasts/finestre/frmMetodo.h"
#include "forecasts/finestre/frmPrev.h"
#include "forecasts/finestre/frmStatistica.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/ConCornice.h"
#include "tests/support/Tastiera.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

using Tastiera::fuoco;
using Tastiera::tasto;

void tab(int volte = 1) {
    for (int i = 0; i < volte; ++i)
        tasto(Qt::Key_Tab);
}

// Alt pressed and let go on its own, as the keyboard sends it.
void altDaSolo() {
    QWidget* f = fuoco();
    ASSERT_NE(f, nullptr);
    QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(f, Qt::Key_Alt, Qt::AltModifier);
    QTest::qWait(5);
}

QString nome(const QWidget* w) {
    return w ? w->objectName() : QStringLiteral("(nessuno)");
}

} // namespace

class TastieraArchivioTest : public ConCornice {
protected:
    static constexpr int N = 30;
    static inline const QDate PrimaData{1995, 1, 1}; // draw s is dated PrimaData + s - 1 days

    void creaArchivio(int n) {
        ASSERT_TRUE(archivioGiornaliero(n, PrimaData).scriviIn(percorso("archivion71.dat")).ok());
    }
    static int numero(int s, int k) { return numeroGiornaliero(s, k); }
    // The archive as the file holds it now.
    ArchivioEstr archivio() const { return ArchivioEstr::daByte(leggi("archivion71.dat")); }

    // The frame's keys reach it through whatever has the focus; with no window open, the frame itself.
    void apriDalMenu(int lettera, int voce) {
        if (!fuoco())
            frame->setFocus();
        tasto(lettera, Qt::AltModifier);
        tasto(voce);
        QTest::qWait(5);
    }
    template <class T> T* aperta() const { return frame->figlio<T>(); }
    QString nestr(QWidget* w) const { return w->findChild<QLabel*>("lblnestr")->text(); }
};

// The entry window from the menu by Alt+A, I: the numbers with Tab between them, the date typed into the picker,
// Tab on to "Salva" and Space; the draw lands in the archive with every number and the date typed.
TEST_F(TastieraArchivioTest, ADrawTypedAndSavedWithTabAndSpace) {
    creaArchivio(N);
    apriDalMenu(Qt::Key_A, Qt::Key_I);
    auto* w = aperta<frmInserisci>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(fuoco(), w->griglia().txtestr(0)) << "the user begins in the first cell";
    for (int k = 0; k < 55; ++k) {
        ASSERT_EQ(fuoco(), w->griglia().txtestr(k)) << k;
        QTest::keyClicks(fuoco(), QString::number(numero(7, k)));
        tab();
    }
    ASSERT_EQ(nome(fuoco()), QStringLiteral("mcdatecombo1"));
    // Typing runs through day, month and year; one Tab leaves the field, wherever its cursor stands.
    QTest::keyClicks(fuoco(), "1312");
    tasto(Qt::Key_Backtab);
    ASSERT_EQ(fuoco(), w->griglia().txtestr(54));
    tab();
    ASSERT_EQ(nome(fuoco()), QStringLiteral("mcdatecombo1"));
    QTest::keyClicks(fuoco(), "13121999");
    tasto(Qt::Key_Left);
    tasto(Qt::Key_Left);
    tasto(Qt::Key_Left);
    tasto(Qt::Key_Left);
    tasto(Qt::Key_Left);
    tab();
    ASSERT_EQ(nome(fuoco()), QStringLiteral("btnSalva"));
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join('|').toStdString();
    DialogSeam::rispondi(vb::vbYes);
    tasto(Qt::Key_Space);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"Sei sicuro di voler salvare l'estrazione"});

    const ArchivioEstr a = archivio();
    ASSERT_EQ(a.conta(), N + 1);
    EXPECT_EQ(a.data(N + 1), QDate(1999, 12, 13));
    EXPECT_EQ(a.byte(N + 1, 0, 4), 19);
    for (int k = 0; k < 55; ++k)
        EXPECT_EQ(a.byte(N + 1, k / 5 + 1, k % 5 + 1), numero(7, k)) << k;
    // A fresh window for the next draw, with the focus in its first cell again.
    w = aperta<frmInserisci>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fuoco(), w->griglia().txtestr(0));
    EXPECT_EQ(w->griglia().testo(0), QString());
}

// The editing window starts on its browser: the arrow keys, Page Up/Down, Home and End choose the draw as the mouse
// does. A number overwritten with Alt+S and Space, the draw deleted with Tab and Space, the window closed with
// Alt+S twice ("Salva" and "Esci" share the key) and Space.
TEST_F(TastieraArchivioTest, DrawsBrowsedOverwrittenAndDeletedByKeys) {
    creaArchivio(N);
    apriDalMenu(Qt::Key_A, Qt::Key_M);
    auto* w = aperta<frmModifica>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(fuoco(), w->scrollBar()) << "the user begins by choosing the draw";
    EXPECT_EQ(nestr(w), QString::number(N));
    // The bar's own look shows no focus: the dotted mark does, along its edges.
    QWidget* segno = w->scrollBar()->findChild<QWidget*>("segnoFuoco");
    ASSERT_NE(segno, nullptr);
    EXPECT_TRUE(segno->isVisible());
    const QImage bar = w->scrollBar()->grab().toImage();
    EXPECT_EQ(bar.pixelColor(1, 1), w->scrollBar()->palette().color(QPalette::WindowText));
    EXPECT_EQ(bar.pixelColor(1, (bar.height() / 2) | 1), w->scrollBar()->palette().color(QPalette::WindowText));

    const struct {
        int tasto;
        int estrazione;
    } passi[] = {{Qt::Key_Up, N - 1}, {Qt::Key_PageUp, N - 11}, {Qt::Key_Home, 1}, {Qt::Key_Down, 1},
                 {Qt::Key_Down, 2},   {Qt::Key_PageDown, 12},   {Qt::Key_End, N},  {Qt::Key_Down, N},
                 {Qt::Key_Up, N - 1}, {Qt::Key_Up, N - 2}};
    for (const auto& p : passi) {
        tasto(p.tasto);
        EXPECT_EQ(nestr(w), QString::number(p.estrazione)) << QKeySequence(p.tasto).toString().toStdString();
        EXPECT_EQ(w->EstrVis(), p.estrazione);
        EXPECT_EQ(w->txtestrText(0), QString::number(numero(p.estrazione, 0)));
    }

    // Tab into the first cell selects its number, which the typing replaces.
    tab();
    ASSERT_EQ(fuoco(), w->griglia().txtestr(0));
    EXPECT_FALSE(segno->isVisible());
    QTest::keyClicks(fuoco(), "77");
    DialogSeam::rispondi(vb::vbYes);
    tasto(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(nome(fuoco()), QStringLiteral("btnSalva")) << "a key two buttons share only moves the focus";
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    tasto(Qt::Key_Space);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"Sei sicuro di voler modificare l'estrazione corrente"});
    ArchivioEstr a = archivio();
    EXPECT_EQ(a.byte(N - 2, 1, 1), 77);
    EXPECT_EQ(a.byte(N - 2, 1, 2), numero(N - 2, 1));
    EXPECT_EQ(a.data(N - 2), PrimaData.addDays(N - 3));

    DialogSeam::azzera();
    tab();
    ASSERT_EQ(nome(fuoco()), QStringLiteral("btnCancella"));
    DialogSeam::rispondi(vb::vbYes);
    tasto(Qt::Key_Space);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"Sei sicuro di voler cancellare l'estrazione selezionata"});
    a = archivio();
    ASSERT_EQ(a.conta(), N - 1);
    EXPECT_EQ(a.data(N - 2), PrimaData.addDays(N - 2)) << "the later draws moved down one slot";
    EXPECT_EQ(a.byte(N - 2, 1, 1), numero(N - 1, 0));

    // Reopened on the new last draw, the focus on the browser again.
    w = aperta<frmModifica>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(nestr(w), QString::number(N - 1));
    EXPECT_EQ(fuoco(), w->scrollBar());
    tasto(Qt::Key_S, Qt::AltModifier);
    tasto(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(nome(fuoco()), QStringLiteral("btnAnnulla"));
    tasto(Qt::Key_Space);
    EXPECT_EQ(aperta<frmModifica>(), nullptr);
    EXPECT_EQ(archivio().conta(), N - 1);
}

// "Trova" by its key: the answer typed into the find dialog shows that draw and moves the browser, whose keys then
// go on from there.
TEST_F(TastieraArchivioTest, ADrawFoundByNumberAndByDate) {
    creaArchivio(N);
    apriDalMenu(Qt::Key_A, Qt::Key_M);
    auto* w = aperta<frmModifica>();
    ASSERT_NE(w, nullptr);

    DialogSeam::digita("12");
    tasto(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(nestr(w), QStringLiteral("12"));
    EXPECT_EQ(w->scrollBar()->value(), 13);
    EXPECT_EQ(w->txtestrText(54), QString::number(numero(12, 54)));

    DialogSeam::digita(PrimaData.addDays(19).toString("dd/MM/yyyy"));
    tasto(Qt::Key_Space); // the focus stayed on "Trova"
    EXPECT_EQ(nestr(w), QStringLiteral("20"));
    w->scrollBar()->setFocus(Qt::BacktabFocusReason);
    tasto(Qt::Key_Down);
    EXPECT_EQ(nestr(w), QStringLiteral("21"));
    EXPECT_EQ(DialogSeam::mostrati().size(), 2);
}

// Every menu opens from a fresh entry window, the focus in its empty first cell, by Alt alone, an item's Alt key or
// F10, without the cell's message; a choice in the menu then opens its window.
TEST_F(TastieraArchivioTest, EveryMenuOpensFromAnEmptyCell) {
    creaArchivio(N);
    const struct {
        const char* come;
        std::function<void()> tasti;
        const char* menuAperto; // the menu open after the first keys, or nullptr for a command
        std::function<void()> scelta;
        const char* finestra;
    } casi[] = {
        {"Alt, Down, M", [] { altDaSolo(); }, nullptr,
         [] {
             tasto(Qt::Key_Down);
             tasto(Qt::Key_M);
         },
         "frmModifica"},
        {"Alt+A, M", [] { tasto(Qt::Key_A, Qt::AltModifier); }, "mnuArchivio", [] { tasto(Qt::Key_M); }, "frmModifica"},
        {"F10, Right, Enter", [] { tasto(Qt::Key_F10); }, "mnuArchivio",
         [] {
             tasto(Qt::Key_Right);
             tasto(Qt::Key_Return);
         },
         "frmMetodo"},
        {"Alt+Q", [] { tasto(Qt::Key_Q, Qt::AltModifier); }, nullptr, [] {}, "frmMetodo"},
        {"F10, Right, Right, Enter", [] { tasto(Qt::Key_F10); }, "mnuArchivio",
         [] {
             tasto(Qt::Key_Right);
             tasto(Qt::Key_Right);
             tasto(Qt::Key_Return);
         },
         "frmStatistica"},
        {"Alt+G, P, C", [] { tasto(Qt::Key_G, Qt::AltModifier); }, "mnuGestione",
         [] {
             tasto(Qt::Key_P);
             tasto(Qt::Key_C);
         },
         "frmInsPrev"},
        {"Alt+U, Enter", [] { tasto(Qt::Key_U, Qt::AltModifier); }, "mnuUtility", [] { tasto(Qt::Key_Return); },
         "frmPrev"},
        {"Alt+?, I", [] { tasto(Qt::Key_Question, Qt::AltModifier); }, "mnuInformazioni", [] { tasto(Qt::Key_I); },
         "frmInfo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        frame->chiudiFigli();
        // A command picked by its Alt key stays lit on the bar for a moment.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->menuBar()->activeAction(); }, 1000));
        DialogSeam::azzera();
        frame->findChild<QAction*>("mnu1Inserisci")->trigger();
        QTest::qWait(5);
        auto* w = aperta<frmInserisci>();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(fuoco(), w->griglia().txtestr(0));

        c.tasti();
        if (c.menuAperto) {
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(nome(QApplication::activePopupWidget()), QString::fromLatin1(c.menuAperto));
        }
        EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join('|').toStdString();
        c.scelta();
        EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join('|').toStdString();
        EXPECT_NE(frame->figlio(QString::fromLatin1(c.finestra)), nullptr);
        EXPECT_EQ(aperta<frmInserisci>(), nullptr) << "the window opened closed the entry window";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_EQ(frame->ModificaPrev(), false);
    EXPECT_EQ(archivio().conta(), N) << "nothing was saved on the way";
}

// Alt alone lights the first menu without opening it, F10 opens it, and Escape gives the focus back to the cell,
// unchecked.
TEST_F(TastieraArchivioTest, AltAndEscapeLeaveTheCellAsItWas) {
    frame->findChild<QAction*>("mnu1Inserisci")->trigger();
    QTest::qWait(5);
    auto* w = aperta<frmInserisci>();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(fuoco(), "95"); // a number the cell refuses when left
    altDaSolo();
    EXPECT_EQ(fuoco(), frame->menuBar());
    EXPECT_EQ(nome(frame->menuBar()->activeAction()->menu()), QStringLiteral("mnuArchivio"));
    tasto(Qt::Key_Escape);
    EXPECT_EQ(fuoco(), w->griglia().txtestr(0));
    // F10 opens the first menu; Escape closes it, and Escape again goes back to the cell.
    tasto(Qt::Key_F10);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(nome(QApplication::activePopupWidget()), QStringLiteral("mnuArchivio"));
    tasto(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(fuoco(), frame->menuBar());
    tasto(Qt::Key_Escape);
    EXPECT_EQ(fuoco(), w->griglia().txtestr(0));
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    tab();
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"Inserire un valore valido compreso tra 1 e 90"})
        << "leaving the cell for another control still checks it";
}
