// The draw entry window: layout, the cell check on leaving a cell, the save and its refusals.
#include "app/finestre/frmInserisci.h"
#include "app/archivio/ArchivioEstr.h"
#include "app/finestre/frmModifica.h"
#include "platform/core/Twips.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"
#include "tests/support/ConCornice.h"
#include "tests/support/StampaQt.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace {
const QString MsgIntervallo = QStringLiteral("Inserire un valore valido compreso tra 1 e 90");
} // namespace

class frmInserisciTest : public ConCornice {
protected:
    void SetUp() override {
        ConCornice::SetUp();
        apri();
    }
    void apri() {
        frame->findChild<QAction*>("mnu1Inserisci")->trigger();
        w = frame->figlio<frmInserisci>();
        ASSERT_NE(w, nullptr);
        QCoreApplication::processEvents();
    }
    NumberCell* cella(int k) const { return w->griglia().txtestr(k); }
    xpcmdbutton* pulsante(const char* nome) const { return w->findChild<xpcmdbutton*>(nome); }
    // Types into a cell that has the focus and presses Tab, letting the cell take the focus back if it refuses.
    void digitaETab(int k, const QString& testo) {
        QTest::keyClicks(cella(k), testo);
        QTest::keyClick(cella(k), Qt::Key_Tab);
        QTest::qWait(5);
    }
    void riempiTutte() {
        for (int k = 0; k < 55; ++k)
            cella(k)->setText(QString::number(k % 5 * 10 + k / 5 + 1));
    }

    QPointer<frmInserisci> w;
};

TEST_F(frmInserisciTest, LayoutCaptionDateAndTabOrder) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Inserimento Estrazioni"));
    EXPECT_EQ(w->subWindow()->size(), Twips::size(7530, 5475));
    EXPECT_EQ(w->findChild<DatePicker*>("mcdatecombo1")->Value(), QDate::currentDate());
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), QStringLiteral("Estrazione del "));
    EXPECT_EQ(w->findChild<QLabel*>("Label15")->text(), QStringLiteral("Roma"));
    EXPECT_EQ(w->findChild<QLabel*>("Label15")->geometry(), Twips::rect(840, 960 + 360 * 7, 1095, 255));
    for (int k = 0; k < 55; ++k) {
        NumberCell* c = w->findChild<NumberCell*>(QStringLiteral("txtestr_%1").arg(k));
        ASSERT_EQ(c, cella(k));
        EXPECT_EQ(c->Mask(), QStringLiteral("##"));
        EXPECT_EQ(c->geometry(), Twips::rect(2160 + 600 * (k % 5), 840 + 360 * (k / 5), 495, 375));
        if (k < 54) {
            EXPECT_EQ(c->nextInFocusChain(), cella(k + 1)) << k;
        }
    }
    EXPECT_TRUE(cella(0)->hasFocus());

    const struct {
        const char *nome, *caption, *tooltip;
        int top;
    } pulsanti[] = {{"btnSalva", "&Salva", "Salva Estrazione", 1920},
                    {"btnCancella", "&Esci", "Esci dalla finestra", 2640}};
    for (const auto& p : pulsanti) {
        xpcmdbutton* b = pulsante(p.nome);
        ASSERT_NE(b, nullptr) << p.nome;
        EXPECT_EQ(b->Caption(), QString::fromLatin1(p.caption));
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(p.tooltip));
        EXPECT_EQ(b->geometry(), Twips::rect(5520, p.top, 1335, 375));
        EXPECT_EQ(b->State(), 0);
    }
}

