// The draw editing window: browsing by the scroll rule, overwrite, delete and the find dialog.
#include "app/finestre/frmModifica.h"
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/clsGestione.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "skin/xpcmdbutton.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/ConCornice.h"
#include "tests/support/FintaFinestra.h"
#include "tests/support/StampaQt.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

namespace {
// Draw s falls on 1 January 1995 plus s - 1 days, so draw 1 is that day and the date search below
// turns a date back into a slot.
const QDate PrimaData(1995, 1, 1); // draw s is dated PrimaData + s - 1 days

// A child window that leaves the others open, to take the activation away and give it back.
class Accanto : public ChildWindow {
public:
    using ChildWindow::ChildWindow;
};
} // namespace

// The tests open the editing window through its menu action and read its number and date labels,
// its cells and its scroll bar against archives built with a known pattern.
class frmModificaTest : public ConCornice {
protected:
    // An archive of n draws, one a day from PrimaData, cell k of draw s holding (s + k) mod 90 + 1.
    void creaArchivio(int n) {
        // Writes the archive where the window reads it, so the window sees it when opened.
        ASSERT_TRUE(archivioGiornaliero(n, PrimaData).scriviIn(percorso("archivion71.dat")).ok());
    }
    void apri() {
        frame->findChild<QAction*>("mnu1Modifica")->trigger();
        w = frame->figlio<frmModifica>();
        ASSERT_NE(w, nullptr);
        // Handles pending events so whatever the window queued while opening is done before the
        // checks.
        QCoreApplication::processEvents();
    }
    QString nestr() const { return w->findChild<QLabel*>("lblnestr")->text(); }
    QString dataestr() const { return w->findChild<QLabel*>("lbldataestr")->text(); }
    QScrollBar* scroll() const { return w->scrollBar(); }
    void clic(const char* nome) { QTest::mouseClick(w->findChild<xpcmdbutton*>(nome), Qt::LeftButton); }
    // The window shows draw s of the archive created by creaArchivio.
    void mostra(int s) {
        EXPECT_EQ(nestr(), QString::number(s));
        EXPECT_EQ(dataestr(), ArchivioEstr::carica().valore().testoData(s));
        EXPECT_EQ(w->txtestrText(0), QString::number((s + 0) % 90 + 1));
        EXPECT_EQ(w->txtestrText(54), QString::number((s + 54) % 90 + 1));
        EXPECT_EQ(w->EstrVis(), s);
    }

    QPointer<frmModifica> w;
};

TEST_F(frmModificaTest, OpensOnTheLastDrawWithTheLayoutOfTheWindow) {
    creaArchivio(5000);
    apri();
    EXPECT_EQ(w->Caption(), QStringLiteral("Modifica Estrazione"));
    EXPECT_EQ(w->subWindow()->size(), Twips::size(7935, 5475));
    EXPECT_EQ(scroll()->minimum(), 1);
    // The maximum is the draw count plus one: 5000 draws give 5001, and the opening value 5001
    // shows draw 5000.
    EXPECT_EQ(scroll()->maximum(), 5001);
    EXPECT_EQ(scroll()->value(), 5001);
    EXPECT_EQ(scroll()->pageStep(), 10);
    EXPECT_EQ(scroll()->geometry(), Twips::rect(5160, 840, 375, 3975));
    mostra(5000);
    EXPECT_EQ(w->griglia().txtestr(3)->Mask(), QString()) << "the first display lifts the two-digit mask";
    EXPECT_EQ(w->griglia().txtestr(7)->geometry(), Twips::rect(2160 + 600 * 2, 840 + 360, 495, 375));

    const struct {
        const char *nome, *caption, *tooltip;
        int top;
    } pulsanti[] = {{"btnSalva", "&Salva", "Salva Estrazione", 1800},
                    {"btnCancella", "&Elimina", "Cancella l'estrazione", 2400},
                    {"btnTrova", "&Trova", "Trova l'estrazione", 3000},
                    {"btnAnnulla", "E&sci", "Esci dalla finestra", 3600}};
    for (const auto& p : pulsanti) {
        auto* b = w->findChild<xpcmdbutton*>(p.nome);
        ASSERT_NE(b, nullptr) << p.nome;
        EXPECT_EQ(b->Caption(), QString::fromLatin1(p.caption));
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(p.tooltip));
        EXPECT_EQ(b->geometry(), Twips::rect(6000, p.top, 1335, 375));
    }
}

