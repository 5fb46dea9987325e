// The in-play window: the scan at opening and on the method choice, its end states, printing, and what happens
// when the user acts while a scan yields.
#include "forecasts/finestre/frmPrev.h"
#include "forecasts/finestre/frmVinc.h"
#include "platform/core/Twips.h"
#include "platform/finestre/HostedControl.h"
#include "platform/finestre/MessageBox.h"
#include "tests/forecasts/finestre/ConScansioni.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The in-play report of the fixture: Metodo 1's forecast, then Metodo 2's Ge forecast.
const QByteArray InGiocoTutti = testo({
    " Previsione n.°1",
    " Metodo: Metodo 1",
    " Colpi ancora in gioco: 2",
    " Ruote: Ba",
    " Ambate: 5",
    "",
    "___________________________________",
    " Previsione n.°2",
    " Metodo: Metodo 2",
    " Colpi ancora in gioco: 2",
    " Ruote: Ge",
    " Ambate: 9",
    "",
    "___________________________________",
});

} // namespace

class frmPrevTest : public ConScansioni {
protected:
    // Base setup runs first, then preparaDati writes the archive and method files. Every
    // expectation built on InGiocoTutti depends on this data, and a test that deletes it must call
    // preparaDati again itself, as NothingInPlay does.
    void SetUp() override {
        ConScansioni::SetUp();
        preparaDati();
    }
    // After a scan: the viewer with the report, or the label, and the print button to match.
    void mostraReport(frmPrev* w) {
        // The viewer and the label are never both shown. Printing is offered only when there is a
        // report to print, and the progress bar is hidden again once the scan is over.
        EXPECT_TRUE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
        EXPECT_FALSE(controllo<QWidget>(w, "lblPrev")->isVisible());
        EXPECT_TRUE(controllo<QWidget>(w, "btnStampa")->isEnabled());
        EXPECT_FALSE(w->prgbar().Visible());
        // The file on disk has "\r\n" line ends (ATypedNameIsNeverScannedHere looks for " Metodo:
        // Metodo 1\r\n"), while the viewer's plain text uses "\n". The file is converted before
        // the two are compared.
        EXPECT_EQ(visto(w), QString::fromUtf8(report("PrevGioco.txt")).replace("\r\n", "\n"));
    }
    // The other end state, for a scan that found nothing in play: the label replaces the viewer
    // and printing is disabled.
    void mostraEtichetta(frmPrev* w) {
        EXPECT_FALSE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
        EXPECT_TRUE(controllo<QWidget>(w, "lblPrev")->isVisible());
        EXPECT_FALSE(controllo<QWidget>(w, "btnStampa")->isEnabled());
        EXPECT_FALSE(w->prgbar().Visible());
    }
    // Both helpers click the option buttons as a user would, so a click on the option already
    // checked still goes through the window's own handler.
    void scegli(frmPrev* w) { clic(w, "optSelMetodo_1"); }
    void tutti(frmPrev* w) { clic(w, "optSelMetodo_0"); }
};

TEST_F(frmPrevTest, OpeningScansAllMethodsOnceAndShowsTheReport) {
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Previsioni in Gioco");
    EXPECT_EQ(w->subWindow()->size(), Twips::size(7635, 7125));
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti);
    mostraReport(w);
    // After the opening scan the bar is full: Max and Value are both 3, one step per method file,
    // as TheBarStepsOncePerMethodFile traces step by step.
    EXPECT_EQ(w->prgbar().leggi("Max").toInt(), 3);
    EXPECT_EQ(w->prgbar().leggi("Value").toInt(), 3);
    EXPECT_TRUE(controllo<QRadioButton>(w, "optSelMetodo_0")->isChecked());
    EXPECT_FALSE(controllo<QComboBox>(w, "cmbMetodo")->isEnabled());
    // btnCerca stays hidden. Tests still call btnCerca_Click directly to start a scan on demand.
    EXPECT_FALSE(controllo<QPushButton>(w, "btnCerca")->isVisible());

    // Expected places are given in twips and turned into pixels by Twips::rect, so they hold
    // whatever the screen's resolution.
    const struct {
        const char* nome;
        QRect posto;
    } posti[] = {
        {"Frame2", Twips::rect(1200, 240, 4335, 1455)},       {"optSelMetodo_0", Twips::rect(120, 360, 1095, 375)},
        {"optSelMetodo_1", Twips::rect(120, 840, 1095, 375)}, {"cmbMetodo", Twips::rect(1200, 840, 3015, 360)},
        {"RichTextBox1", Twips::rect(120, 1800, 7335, 4095)}, {"lblPrev", Twips::rect(360, 3600, 6975, 735)},
        {"btnCancella", Twips::rect(1680, 6120, 1335, 375)},  {"btnStampa", Twips::rect(3480, 6120, 1455, 375)},
        {"prgbar", Twips::rect(5040, 6120, 2415, 255)},       {"btnCerca", Twips::rect(120, 6120, 855, 375)},
    };
    for (const auto& p : posti)
        EXPECT_EQ(controllo<QWidget>(w, p.nome)->geometry(), p.posto) << p.nome;
    EXPECT_EQ(controllo<xpcmdbutton>(w, "btnCancella")->Caption(), "&Esci");
    EXPECT_EQ(controllo<xpcmdbutton>(w, "btnCancella")->toolTip(), "Chiudi la finestra");
    EXPECT_EQ(controllo<xpcmdbutton>(w, "btnStampa")->Caption(), "Stampa");
    EXPECT_EQ(controllo<xpcmdbutton>(w, "btnStampa")->toolTip(), "Stampa Previsioni");
    EXPECT_EQ(controllo<QGroupBox>(w, "Frame2")->title(), "Seleziona Metodo");
    const QComboBox* cmb = controllo<QComboBox>(w, "cmbMetodo");
    EXPECT_EQ(cmb->count(), 2);
    EXPECT_EQ(cmb->itemText(0), "Metodo 1");
    EXPECT_EQ(cmb->itemText(1), "Metodo 2");
}