TEST_F(frmInserisciTest, CellCheckOnLeavingACell) {
    const struct {
        int cella;
        QList<QPair<int, const char*>> gia; // cells already holding a text
        const char* digitato;
        const char* messaggio; // "" when the focus may move on
    } casi[] = {
        {0, {}, "91", "Inserire un valore valido compreso tra 1 e 90"},
        {0, {}, "0", "Inserire un valore valido compreso tra 1 e 90"},
        {0, {}, "00", "Inserire un valore valido compreso tra 1 e 90"},
        {0, {}, "", "Inserire un valore valido compreso tra 1 e 90"},
        {0, {}, "90", ""},
        {0, {}, "1", ""},
        // Roma's third cell after its first holds 45.
        {37, {{35, "45"}}, "45", "''45'' è stato già inserito come estratto nella ruota"},
        {37, {{36, "45"}}, "45", "''45'' è stato già inserito come estratto nella ruota"},
        // The first cell of Roma while a later cell holds the number: no check against later cells.
        {35, {{37, "45"}}, "45", ""},
        // The same number on another wheel.
        {37, {{30, "45"}}, "45", ""},
        // One number written two ways is still one number.
        {37, {{35, "5"}}, "05", "''05'' è stato già inserito come estratto nella ruota"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cella << " typed " << c.digitato);
        frame->chiudiFigli();
        apri();
        for (const auto& g : c.gia)
            cella(g.first)->setText(QString::fromUtf8(g.second));
        if (c.cella != 0) {
            cella(0)->setText("1");
            cella(c.cella)->setFocus();
            QCoreApplication::processEvents();
        }
        DialogSeam::azzera();
        digitaETab(c.cella, QString::fromLatin1(c.digitato));
        const QString atteso = QString::fromUtf8(c.messaggio);
        if (atteso.isEmpty()) {
            EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join("|").toStdString();
            EXPECT_TRUE(cella(c.cella + 1)->hasFocus());
        } else {
            ASSERT_EQ(DialogSeam::mostrati().size(), 1) << DialogSeam::messaggi().join("|").toStdString();
            EXPECT_EQ(DialogSeam::mostrati()[0].prompt, atteso);
            EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
            EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
            EXPECT_TRUE(cella(c.cella)->hasFocus()) << "the focus stays in the cell";
        }
    }
}

TEST_F(frmInserisciTest, SaveAppendsTheDrawAndOpensAFreshWindow) {
    riempiTutte();
    w->findChild<DatePicker*>("mcdatecombo1")->setValue(QDate(1999, 12, 13));
    DialogSeam::rispondi(vb::vbYes);
    QTest::mouseClick(pulsante("btnSalva"), Qt::LeftButton);

    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt, QStringLiteral("Sei sicuro di voler salvare l'estrazione"));
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbYesNo);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));

    const ArchivioEstr a = ArchivioEstr::carica().valore();
    ASSERT_EQ(a.conta(), 1);
    EXPECT_EQ(a.testoData(1), QStringLiteral("13/12/1999"));
    EXPECT_EQ(a.byte(1, 0, 4), 19);
    EXPECT_EQ(a.byte(1, 0, 3), 99);
    for (int k = 0; k < 55; ++k)
        EXPECT_EQ(a.byte(1, k / 5 + 1, k % 5 + 1), k % 5 * 10 + k / 5 + 1) << k;

    QPointer<frmInserisci> vecchia = w;
    w = frame->figlio<frmInserisci>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w.data(), vecchia.data()) << "a freshly loaded window";
    EXPECT_EQ(w->findChild<DatePicker*>("mcdatecombo1")->Value(), QDate::currentDate());
    for (int k = 0; k < 55; ++k)
        EXPECT_TRUE(cella(k)->Text().isEmpty());
}

TEST_F(frmInserisciTest, AnsweringNoWritesNothingAndKeepsTheNumbers) {
    riempiTutte();
    DialogSeam::rispondi(vb::vbNo);
    QTest::mouseClick(pulsante("btnSalva"), Qt::LeftButton);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(percorso("archivion71.dat")));
    EXPECT_EQ(frame->figlio<frmInserisci>(), w.data());
    EXPECT_EQ(cella(54)->Text(), QStringLiteral("51"));
}