// A scroll value v shows draw v - 1, except that 1 has no draw 0 and also shows draw 1. Both 1 and
// 2 give draw 1, and the top value 21 gives the last of 20 draws.
TEST_F(frmModificaTest, ScrollValueVShowsDrawVMinusOneAndOneShowsDrawOne) {
    creaArchivio(20);
    apri();
    const struct { int valore, estrazione; } casi[] = {{2, 1}, {1, 1}, {3, 2}, {11, 10}, {21, 20}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        scroll()->setValue(c.valore);
        mostra(c.estrazione);
    }
}

TEST_F(frmModificaTest, EveryActivationGoesToTheLastDraw) {
    creaArchivio(30);
    apri();
    // A second child window is opened so activation can be taken from the editing window and given
    // back.
    ChildWindow* accanto = frame->mostraFiglio("accanto", [this] { return new Accanto(frame.get(), "accanto"); });
    ASSERT_NE(accanto, nullptr);

    scroll()->setValue(11);
    mostra(10);
    // Leaving and coming back moves the window from draw 10 to the last draw, 30.
    frame->area()->setActiveSubWindow(accanto->subWindow());
    frame->area()->setActiveSubWindow(w->subWindow());
    mostra(30);

    // Activated again while already on the last draw: still the last draw, not the free slot after it.
    frame->area()->setActiveSubWindow(accanto->subWindow());
    frame->area()->setActiveSubWindow(w->subWindow());
    // The scroll value stays at 31, the count plus one, which by the scroll rule still shows draw
    // 30.
    EXPECT_EQ(scroll()->value(), 31);
    mostra(30);
}

TEST_F(frmModificaTest, AnEmptyArchiveShowsTheFreeSlotAndRefusesASave) {
    apri();
    // With no draws the bar holds the single value 1 and the window shows slot 1 with the date
    // "0/0/000" and zeros in every cell.
    EXPECT_EQ(scroll()->maximum(), 1);
    EXPECT_EQ(scroll()->value(), 1);
    EXPECT_EQ(nestr(), QStringLiteral("1"));
    EXPECT_EQ(dataestr(), QStringLiteral("0/0/000"));
    for (int k = 0; k < 55; ++k)
        EXPECT_EQ(w->txtestrText(k), QStringLiteral("0"));

    // The file's bytes are taken before the save so the final comparison proves the refused save
    // wrote nothing.
    const QByteArray prima = leggi("archivion71.dat");
    DialogSeam::rispondi(vb::vbYes);
    clic("btnSalva");
    // Two boxes: the confirmation, answered yes, and then the refusal.
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_EQ(DialogSeam::mostrati()[1].stile, vb::vbExclamation);
    EXPECT_EQ(DialogSeam::mostrati()[1].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(leggi("archivion71.dat"), prima);
}

// Every activation and every draw shown reads the archive; the window says once that it cannot, and refuses to
// write over it.
TEST_F(frmModificaTest, AnUnreadableArchiveIsToldOnceAndNeverWrittenOver) {
    archivioIlleggibile();
    apri();
    // Opening shows exactly one warning.
    ASSERT_EQ(DialogSeam::messaggi(), QStringList{MsgArchivioIlleggibile()});
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
    // The labels stay empty rather than showing draw 1 with zeros, as the empty archive does.
    EXPECT_EQ(nestr(), QString()) << "no draw is shown as if the archive were empty";
    EXPECT_EQ(dataestr(), QString());

    ChildWindow* accanto = frame->mostraFiglio("accanto", [this] { return new Accanto(frame.get(), "accanto"); });
    ASSERT_NE(accanto, nullptr);
    // Reactivation and a scroll move both read the archive again, yet the box count stays at one:
    // the warning is not repeated.
    frame->area()->setActiveSubWindow(accanto->subWindow());
    frame->area()->setActiveSubWindow(w->subWindow());
    scroll()->setValue(1);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);

    for (int k = 0; k < 55; ++k)
        w->griglia().txtestr(k)->setText(QString::number(k + 1));
    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    clic("btnSalva");
    DialogSeam::rispondi(vb::vbYes);
    // Both operations are confirmed; each is then refused with its own message, and the symlink
    // left in place shows nothing was written over it.
    clic("btnCancella");
    EXPECT_EQ(DialogSeam::messaggi(),
              (QStringList{QStringLiteral("Sei sicuro di voler modificare l'estrazione corrente"),
                           MsgArchivioIlleggibile() + QStringLiteral("\nL'estrazione non è stata salvata."),
                           QStringLiteral("Sei sicuro di voler cancellare l'estrazione selezionata"),
                           MsgArchivioIlleggibile() + QStringLiteral("\nL'estrazione non è stata cancellata.")}));
    EXPECT_TRUE(QFileInfo(percorso("archivion71.dat")).isSymLink());
    EXPECT_EQ(frame->figlio<frmModifica>(), w.data()) << "a refused delete leaves the window as it is";
}