TEST_F(frmPrevTest, NothingInPlayShowsTheRedLabelUntilAScanFindsSomething) {
    // Removing Metodi after SetUp leaves no methods at all. The scan still creates PrevGioco.txt,
    // but leaves it empty.
    QDir(percorso("Metodi")).removeRecursively();
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QFileInfo::exists(percorso("PrevGioco.txt")));
    EXPECT_EQ(report("PrevGioco.txt"), QByteArray());
    mostraEtichetta(w);
    auto* lbl = controllo<QLabel>(w, "lblPrev");
    EXPECT_EQ(lbl->text(), "Non ci sono previsioni in gioco");
    EXPECT_EQ(lbl->font().pointSize(), 24);
    // Scans the label's rendered pixels for one of pure red (255, 0, 0), since the palette alone
    // would not prove what was painted.
    const QImage img = lbl->grab().toImage();
    bool rosso = false;
    for (int x = 0; x < img.width() && !rosso; ++x)
        for (int y = 0; y < img.height() && !rosso; ++y)
            rosso = img.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(rosso) << "the caption is painted in red";

    // The methods come back while the same window stays open. The next scan, started by "Scegli",
    // must switch from the label to the report without reopening.
    preparaDati();
    scegli(w);
    mostraReport(w);
}

TEST_F(frmPrevTest, ScegliScansTheFirstMethodTwiceAndTuttiScansAllOnce) {
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    scegli(w);
    auto* cmb = controllo<QComboBox>(w, "cmbMetodo");
    EXPECT_TRUE(cmb->isEnabled());
    EXPECT_EQ(cmb->currentText(), "Metodo 1");
    // Two scans: switching the box to its first item scans once, and the option's own handler
    // scans once more.
    EXPECT_EQ(scansioni, 2);
    // Max 1 shows that only the chosen method's file was stepped through.
    EXPECT_EQ(w->prgbar().leggi("Max").toInt(), 1);
    // The expected report is InGiocoTutti cut just before the second forecast's header, so only
    // Metodo 1's part.
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti.left(InGiocoTutti.indexOf(" Previsione n.°2")));
    mostraReport(w);

    // A click on "Scegli" already chosen acts as the first: the typed name gives way to the first method, which is
    // scanned twice, so the box and the report agree.
    cmb->lineEdit()->selectAll();
    // keyClicks on the editable box replace the selected text with a typed name, which is not one
    // of the list's items being picked.
    QTest::keyClicks(cmb, "Metodo 2");
    scansioni = 0;
    scegli(w);
    EXPECT_EQ(cmb->currentText(), "Metodo 1");
    EXPECT_EQ(scansioni, 2);
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti.left(InGiocoTutti.indexOf(" Previsione n.°2")));

    scansioni = 0;
    tutti(w);
    EXPECT_FALSE(cmb->isEnabled());
    EXPECT_EQ(scansioni, 1);
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti);
    tutti(w);
    // The counter was not reset after the previous check, so 2 means the second click on "Tutti"
    // added exactly one scan.
    EXPECT_EQ(scansioni, 2) << "a click on \"Tutti\" already chosen scans again";

    // "Scegli" again, the box still on the first method: two scans, as the first time.
    scansioni = 0;
    scegli(w);
    EXPECT_EQ(scansioni, 2);
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti.left(InGiocoTutti.indexOf(" Previsione n.°2")));
}