TEST_F(frmInserisciTest, ARefusedSaveIsExplainedAndTheNumbersStay) {
    riempiTutte();
    cella(12)->setText(""); // Firenze, third number: never filled
    scrivi("archivion71.dat", QByteArray(900000, '\0'));
    DialogSeam::rispondi(vb::vbYes);
    QTest::mouseClick(pulsante("btnSalva"), Qt::LeftButton);
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_EQ(DialogSeam::mostrati()[1].prompt,
              QStringLiteral("La ruota di Firenze, posizione 3, non contiene un numero valido: l'estrazione non è "
                             "stata salvata."));
    EXPECT_EQ(DialogSeam::mostrati()[1].stile, vb::vbExclamation);
    EXPECT_EQ(DialogSeam::mostrati()[1].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(leggi("archivion71.dat"), QByteArray(900000, '\0'));
    EXPECT_EQ(frame->figlio<frmInserisci>(), w.data());
    EXPECT_EQ(cella(11)->Text(), QStringLiteral("13"));

    // A full archive is refused the same way.
    ArchivioEstr pieno;
    for (int s = 1; s <= ArchivioEstr::Slot; ++s)
        pieno.setByte(s, 0, 1, 1);
    ASSERT_TRUE(pieno.scriviIn(percorso("archivion71.dat")).ok());
    const QByteArray prima = leggi("archivion71.dat");
    cella(12)->setText("7");
    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    QTest::mouseClick(pulsante("btnSalva"), Qt::LeftButton);
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_TRUE(DialogSeam::mostrati()[1].prompt.contains(QStringLiteral("pieno")));
    EXPECT_EQ(leggi("archivion71.dat"), prima);

    // An archive that cannot be read: nothing is written over it, and the window says why.
    QFile::remove(percorso("archivion71.dat"));
    archivioIlleggibile();
    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    QTest::mouseClick(pulsante("btnSalva"), Qt::LeftButton);
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_EQ(DialogSeam::mostrati()[1].prompt,
              MsgArchivioIlleggibile() + QStringLiteral("\nL'estrazione non è stata salvata."));
    EXPECT_TRUE(QFileInfo(percorso("archivion71.dat")).isSymLink());
    EXPECT_EQ(cella(12)->Text(), QStringLiteral("7"));
}

TEST_F(frmInserisciTest, AClickOnSalvaWithABadCellOnlyShowsTheCellMessage) {
    riempiTutte();
    cella(0)->setText("95");
    QTest::mouseClick(pulsante("btnSalva"), Qt::LeftButton);
    QTest::qWait(5);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{MsgIntervallo});
    EXPECT_TRUE(cella(0)->hasFocus());
    EXPECT_FALSE(QFileInfo::exists(percorso("archivion71.dat")));
}

TEST_F(frmInserisciTest, EsciUnloadsTheWindow) {
    cella(0)->setText("3");
    QTest::mouseClick(pulsante("btnCancella"), Qt::LeftButton);
    EXPECT_EQ(frame->figlio<frmInserisci>(), nullptr);
}

// "Esci" closes the window whatever the cell being left holds: neither its key nor a click on it checks the cell.
TEST_F(frmInserisciTest, EsciClosesTheWindowWhateverTheCellHolds) {
    const struct {
        const char* come;
        const char* testo;
        bool clic;
    } casi[] = {{"Alt+E, the first cell empty", "", false},
                {"Alt+E, the first cell out of range", "95", false},
                {"a click, the first cell out of range", "95", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        if (!w)
            apri();
        DialogSeam::azzera();
        ASSERT_TRUE(cella(0)->hasFocus()) << "the window opens in its first cell";
        QTest::keyClicks(cella(0), QString::fromLatin1(c.testo));
        if (c.clic)
            QTest::mouseClick(pulsante("btnCancella"), Qt::LeftButton);
        else
            QTest::keyClick(cella(0), Qt::Key_E, Qt::AltModifier);
        QTest::qWait(5);
        EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join("|").toStdString();
        EXPECT_EQ(frame->figlio<frmInserisci>(), nullptr);
    }
}

// The window's own close box closes it as "Esci" does, whatever the cell being left holds; a press on its title bar
// that closes nothing leaves the check to the next control the focus goes on to.
TEST_F(frmInserisciTest, TheCloseBoxClosesTheWindowWhateverTheCellHolds) {
    // A click on a button of the title bar, where the child window paints it, as the user's pointer comes to it.
    const auto clic = [](QMdiSubWindow* sub, QStyle::SubControl pezzo) {
        QStyleOptionTitleBar barra;
        barra.initFrom(sub);
        barra.subControls = QStyle::SC_All;
        barra.titleBarFlags = sub->windowFlags();
        barra.titleBarState = sub->windowState();
        barra.text = sub->windowTitle();
        const int bordo = 4;
        barra.rect = QRect(bordo, bordo, sub->width() - 2 * bordo,
                           sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, sub) - bordo);
        const QPoint dove = sub->style()->subControlRect(QStyle::CC_TitleBar, &barra, pezzo, sub).center();
        QTest::qWait(QApplication::doubleClickInterval()); // one click each, not a double click
        QTest::mouseMove(sub, sub->rect().center());
        QTest::mouseMove(sub, dove);
        QTest::mouseClick(sub, Qt::LeftButton, {}, dove);
        QTest::qWait(5);
    };
    for (const char* testo : {"95", "", "7"}) {
        SCOPED_TRACE(testo);
        if (!w)
            apri();
        DialogSeam::azzera();
        ASSERT_TRUE(cella(0)->hasFocus());
        QTest::keyClicks(cella(0), QString::fromLatin1(testo));
        clic(w->subWindow(), QStyle::SC_TitleBarCloseButton);
        EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join("|").toStdString();
        EXPECT_EQ(frame->figlio<frmInserisci>(), nullptr);
    }

    apri();
    DialogSeam::azzera();
    QTest::keyClicks(cella(0), "95");
    clic(w->subWindow(), QStyle::SC_TitleBarLabel);
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join("|").toStdString();
    ASSERT_NE(frame->figlio<frmInserisci>(), nullptr);
    QTest::mouseClick(cella(1), Qt::LeftButton);
    QTest::qWait(5);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{MsgIntervallo});
    EXPECT_TRUE(cella(0)->hasFocus());
}