TEST_F(frmModificaTest, EnterMovesToTheNextControl) {
    creaArchivio(3);
    apri();
    w->griglia().txtestr(4)->setFocus();
    // Draw 3's cell 4 holds (3 + 4) % 90 + 1 = 8 before and after, so Enter only moves the focus.
    QTest::keyClick(w->griglia().txtestr(4), Qt::Key_Return);
    EXPECT_TRUE(w->griglia().txtestr(5)->hasFocus());
    EXPECT_EQ(w->txtestrText(4), QString::number((3 + 4) % 90 + 1)) << "the Enter itself is dropped";
    // The keypad Enter moves the focus the same way.
    QTest::keyClick(w->griglia().txtestr(5), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(w->griglia().txtestr(6)->hasFocus());
}

TEST_F(frmModificaTest, SaveOverwritesTheNumbersAndKeepsDateAndIndex) {
    creaArchivio(5);
    apri();
    // The scroll rule puts value 4 on draw 3.
    scroll()->setValue(4); // draw 3
    w->griglia().txtestr(0)->setText("77");
    w->griglia().txtestr(54)->setText("1");

    DialogSeam::rispondi(vb::vbNo);
    clic("btnSalva");
    // Answering No leaves wheel 1, position 1 of draw 3 at its old (3 + 0) % 90 + 1 = 4.
    EXPECT_EQ(ArchivioEstr::carica().valore().byte(3, 1, 1), (3 + 0) % 90 + 1);

    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    clic("btnSalva");
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt, QStringLiteral("Sei sicuro di voler modificare l'estrazione corrente"));
    const ArchivioEstr a = ArchivioEstr::carica().valore();
    EXPECT_EQ(a.conta(), 5);
    // Cell k maps to wheel k / 5 + 1, position k % 5 + 1: cell 0 is wheel 1 position 1, and cell
    // 54 is wheel 11 position 5.
    EXPECT_EQ(a.byte(3, 1, 1), 77);
    EXPECT_EQ(a.byte(3, 11, 5), 1);
    // Cell 5, not edited, keeps (3 + 5) % 90 + 1 = 9, so only the changed cells differ.
    EXPECT_EQ(a.byte(3, 2, 1), (3 + 5) % 90 + 1);
    // Draw 3's date stays PrimaData plus two days, 3/1/1995.
    EXPECT_EQ(a.testoData(3), PrimaData.addDays(2).toString("d/M/yyyy"));
    EXPECT_EQ(frame->figlio<frmModifica>(), w.data()) << "the window stays as it is";
    EXPECT_EQ(nestr(), QStringLiteral("3"));
}

TEST_F(frmModificaTest, ARefusedOverwriteIsExplainedAndWritesNothing) {
    creaArchivio(5);
    apri();
    const QByteArray prima = leggi("archivion71.dat");
    w->griglia().txtestr(6)->setText("abc");
    DialogSeam::rispondi(vb::vbYes);
    clic("btnSalva");
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    // Cell 6 is wheel 2, position 2 (6 / 5 + 1 and 6 % 5 + 1), the wheel the message names.
    EXPECT_EQ(DialogSeam::mostrati()[1].prompt,
              QStringLiteral("La ruota di Cagliari, posizione 2, non contiene un numero valido: l'estrazione non è "
                             "stata salvata."));
    EXPECT_EQ(leggi("archivion71.dat"), prima);
    // The refused text stays in the cell for the user to correct.
    EXPECT_EQ(w->txtestrText(6), QStringLiteral("abc"));
}