TEST_F(frmPrevTest, ATypedNameIsNeverScannedHere) {
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    scegli(w);
    auto* cmb = controllo<QComboBox>(w, "cmbMetodo");
    scansioni = 0;
    cmb->lineEdit()->selectAll();
    QTest::keyClicks(cmb->lineEdit(), "Metodo 2");
    // Neither typing nor Return starts a scan: a typed name only ever reaches a scan through a
    // pick or an option click.
    QTest::keyClick(cmb->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(scansioni, 0);
    EXPECT_FALSE(report("PrevGioco.txt").contains("Metodo 2"));

    // "Scegli" again puts the first item back before its scans.
    tutti(w);
    scansioni = 0;
    scegli(w);
    EXPECT_EQ(cmb->currentText(), "Metodo 1");
    EXPECT_EQ(scansioni, 2);
    EXPECT_TRUE(report("PrevGioco.txt").contains(" Metodo: Metodo 1\r\n"));

    // A pick from the list.
    scansioni = 0;
    // Setting the index and emitting activated together stand in for a user's pick from the list,
    // which must cost exactly one scan.
    cmb->setCurrentIndex(1);
    emit cmb->activated(1);
    EXPECT_EQ(scansioni, 1);
    // Numbering restarts with each scan, so Metodo 2's forecast is n.°1 when it is the only method
    // scanned.
    EXPECT_TRUE(report("PrevGioco.txt").startsWith(testo({" Previsione n.°1", " Metodo: Metodo 2"})));
}

TEST_F(frmPrevTest, PrintsTheReportAfterTheQuestion) {
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    // Printing goes to a PDF file, and the Yes answer is queued before the click, so the question
    // box returns without waiting.
    StampaSeam::suPdf(percorso("stampa.pdf"));
    DialogSeam::rispondi(vb::vbYes);
    clic(w, "btnStampa");
    ASSERT_FALSE(DialogSeam::mostrati().isEmpty());
    // The question is the last box shown, so no error box followed it.
    const auto domanda = DialogSeam::mostrati().last();
    EXPECT_EQ(domanda.prompt, "Stampo la previsione?");
    EXPECT_EQ(domanda.titolo, "Zelvaro");
    EXPECT_EQ(domanda.stile, vb::vbYesNo);
    EXPECT_GT(QFileInfo(percorso("stampa.pdf")).size(), 0);
}

TEST_F(frmPrevTest, AReportThatCannotBeCreatedIsToldAndNothingIsOffered) {
    // A folder standing where the report file should go makes creating the file fail.
    QDir().mkpath(percorso("PrevGioco.txt"));
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.startsWith("Impossibile creare il file PrevGioco.txt"));
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, "Attenzione");
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
    // Neither the viewer nor the empty-report label is shown: an empty report would wrongly read
    // as "nothing in play".
    EXPECT_FALSE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
    EXPECT_FALSE(controllo<QWidget>(w, "lblPrev")->isVisible());
    EXPECT_FALSE(controllo<QWidget>(w, "btnStampa")->isEnabled());
    EXPECT_FALSE(w->prgbar().Visible());
}

// Methods that cannot be listed are not "nothing in play": the window says why and offers nothing.
TEST_F(frmPrevTest, MethodsThatCannotBeListedAreToldAndNothingIsOffered) {
    // A plain file named Metodi takes the folder's place, so listing the methods fails.
    QDir(percorso("Metodi")).removeRecursively();
    scrivi("Metodi", "un file");
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("Impossibile leggere la cartella Metodi: al posto di "
                                                                 "una cartella del percorso c'è un file")});
    EXPECT_FALSE(controllo<QWidget>(w, "lblPrev")->isVisible()) << "not \"Non ci sono previsioni in gioco\"";
    EXPECT_FALSE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
    EXPECT_FALSE(controllo<QWidget>(w, "btnStampa")->isEnabled());
    // Listing fails before the report file is created, so no empty report is left behind to look
    // like a finished scan.
    EXPECT_FALSE(QFileInfo::exists(percorso("PrevGioco.txt")));
}

TEST_F(frmPrevTest, TriggersDuringAYieldRunOnceTheScanHasEnded) {
    QPointer<frmPrev> w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    scansioni = 0;
    bool inScansione = false;
    // The callback given to durante runs while the scan started at btnCerca_Click yields.
    // Everything inside it happens in the middle of that scan.
    durante([&] {
        // The menu finds the open window and brings it to the front without loading it again, so
        // the same object stays the child.
        frame->findChild<QAction*>("mnuUtility1")->trigger(); // the open window comes to the front, unloaded
        EXPECT_EQ(frame->figlio<frmPrev>(), w);
        scegli(w); // its pick and its own scan both wait
        inScansione = w->inScansione();
        // scansioni stays 0 in the middle of the first scan, so it counts only scans that have
        // reached their end.
        EXPECT_EQ(scansioni, 0) << "no second scan runs inside the first";
        EXPECT_TRUE(w->prgbar().Visible());
    });
    w->btnCerca_Click();
    EXPECT_TRUE(inScansione);
    EXPECT_FALSE(w->inScansione());
    // Counted from 0: the running scan, then one more for the "Scegli" click held back during it,
    // not the two an idle click would cost.
    EXPECT_EQ(scansioni, 2) << "the scan, then once the choice made meanwhile";
    // The last scan wins: the report holds only Metodo 1, the choice made while the first scan was
    // running.
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti.left(InGiocoTutti.indexOf(" Previsione n.°2")));
    mostraReport(w);
}