// A press on "Esci" that slips off it closes nothing and checks nothing; the cell is checked when the focus goes on
// from "Esci" to another control of the window.
TEST_F(frmInserisciTest, ACellLeftForEsciIsCheckedWhenTheFocusGoesOn) {
    QTest::keyClicks(cella(0), "95");
    xpcmdbutton* esci = pulsante("btnCancella");
    QTest::mousePress(esci, Qt::LeftButton);
    QTest::mouseRelease(esci, Qt::LeftButton, {}, QPoint(-20, -20));
    QTest::qWait(5);
    EXPECT_TRUE(esci->hasFocus());
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    QTest::keyClick(esci, Qt::Key_Backtab);
    QTest::qWait(5);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{MsgIntervallo});
    EXPECT_TRUE(cella(0)->hasFocus());
    EXPECT_NE(frame->figlio<frmInserisci>(), nullptr);
}

// Another window opened beside this one takes the focus without checking the cell; coming back, the user finds the
// cell as it was, and leaving it for another control checks it.
TEST_F(frmInserisciTest, AnotherWindowTakesTheFocusWithoutCheckingTheCell) {
    QTest::keyClicks(cella(0), "95");
    frame->findChild<QAction*>("mnuUtility3")->trigger(); // the sums window, which leaves this one open
    QTest::qWait(5);
    QWidget* somme = frame->figlio(QStringLiteral("frmSomdif"));
    ASSERT_NE(somme, nullptr);
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join("|").toStdString();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(somme->isAncestorOf(QApplication::focusWidget()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier); // "Annulla"
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->figlio(QStringLiteral("frmSomdif")) == nullptr; }, 1000));
    QTest::qWait(5);
    EXPECT_TRUE(cella(0)->hasFocus());
    EXPECT_EQ(cella(0)->Text(), QStringLiteral("95"));
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    QTest::keyClick(cella(0), Qt::Key_Tab);
    QTest::qWait(5);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{MsgIntervallo});
    EXPECT_TRUE(cella(0)->hasFocus());
}

// With the keyboard alone: the numbers with Tab between them, Alt+S, Enter on the question; then the editing
// window, opened from the toolbar, shows the draw.
TEST_F(frmInserisciTest, KeyboardOnlyEntryShowsUpInTheEditingWindow) {
    for (int k = 0; k < 55; ++k) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_EQ(f, cella(k)) << k;
        digitaETab(k, QString::number((k * 7) % 90 + 1));
    }
    ASSERT_TRUE(DialogSeam::mostrati().isEmpty()) << DialogSeam::messaggi().join("|").toStdString();
    DialogSeam::rispondi(vb::vbYes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(DialogSeam::messaggi(), QStringList{"Sei sicuro di voler salvare l'estrazione"});
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 1);

    frame->Toolbar1_ButtonClick("Modify");
    QCoreApplication::processEvents();
    auto* m = frame->figlio<frmModifica>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(frame->figlio<frmInserisci>(), nullptr);
    EXPECT_EQ(m->findChild<QLabel*>("lblnestr")->text(), QStringLiteral("1"));
    EXPECT_EQ(m->findChild<QLabel*>("lbldataestr")->text(), ArchivioEstr::carica().valore().testoData(1));
    for (int k = 0; k < 55; ++k)
        EXPECT_EQ(m->txtestrText(k), QString::number((k * 7) % 90 + 1));
}