TEST_F(frmModificaTest, DeleteMovesTheLaterDrawsDownAndReopensOnTheNewLastDraw) {
    // One case deletes a draw in the middle, the other the last draw.
    const struct { int cancellata; } casi[] = {{3}, {5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cancellata);
        frame->chiudiFigli();
        creaArchivio(5);
        const ArchivioEstr prima = ArchivioEstr::carica().valore();
        apri();
        // Scroll value cancellata + 1 shows the draw to delete.
        scroll()->setValue(c.cancellata + 1);

        DialogSeam::azzera();
        DialogSeam::rispondi(vb::vbNo);
        clic("btnCancella");
        // Answering No keeps all five draws.
        EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 5);

        DialogSeam::azzera();
        DialogSeam::rispondi(vb::vbYes);
        QPointer<frmModifica> vecchia = w;
        clic("btnCancella");
        EXPECT_EQ(DialogSeam::messaggi(), QStringList{"Sei sicuro di voler cancellare l'estrazione selezionata"});
        const ArchivioEstr dopo = ArchivioEstr::carica().valore();
        EXPECT_EQ(dopo.conta(), 4);
        for (int s = 1; s <= 4; ++s) {
            // Slots below the deleted one keep their draw and the rest take the next one: deleting
            // 3 leaves 1 and 2, moves 4 to 3 and 5 to 4.
            const int da = s < c.cancellata ? s : s + 1;
            for (int r = 0; r < 12; ++r)
                for (int p = 1; p <= 5; ++p)
                    EXPECT_EQ(dopo.byte(s, r, p), prima.byte(da, r, p)) << s << " " << r << " " << p;
        }
        // Slot 5 now reads 0 at row 0, position 1, the sign of a free slot.
        EXPECT_EQ(dopo.byte(5, 0, 1), 0) << "the old last slot is free";

        QCoreApplication::processEvents();
        // The window is looked up again because the delete replaces it with a newly loaded one.
        w = frame->figlio<frmModifica>();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w.data(), vecchia.data()) << "a freshly loaded window";
        // Four draws give a maximum of five, and the window opens on draw 4.
        EXPECT_EQ(scroll()->maximum(), 5);
        EXPECT_EQ(nestr(), QStringLiteral("4"));
        EXPECT_EQ(dataestr(), dopo.testoData(4));
    }
}

// Another program changes the archive while the window shows a draw: the window writes nothing over it, says so,
// and shows the archive as it now is, where a save goes through again.
TEST_F(frmModificaTest, AWriteOverAnArchiveChangedMeanwhileIsRefusedAndTheWindowReadsItAgain) {
    creaArchivio(5);
    apri();
    // Value 5 shows draw 4.
    scroll()->setValue(5); // draw 4
    // Deletes a draw through clsGestione with a stand-alone window object, changing the file
    // behind the open editing window.
    const auto altroProgramma = [this](qint16 cancellata) {
        FintaFinestra altra;
        ASSERT_TRUE(clsGestione().cancella(altra, cancellata).ok());
    };
    const auto mostraOra = [this](int s) {
        // Reads the archive as it is now, so the expected values follow every change the other
        // program made.
        const ArchivioEstr ora = ArchivioEstr::carica().valore();
        EXPECT_EQ(nestr(), QString::number(s));
        EXPECT_EQ(dataestr(), ora.testoData(s));
        EXPECT_EQ(w->txtestrText(0), QString::number(ora.byte(s, 1, 1)));
        EXPECT_EQ(w->EstrVis(), s);
        EXPECT_EQ(scroll()->maximum(), ora.conta() + 1);
    };
    const QString cambiato = QStringLiteral("L'archivio archivion71.dat è cambiato dopo che questa finestra lo ha "
                                            "letto: l'estrazione non è stata %1.\nLa finestra mostra ora "
                                            "l'archivio com'è adesso.");

    // Draw 2 goes: slot 4 now holds the old draw 5, which the save would have overwritten with the old draw 4.
    altroProgramma(2);
    // Taken after the other program's change, so equality afterwards proves the refused save wrote
    // nothing.
    QByteArray dopo = leggi("archivion71.dat");
    w->griglia().txtestr(0)->setText("77");
    DialogSeam::rispondi(vb::vbYes);
    clic("btnSalva");
    EXPECT_EQ(DialogSeam::messaggi(),
              (QStringList{QStringLiteral("Sei sicuro di voler modificare l'estrazione corrente"),
                           cambiato.arg(QStringLiteral("salvata"))}));
    EXPECT_EQ(DialogSeam::mostrati()[1].stile, vb::vbExclamation);
    EXPECT_EQ(leggi("archivion71.dat"), dopo);
    // Four draws remain; slot 4 now holds the old draw 5, and the maximum is 4 + 1.
    mostraOra(4);

    // Draw 1 goes too: the window's draw 4 is past the end now, and it comes to the last draw.
    altroProgramma(1);
    dopo = leggi("archivion71.dat");
    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    clic("btnCancella");
    EXPECT_EQ(DialogSeam::messaggi(),
              (QStringList{QStringLiteral("Sei sicuro di voler cancellare l'estrazione selezionata"),
                           cambiato.arg(QStringLiteral("cancellata"))}));
    EXPECT_EQ(leggi("archivion71.dat"), dopo);
    EXPECT_EQ(frame->figlio<frmModifica>(), w.data());
    // The window falls back to the last draw, 3, with a maximum of 4.
    mostraOra(3);

    w->griglia().txtestr(0)->setText("77");
    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    clic("btnSalva");
    // With the window now reading the current archive, only the confirmation appears and the save
    // is written.
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(ArchivioEstr::carica().valore().byte(3, 1, 1), 77);
}