// The scan cut short writes no report: the one of the opening scan stays whole, and nothing is left beside it.
TEST_F(frmPrevTest, ClosingTheWindowDuringAYieldEndsTheScan) {
    QPointer<frmPrev> w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(report("PrevGioco.txt"), InGiocoTutti);
    scansioni = 0;
    durante([&] {
        clic(w, "btnCancella");
        // The window is deleted before control returns into the yielding scan. The scan must
        // notice this and stop without touching the dead window.
        eliminaChiuse(); // gone before the scan goes on
    });
    // The QPointer is still valid for this call. It becomes null after the deferred deletion that
    // follows.
    w->btnCerca_Click();
    eliminaChiuse();
    EXPECT_TRUE(w.isNull());
    // The interrupted scan never reached its end, so it is not counted, and it shows no box.
    EXPECT_EQ(scansioni, 0);
    EXPECT_TRUE(frame->figli().isEmpty());
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti);
    // Only the archive and the opening report remain in the folder: the cut-short scan left no
    // partial or temporary file.
    EXPECT_EQ(QDir(percorso(".")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"archivion71.dat", "PrevGioco.txt"}));
}

TEST_F(frmPrevTest, OpeningAnotherWindowDuringAYieldClosesThisOneCleanly) {
    QPointer<frmPrev> w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    // Opening the winners window while the in-play scan yields closes the in-play window. Only
    // frmVinc remains, and it completes its own report.
    durante([&] { frame->findChild<QAction*>("mnuUtility2")->trigger(); });
    w->btnCerca_Click();
    eliminaChiuse();
    EXPECT_TRUE(w.isNull());
    auto* vinc = frame->figlio<frmVinc>();
    ASSERT_NE(vinc, nullptr);
    EXPECT_EQ(frame->figli().size(), 1);
    EXPECT_TRUE(controllo<QWidget>(vinc, "RichTextBox1")->isVisible());
    EXPECT_TRUE(report("Vincenti.txt").contains(" Ambata 8 Fi al 2°colpo\r\n"));
}

TEST_F(frmPrevTest, ClosingTheWindowWhileItsFirstScanYields) {
    // durante is set before any window exists, so the callback runs during the scan of the
    // window's own opening load.
    durante([&] {
        if (ChildWindow* w = frame->figlio("frmPrev"))
            w->Unload();
        eliminaChiuse(); // gone before the scan goes on
    });
    // A window unloaded during its first scan makes mostra return null rather than a pointer to a
    // window already gone.
    EXPECT_EQ(frame->mostra("frmPrev"), nullptr);
    eliminaChiuse();
    EXPECT_TRUE(frame->figli().isEmpty());
    // Opening it again works as the first time.
    EXPECT_NE(apri<frmPrev>("mnuUtility1"), nullptr);
    EXPECT_EQ(report("PrevGioco.txt"), InGiocoTutti);
}

TEST_F(frmPrevTest, TheBarStepsOncePerMethodFile) {
    frmPrev* w = apri<frmPrev>("mnuUtility1");
    ASSERT_NE(w, nullptr);
    QStringList passi;
    // A zero-interval timer fires on each yield of the scan and records the bar's state only when
    // it changes, giving the sequence of distinct steps.
    QTimer osserva;
    osserva.setInterval(0);
    QObject::connect(&osserva, &QTimer::timeout, [&] {
        const QString passo = QStringLiteral("%1 di %2 %3")
                                  .arg(w->prgbar().leggi("Value").toInt())
                                  .arg(w->prgbar().leggi("Max").toInt())
                                  .arg(w->prgbar().Visible() ? "visibile" : "nascosta");
        if (passi.isEmpty() || passi.last() != passo)
            passi << passo;
    });
    osserva.start();
    w->btnCerca_Click();
    osserva.stop();
    // Three visible steps, one per method file. The bar is hidden once the scan returns.
    EXPECT_EQ(passi, QStringList({"1 di 3 visibile", "2 di 3 visibile", "3 di 3 visibile"}));
    EXPECT_FALSE(w->prgbar().Visible());
}