TEST_F(frmModificaTest, FindByNumberOrDate) {
    creaArchivio(5000);
    apri();
    // Days from 1 January 1995 to 12 March 2003 plus one, since draw s is dated PrimaData + s - 1.
    const int slot12Marzo2003 = int(PrimaData.daysTo(QDate(2003, 3, 12))) + 1;
    const struct {
        const char* risposta;  // nullptr: the input box is cancelled
        int mostrata;          // the draw shown afterwards
        const char* messaggio; // the box after the input box, or ""
    } casi[] = {
        {"1", 1, ""},
        {"5001", 5000, "Inserisci un valore corretto compreso tra 1 e 5000."},
        {"12/03/2003", slot12Marzo2003, ""},
        {"12-03-2003", slot12Marzo2003, ""},
        {"12.03.2003", slot12Marzo2003, ""},
        {"15/06/1930", 5000, "Inserisci una data corretta"},
        {"abc", 5000, "Inserisci un valore numerico"},
        {nullptr, 5000, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.risposta ? c.risposta : "(annullato)");
        // Each case starts on the last draw, so a refused or cancelled search is seen to leave
        // draw 5000 shown.
        scroll()->setValue(scroll()->maximum());
        DialogSeam::azzera();
        // The answer for the input box is queued before the click that opens it.
        if (c.risposta)
            DialogSeam::digita(QString::fromLatin1(c.risposta));
        else
            DialogSeam::annullaInput();
        clic("btnTrova");
        const auto boxes = DialogSeam::mostrati();
        ASSERT_GE(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].input);
        EXPECT_EQ(boxes[0].titolo, QStringLiteral("Cerca Estrazione"));
        EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("(compreso tra 1 e 5000)")));
        if (*c.messaggio) {
            ASSERT_EQ(boxes.size(), 2);
            EXPECT_EQ(boxes[1].prompt, QString::fromUtf8(c.messaggio));
            EXPECT_EQ(boxes[1].titolo, QStringLiteral("Attenzione"));
            EXPECT_EQ(boxes[1].stile, vb::vbOKOnly);
        } else {
            EXPECT_EQ(boxes.size(), 1);
        }
        mostra(c.mostrata);
        // The scroll value sits one above the draw shown, by the scroll rule.
        EXPECT_EQ(scroll()->value(), c.mostrata + 1);
    }
}

TEST_F(frmModificaTest, EsciUnloadsTheWindow) {
    creaArchivio(2);
    apri();
    // "btnAnnulla" carries the "E&sci" caption and unloads the window.
    clic("btnAnnulla");
    EXPECT_EQ(frame->figlio<frmModifica>(), nullptr);
}
