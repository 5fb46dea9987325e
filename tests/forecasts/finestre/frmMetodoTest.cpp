// The check window: the draw shown and checked, the method choice, find, printing, and how the frame opens it.
#include "forecasts/finestre/frmMetodo.h"
#include "forecasts/core/CodificaPrevisione.h"
#include "forecasts/core/FileMetodi.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCornice.h"
#include "tests/support/StampaQt.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {
// Before anything asks for printers, point the print system at a server that does not exist: this process sees
// no printers at all, whatever the machine has, and the machine's printers stay as they are. The tests that print
// go to a PDF file.
const bool senzaStampanti = qputenv("CUPS_SERVER", "/nonexistent/varnello-test/cups.sock");

PrevisioneDaSalvare previsione(int estrazione, int ruota, int colpi, int ambata) {
    PrevisioneDaSalvare p;
    p.estrazione = estrazione;
    p.giorno = 1, p.mese = 1, p.anno = 2000;
    p.ruote = {ruota};
    p.colpi = colpi;
    p.ambate = {ambata};
    return p;
}

QByteArray righe(std::initializer_list<const char*> rr) {
    QByteArray t;
    for (const char* r : rr)
        t += QByteArray(r) + '\n';
    return t;
}

const char* const Fine = "___________________________________";
} // namespace

class frmMetodoTest : public ConCornice {
protected:
    static constexpr int N = 6900;

    // An archive of `n` draws where every wheel holds 86..90, and three methods:
    //  - "Metodo 1": at the last draw ambata 5 on Bari for 5 colpi (in play); at draw n - 20 ambata 86 on Bari,
    //    won at the first colpo;
    //  - "Metodo 2": at the last draw ambata 7 on Cagliari for 2 colpi (in play);
    //  - "Zeta": at draw n - 20 ambata 10 on Firenze for 3 colpi (negative).
    void prepara(int n = N) {
        ASSERT_TRUE(archivioProva(n).scriviIn(percorso("archivion71.dat")).ok());
        QDir().mkpath(percorso("Metodi"));
        salvaMetodo("Metodo 1", {previsione(n - 20, Ba, 3, 86), previsione(n, Ba, 5, 5)});
        salvaMetodo("Metodo 2", {previsione(n, Ca, 2, 7)});
        salvaMetodo("Zeta", {previsione(n - 20, Fi, 3, 10)});
    }
    void salvaMetodo(const QString& nome, const QList<PrevisioneDaSalvare>& previsioni) {
        RecordMetodo r;
        for (qsizetype k = 0; k < previsioni.size(); ++k)
            ASSERT_TRUE(CodificaPrevisione(r, int(k) + 1, previsioni[k]).ok());
        ASSERT_TRUE(ScriviMetodo(nome, r).ok());
    }
    void apri() {
        frame->findChild<QAction*>("mnuMetodi")->trigger();
        w = frame->figlio<frmMetodo>();
        ASSERT_NE(w, nullptr);
        spy = std::make_unique<QSignalSpy>(w.data(), &frmMetodo::verificato);
    }
    template <class T = QWidget> T* c(const char* nome) const {
        T* t = w->findChild<T*>(nome);
        EXPECT_NE(t, nullptr) << nome;
        return t;
    }
    QString nestr() const { return c<QLabel>("lblnestr")->text(); }
    QScrollBar* scroll() const { return w->scrollBar(); }
    QStringList contatori() const {
        return {c<QLineEdit>("txtgiocabili")->text(), c<QLineEdit>("txtvincenti")->text(),
                c<QLineEdit>("txtingioco")->text()};
    }
    QByteArray visore() const { return c<VisoreReport>("RichTextBox1")->toPlainText().toUtf8(); }
    // The viewer shows the report file as it is, line for line.
    void mostraEsiti() const { EXPECT_EQ(visore(), leggi("Esiti.txt").replace("\r\n", "\n")); }
    QComboBox* combo() const { return c<QComboBox>("cmbMetodo"); }
    void clic(const char* nome) { QTest::mouseClick(c<QWidget>(nome), Qt::LeftButton); }
    void scegli(int i) {
        auto* o = c<QRadioButton>(i == 0 ? "optSelMetodo_0" : "optSelMetodo_1");
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }
    int controlli() const { return int(spy->count()); }

    // The report of the last draw of prepara() with every method.
    static QByteArray esitiUltima() {
        return righe({" Previsione n.°1", " Metodo: Metodo 1", " Colpi ancora in gioco: 5", " Ruote: Ba", " Ambate: 5",
                      "", " Esito:", " In gioco", Fine, " Previsione n.°2", " Metodo: Metodo 2",
                      " Colpi ancora in gioco: 2", " Ruote: Ca", " Ambate: 7", "", " Esito:", " In gioco", Fine});
    }

    QPointer<frmMetodo> w;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(frmMetodoTest, OpensOnTheLastDrawAndChecksIt) {
    prepara();
    frame->findChild<QAction*>("mnuMetodi")->trigger();
    w = frame->figlio<frmMetodo>();
    ASSERT_NE(w, nullptr);

    EXPECT_EQ(w->Caption(), QStringLiteral("Quorvane Previsione"));
    EXPECT_EQ(w->subWindow()->size(), Twips::size(12660, 6960));
    EXPECT_EQ(w->subWindow()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
              Qt::WindowFlags());
    EXPECT_EQ(scroll()->minimum(), 1);
    EXPECT_EQ(scroll()->maximum(), N + 1);
    EXPECT_EQ(scroll()->value(), N + 1);
    EXPECT_EQ(w->UltimaEstr(), N);
    EXPECT_EQ(w->EstrVis(), N);
    EXPECT_EQ(nestr(), QString::number(N));
    EXPECT_EQ(c<QLabel>("lbldataestr")->text(), ArchivioEstr::carica().valore().testoData(N));
    EXPECT_EQ(w->txtestrText(GrigliaEstr::cella(11, 5)), QStringLiteral("90"));
    EXPECT_EQ(contatori(), (QStringList{"2", "0", "2"}));
    EXPECT_EQ(leggi("Esiti.txt"), QByteArray(esitiUltima()).replace("\n", "\r\n"));
    EXPECT_EQ(visore(), esitiUltima());
}

// The archive grows while the window is open (the download closes no window): the next check counts it afresh, so
// forecasts whose colpi have all been drawn meanwhile are negative, not still in play.
TEST_F(frmMetodoTest, EachCheckTakesTheDrawCountOfTheArchiveAsItIsThen) {
    prepara();
    apri();
    ASSERT_EQ(contatori(), (QStringList{"2", "0", "2"}));
    ASSERT_TRUE(archivioProva(N + 5).scriviIn(percorso("archivion71.dat")).ok());
    scegli(0); // "Tutti" again checks the draw shown, the last one of the window's load
    EXPECT_EQ(nestr(), QString::number(N));
    EXPECT_EQ(contatori(), (QStringList{"2", "0", "0"}));
    EXPECT_EQ(visore(), righe({" Previsione n.°1", " Metodo: Metodo 1", " Ruote: Ba", " Ambate: 5", "",
                               " Esito:", " Negativo", Fine, " Previsione n.°2", " Metodo: Metodo 2", " Ruote: Ca",
                               " Ambate: 7", "", " Esito:", " Negativo", Fine}));
}

TEST_F(frmMetodoTest, ControlsFontsAndColoursOfTheWindow) {
    prepara(30);
    apri();
    EXPECT_EQ(scroll()->geometry(), Twips::rect(4680, 960, 375, 3975));
    EXPECT_EQ(scroll()->pageStep(), 10);
    EXPECT_EQ(scroll()->singleStep(), 1);
    EXPECT_EQ(w->griglia().txtestr(7)->geometry(), Twips::rect(1680 + 600 * 2, 960 + 360, 495, 375));
    for (NumberCell* cella : w->griglia().celle()) {
        EXPECT_EQ(cella->palette().color(QPalette::Base), QColor(192, 192, 192));
        EXPECT_TRUE(cella->font().bold());
        EXPECT_EQ(cella->font().pointSizeF(), 9.75);
    }
    EXPECT_EQ(c<QLabel>("Label1")->font().pointSize(), 12);
    EXPECT_EQ(c<QLabel>("Label2")->text(), QStringLiteral("Bari"));
    EXPECT_EQ(c<QLabel>("Label2")->geometry(), Twips::rect(360, 1080, 975, 255));
    EXPECT_EQ(c<QLabel>("Label3")->geometry(), Twips::rect(360, 1080 + 3600, 1095, 255));
    EXPECT_EQ(c<QLabel>("Label3")->font().pointSizeF(), 9.75);

    auto* gruppo = c<xpgroupbox>("xpgroupbox1");
    EXPECT_EQ(gruppo->geometry(), Twips::rect(5160, 120, 2895, 1455));
    EXPECT_EQ(gruppo->Caption(), QString());
    EXPECT_EQ(gruppo->BackColor(), 0x8000000Fu);
    const struct {
        const char *etichetta, *testo, *casella;
        int top;
    } contatori[] = {
        {"Label2_1", "Giocabili", "txtgiocabili", 240},
        {"Label2_3", "Vincenti", "txtvincenti", 600},
        {"Label2_4", "In gioco", "txtingioco", 960},
    };
    for (const auto& k : contatori) {
        EXPECT_EQ(c<QLabel>(k.etichetta)->parentWidget(), gruppo);
        EXPECT_EQ(c<QLabel>(k.etichetta)->text(), QString::fromUtf8(k.testo));
        EXPECT_EQ(c<QLineEdit>(k.casella)->parentWidget(), gruppo);
        EXPECT_EQ(c<QLineEdit>(k.casella)->geometry(), Twips::rect(1920, k.top, 495, 285));
    }

    auto* frame2 = c<QGroupBox>("Frame2");
    EXPECT_EQ(frame2->title(), QStringLiteral("Seleziona Metodo"));
    EXPECT_TRUE(c<QRadioButton>("optSelMetodo_0")->isChecked());
    EXPECT_EQ(c<QRadioButton>("optSelMetodo_0")->text(), QStringLiteral("Tutti"));
    EXPECT_EQ(c<QRadioButton>("optSelMetodo_1")->text(), QStringLiteral("Scegli"));
    EXPECT_EQ(c<QRadioButton>("optSelMetodo_1")->geometry(), Twips::rect(120, 840, 1095, 375));
    EXPECT_EQ(combo()->parentWidget(), frame2);
    EXPECT_TRUE(combo()->isEditable());
    EXPECT_FALSE(combo()->isEnabled());
    EXPECT_EQ(combo()->count(), 2);
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("Metodo 1"));
    EXPECT_EQ(combo()->itemText(1), QStringLiteral("Metodo 2"));
    EXPECT_EQ(c<VisoreReport>("RichTextBox1")->geometry(), Twips::rect(5160, 1680, 7335, 4095));
    EXPECT_TRUE(c<VisoreReport>("RichTextBox1")->isReadOnly());

    const struct {
        const char *nome, *caption, *tooltip;
        QRect posto;
    } pulsanti[] = {
        {"btnAnnulla", "Esci", "Chiudi la finestra", Twips::rect(840, 5160, 1335, 375)},
        {"btnTrova", "Cerca Estrazione", "Cerca Estrazione di gioco", Twips::rect(2520, 5160, 1455, 375)},
        {"btnStampa", "Stampa", "Stampa Previsione", Twips::rect(7680, 5880, 1455, 375)},
    };
    for (const auto& p : pulsanti) {
        auto* b = c<xpcmdbutton>(p.nome);
        EXPECT_EQ(b->Caption(), QString::fromLatin1(p.caption));
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(p.tooltip));
        EXPECT_EQ(b->geometry(), p.posto);
    }
}

TEST_F(frmMetodoTest, EveryScrollValueShowsAndChecksItsDraw) {
    prepara(40);
    apri();
    const struct {
        int valore, estrazione;
        QStringList contatori;
    } casi[] = {
        {21, 20, {"2", "1", "0"}}, // draw n - 20: one winner, one negative
        {2, 1, {"0", "0", "0"}},   {1, 1, {"0", "0", "0"}}, {3, 2, {"0", "0", "0"}}, {41, 40, {"2", "0", "2"}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.valore);
        const int prima = controlli();
        scroll()->setValue(k.valore);
        EXPECT_EQ(controlli(), prima + 1);
        EXPECT_EQ(w->EstrVis(), k.estrazione);
        EXPECT_EQ(nestr(), QString::number(k.estrazione));
        EXPECT_EQ(contatori(), k.contatori);
        mostraEsiti();
    }
    // A draw with no forecast: an empty report and an empty viewer.
    scroll()->setValue(2);
    EXPECT_EQ(leggi("Esiti.txt"), QByteArray());
    EXPECT_EQ(visore(), QByteArray());

    scroll()->setValue(21);
    EXPECT_EQ(visore(), righe({" Previsione n.°1", " Metodo: Metodo 1", " Ruote: Ba", " Ambate: 86", "",
                               " Esito:", " Ambata 86 Ba al 1°colpo", " Ambata 86 Ba al 2°colpo",
                               " Ambata 86 Ba al 3°colpo", Fine, " Previsione n.°2", " Metodo: Zeta", " Ruote: Fi",
                               " Ambate: 10", "", " Esito:", " Negativo", Fine}));
}

TEST_F(frmMetodoTest, LargeChangeMovesTenDrawsAndADragChecksWhereItEnds) {
    prepara(40);
    apri();
    scroll()->setFocus();
    QTest::keyClick(scroll(), Qt::Key_PageUp);
    EXPECT_EQ(scroll()->value(), 31);
    EXPECT_EQ(nestr(), QStringLiteral("30"));
    QTest::keyClick(scroll(), Qt::Key_PageUp);
    EXPECT_EQ(nestr(), QStringLiteral("20"));
    EXPECT_EQ(contatori(), (QStringList{"2", "1", "0"}));
    QTest::keyClick(scroll(), Qt::Key_PageDown);
    EXPECT_EQ(nestr(), QStringLiteral("30"));

    // A drag checks the draw where it is let go, not every draw it passes.
    const int prima = controlli();
    scroll()->setSliderDown(true);
    for (int v = 30; v >= 22; --v)
        scroll()->setSliderPosition(v);
    EXPECT_EQ(controlli(), prima);
    scroll()->setSliderDown(false);
    EXPECT_EQ(controlli(), prima + 1);
    EXPECT_EQ(nestr(), QStringLiteral("21"));
}

TEST_F(frmMetodoTest, ScegliChecksTheChosenMethodTwiceAndTuttiAllAgain) {
    prepara(40);
    apri();
    scroll()->setValue(21);
    const int prima = controlli();

    scegli(1);
    EXPECT_TRUE(combo()->isEnabled());
    EXPECT_EQ(combo()->currentText(), QStringLiteral("Metodo 1"));
    EXPECT_EQ(controlli(), prima + 2) << "selecting the first method checks once, the choice once more";
    EXPECT_EQ(contatori(), (QStringList{"1", "1", "0"}));
    EXPECT_TRUE(visore().contains(" Metodo: Metodo 1\n"));
    EXPECT_FALSE(visore().contains("Zeta"));
    mostraEsiti();

    scegli(0);
    EXPECT_FALSE(combo()->isEnabled());
    EXPECT_EQ(controlli(), prima + 3);
    EXPECT_EQ(contatori(), (QStringList{"2", "1", "0"}));
    EXPECT_TRUE(visore().contains(" Metodo: Zeta\n"));

    // The box still stands on the first method: choosing "Scegli" again changes no selection, so one check.
    scegli(1);
    EXPECT_EQ(controlli(), prima + 4);
    EXPECT_EQ(contatori(), (QStringList{"1", "1", "0"}));

    // A typed name runs nothing by itself; the next check uses it as typed.
    combo()->lineEdit()->selectAll();
    QTest::keyClicks(combo()->lineEdit(), "Zeta");
    EXPECT_EQ(controlli(), prima + 4);
    scroll()->setValue(20);
    scroll()->setValue(21);
    EXPECT_EQ(contatori(), (QStringList{"1", "0", "0"}));
    EXPECT_TRUE(visore().contains(" Metodo: Zeta\n"));
    EXPECT_EQ(combo()->count(), 2);

    // After typing, "Scegli" again selects the first method anew: two checks.
    scegli(0);
    const int dopoTutti = controlli();
    scegli(1);
    EXPECT_EQ(controlli(), dopoTutti + 2);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("Metodo 1"));

    // Choosing an item of the list checks at once with that method.
    combo()->setFocus();
    QTest::keyClick(combo(), Qt::Key_Down);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("Metodo 2"));
    EXPECT_EQ(controlli(), dopoTutti + 3);
    EXPECT_EQ(contatori(), (QStringList{"0", "0", "0"}));
    scroll()->setValue(41);
    EXPECT_EQ(visore(), righe({" Previsione n.°1", " Metodo: Metodo 2", " Colpi ancora in gioco: 2", " Ruote: Ca",
                               " Ambate: 7", "", " Esito:", " In gioco", Fine}));

    // A click on the option already chosen acts too. On "Scegli" over a typed name: the first method comes back in
    // its place and is checked, so the box and the report agree.
    combo()->lineEdit()->selectAll();
    QTest::keyClicks(combo(), "Zeta");
    const int primaDelClic = controlli();
    scegli(1);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("Metodo 1"));
    EXPECT_EQ(controlli(), primaDelClic + 2);
    EXPECT_TRUE(visore().startsWith(righe({" Previsione n.°1", " Metodo: Metodo 1"})));
    // The box already on the first method: its selection does not change, so the option's own check only.
    scegli(1);
    EXPECT_EQ(controlli(), primaDelClic + 3);
    scegli(0);
    scegli(0);
    EXPECT_EQ(controlli(), primaDelClic + 5);
    EXPECT_TRUE(visore().contains(" Metodo: Metodo 2\n"));
}

TEST_F(frmMetodoTest, AnEmptyArchiveShowsSlotOneAndChecksNothing) {
    QDir().mkpath(percorso("Metodi"));
    salvaMetodo("Metodo 1", {previsione(1, Ba, 3, 5)});
    apri();
    EXPECT_EQ(scroll()->maximum(), 1);
    EXPECT_EQ(scroll()->value(), 1);
    EXPECT_EQ(nestr(), QStringLiteral("1"));
    EXPECT_EQ(c<QLabel>("lbldataestr")->text(), QStringLiteral("0/0/000"));
    EXPECT_FALSE(QFileInfo::exists(percorso("Esiti.txt"))) << "no check ran";
    EXPECT_EQ(contatori(), (QStringList{"", "", ""}));
    EXPECT_EQ(visore(), QByteArray());
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
}

TEST_F(frmMetodoTest, AnUnreadableArchiveIsToldOnceHoweverOftenTheWindowChecks) {
    QDir().mkpath(percorso("Metodi"));
    salvaMetodo("Metodo 1", {previsione(1, Ba, 3, 5)});
    archivioIlleggibile();
    apri();
    ASSERT_EQ(DialogSeam::messaggi(), QStringList{MsgArchivioIlleggibile()});
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(nestr(), QString()) << "no draw is shown as if the archive were empty";

    // Each change of the method choice checks again, and the check cannot read the archive either.
    scegli(1);
    scegli(0);
    EXPECT_GE(controlli(), 2);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(contatori(), (QStringList{"", "", ""}));
    EXPECT_EQ(visore(), QByteArray());
}

TEST_F(frmMetodoTest, FindByNumberOrDateShowsAndChecksTheDraw) {
    prepara(40);
    apri();
    DialogSeam::digita("20");
    clic("btnTrova");
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Cerca Estrazione"));
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.contains("compreso tra 1 e 40)"));
    EXPECT_EQ(scroll()->value(), 21);
    EXPECT_EQ(nestr(), QStringLiteral("20"));
    EXPECT_EQ(contatori(), (QStringList{"2", "1", "0"}));

    // Draw 3 of archivioProva is dated 7 March 1999.
    const int prima = controlli();
    DialogSeam::digita("07/03/1999");
    clic("btnTrova");
    EXPECT_EQ(scroll()->value(), 4);
    EXPECT_EQ(nestr(), QStringLiteral("3"));
    EXPECT_EQ(controlli(), prima + 1);
    EXPECT_EQ(contatori(), (QStringList{"0", "0", "0"}));

    // Refused answers leave the window as it was.
    DialogSeam::azzera();
    DialogSeam::digita("41");
    clic("btnTrova");
    DialogSeam::digita("1/1/2030");
    clic("btnTrova");
    EXPECT_EQ(DialogSeam::messaggi(),
              (QStringList{DialogSeam::mostrati()[0].prompt, "Inserisci un valore corretto compreso tra 1 e 40.",
                           DialogSeam::mostrati()[2].prompt, "Inserisci una data corretta"}));
    EXPECT_EQ(nestr(), QStringLiteral("3"));
    EXPECT_EQ(controlli(), prima + 1);
}

TEST_F(frmMetodoTest, PrintAsksAndPrintsTheWholeReport) {
    prepara(40);
    apri();
    const QString pdf = percorso("stampa.pdf");
    StampaSeam::suPdf(pdf);

    DialogSeam::rispondi(vb::vbNo);
    clic("btnStampa");
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt, QStringLiteral("Stampo la previsione?"));
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Zelvaro"));
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbYesNo);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(visore(), esitiUltima());

    DialogSeam::azzera();
    c<VisoreReport>("RichTextBox1")->selectAll();
    DialogSeam::rispondi(vb::vbYes);
    clic("btnStampa");
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    StampaSeam::suPdf(QString());
}

TEST_F(frmMetodoTest, PrintingWithNoDefaultPrinterWarnsAndTheWindowGoesOn) {
    ASSERT_TRUE(senzaStampanti);
    ASSERT_TRUE(QPrinterInfo::defaultPrinterName().isEmpty());
    StampaSeam::suPdf(QString());
    prepara(40);
    apri();
    DialogSeam::rispondi(vb::vbYes);
    clic("btnStampa");
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_TRUE(DialogSeam::mostrati()[1].prompt.startsWith("Nessuna stampante predefinita"));
    EXPECT_EQ(DialogSeam::mostrati()[1].stile, vb::vbExclamation);
    EXPECT_EQ(frame->figlio<frmMetodo>(), w.data());
    EXPECT_EQ(visore(), esitiUltima());
    scroll()->setValue(21);
    EXPECT_EQ(contatori(), (QStringList{"2", "1", "0"}));
}

TEST_F(frmMetodoTest, AReportThatCannotBeCreatedIsToldAndShowsNoCounters) {
    prepara(40);
    apri();
    ASSERT_EQ(visore(), esitiUltima());
    QFile::remove(percorso("Esiti.txt"));
    QDir().mkpath(percorso("Esiti.txt")); // a folder where the report should go
    scroll()->setValue(21);
    QTest::qWait(50);
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.startsWith("La verifica delle previsioni non è stata eseguita."));
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.contains("Esiti.txt"));
    EXPECT_EQ(nestr(), QStringLiteral("20"));
    EXPECT_EQ(contatori(), (QStringList{"", "", ""}));
    EXPECT_EQ(visore(), QByteArray()) << "the last draw's report must not stand for this one";
}

// A name that names no method stops the check before the engine empties the report or looks at a method file,
// whichever way the window came to it: "Scegli" checked without the window's own click (as an assistive tool's
// action may do) leaves the box empty; a typed name may be blank, "." or "..".
TEST_F(frmMetodoTest, AnInvalidMethodNameIsRefusedBeforeAnyFileIsTouched) {
    prepara(40);
    apri();
    const auto digita = [&](const QString& nome) {
        scegli(1);
        combo()->lineEdit()->selectAll();
        QTest::keyClicks(combo()->lineEdit(), nome);
    };
    const struct {
        std::function<void()> scegli;
        QString errore;
    } casi[] = {
        {[&] { c<QRadioButton>("optSelMetodo_1")->setChecked(true); }, QStringLiteral("Il nome del metodo è vuoto.")},
        {[&] { digita(QStringLiteral("   ")); }, QStringLiteral("Il nome del metodo è vuoto.")},
        {[&] { digita(QStringLiteral(".")); }, QStringLiteral("Il nome del metodo \".\" non è valido.")},
        {[&] { digita(QStringLiteral(" .. ")); }, QStringLiteral("Il nome del metodo \" .. \" non è valido.")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.errore.toStdString());
        scegli(0); // a complete check: the next cause is told again
        ASSERT_EQ(visore(), esitiUltima());
        DialogSeam::azzera();
        caso.scegli();
        const QByteArray esiti = leggi("Esiti.txt");
        scroll()->setValue(21);
        QTest::qWait(50);
        ASSERT_EQ(DialogSeam::mostrati().size(), 1);
        EXPECT_EQ(DialogSeam::mostrati()[0].prompt,
                  QStringLiteral("La verifica delle previsioni non è stata eseguita.\n") + caso.errore);
        EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
        EXPECT_EQ(contatori(), (QStringList{"", "", ""}));
        EXPECT_EQ(visore(), QByteArray());
        EXPECT_EQ(leggi("Esiti.txt"), esiti) << "the report of the last check is left as it was";
        scroll()->setValue(41);
    }
    EXPECT_EQ(QDir(percorso("Metodi")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Metodo 1.dat", "Metodo 2.dat", "Zeta.dat"}))
        << "no .dat, ..dat or ...dat";
}

// Methods that cannot be listed are not "no forecasts": nothing is checked and the window says why.
TEST_F(frmMetodoTest, MethodsThatCannotBeListedAreToldAndNothingIsShownAsChecked) {
    prepara(40);
    QDir(percorso("Metodi")).removeRecursively();
    scrivi("Metodi", "un file");
    apri();
    QTest::qWait(50);
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt,
              QStringLiteral("La verifica delle previsioni non è stata eseguita.\nImpossibile leggere la cartella "
                             "Metodi: al posto di una cartella del percorso c'è un file"));
    EXPECT_EQ(contatori(), (QStringList{"", "", ""}));
    EXPECT_EQ(visore(), QByteArray());
}

TEST_F(frmMetodoTest, ACheckCutShortShowsWhatItReachedAndSaysSo) {
    prepara(40);
    // Listed after "Metodo 1" and "Metodo 2", before "Zeta": a file no one can read.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("Metodi/Rotto.dat")));
    apri();
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty()) << "the warning waits until the window's load is over";
    QTest::qWait(50);
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.startsWith("La verifica delle previsioni si è interrotta"));
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.contains("Rotto"));
    EXPECT_EQ(contatori(), (QStringList{"2", "0", "2"}));
    EXPECT_EQ(visore(), esitiUltima());
}

// A press in the scroll bar's trough steps one page and checks; a box opened by that step would swallow the
// release, and the bar's auto-repeat would go on stepping and checking behind it. The warning comes once the step
// is over, once per cause, and stops the bar first.
TEST_F(frmMetodoTest, AWarningComesAfterTheScrollStepOncePerCauseAndStopsTheBar) {
    prepara(40);
    apri();
    ASSERT_TRUE(DialogSeam::mostrati().isEmpty());
    // From now on every check is cut short by a file no one can read.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("Metodi/Rotto.dat")));
    const auto avvisi = [] {
        int n = 0;
        for (const auto& m : DialogSeam::mostrati())
            n += m.prompt.startsWith(QStringLiteral("La verifica delle previsioni si è interrotta")) ? 1 : 0;
        return n;
    };
    const int prima = controlli();
    const QPoint trogolo(scroll()->width() / 2, 3 * scroll()->width() / 2); // just below the up arrow
    QTest::mousePress(scroll(), Qt::LeftButton, {}, trogolo);
    EXPECT_EQ(controlli(), prima + 1);
    EXPECT_EQ(nestr(), QStringLiteral("30"));
    EXPECT_EQ(avvisi(), 0) << "not inside the scroll bar's handler";
    // The button stays down, as when a box takes the release; the bar's auto-repeat would start after half a second.
    QTest::qWait(1500);
    EXPECT_EQ(avvisi(), 1);
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_TRUE(DialogSeam::mostrati()[0].prompt.contains("Rotto"));
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(controlli(), prima + 1) << "no further step, check or warning";
    EXPECT_EQ(nestr(), QStringLiteral("30"));
    QTest::mouseRelease(scroll(), Qt::LeftButton, {}, trogolo);

    // The same cause again: the check shows what it reached, without a further box.
    QTest::mouseClick(scroll(), Qt::LeftButton, {}, trogolo);
    QTest::qWait(50);
    EXPECT_EQ(nestr(), QStringLiteral("20"));
    EXPECT_EQ(controlli(), prima + 2);
    EXPECT_EQ(avvisi(), 1);

    // A check that completes ends the cause; when it comes back, it is told again.
    QFile::remove(percorso("Metodi/Rotto.dat"));
    scroll()->setValue(31);
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("Metodi/Rotto.dat")));
    scroll()->setValue(21);
    scroll()->setValue(41);
    EXPECT_EQ(avvisi(), 1) << "still inside the code that moved the bar";
    QTest::qWait(50);
    EXPECT_EQ(avvisi(), 2) << "two checks cut short for one cause: one warning";
    EXPECT_EQ(contatori(), (QStringList{"2", "0", "2"}));
}

TEST_F(frmMetodoTest, EsciClosesTheWindow) {
    prepara(25);
    apri();
    clic("btnAnnulla");
    EXPECT_EQ(frame->figlio<frmMetodo>(), nullptr);
}

TEST_F(frmMetodoTest, EveryWayOfTheFrameOpensTheWindow) {
    prepara(25);
    struct Via {
        const char* nome;
        std::function<void()> apri;
        int numMetodo; // NumMetodo afterwards; -1 unchanged
    };
    const QList<Via> vie = {
        {"menu", [&] { frame->findChild<QAction*>("mnuMetodi")->trigger(); }, -1},
        {"Morvek", [&] { frame->findChild<QToolButton*>("Morvek")->click(); }, -1},
        {"NumPrev2", [&] { frame->findChild<QAction*>("NumPrev2")->trigger(); }, 3},
        {"NumPrev3", [&] { frame->findChild<QAction*>("NumPrev3")->trigger(); }, 4},
        {"NumPrev6", [&] { frame->findChild<QAction*>("NumPrev6")->trigger(); }, 7},
        {"NumPrev7", [&] { frame->findChild<QAction*>("NumPrev7")->trigger(); }, 8},
        {"NumPrev8", [&] { frame->findChild<QAction*>("NumPrev8")->trigger(); }, 9},
        {"NumPrev9", [&] { frame->findChild<QAction*>("NumPrev9")->trigger(); }, 10},
        {"ApriMetodo1", [&] { frame->ApriMetodo1(); }, 1},
        {"ApriMetodo2", [&] { frame->ApriMetodo2(); }, 2},
        {"ApriMetodo3", [&] { frame->ApriMetodo3(); }, 3},
        {"ApriMetodo4", [&] { frame->ApriMetodo4(); }, 4},
        {"ApriMetodo5", [&] { frame->ApriMetodo5(); }, 5},
        {"ApriMetodo6", [&] { frame->ApriMetodo6(); }, 6},
        {"ApriMetodo7", [&] { frame->ApriMetodo7(); }, 7},
        {"ApriMetodo8", [&] { frame->ApriMetodo8(); }, 8},
        {"ApriMetodo9", [&] { frame->ApriMetodo9(); }, 9},
        {"ApriMetodo10", [&] { frame->ApriMetodo10(); }, 10},
        {"ApriMetodo2Diretto", [&] { frame->ApriMetodo2Diretto(); }, 2},
    };
    for (const Via& via : vie) {
        SCOPED_TRACE(via.nome);
        frame->chiudiFigli();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint16 prima = frame->NumMetodo();
        QFile::remove(percorso("Esiti.txt"));
        via.apri();
        auto* m = frame->figlio<frmMetodo>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->EstrVis(), 25);
        EXPECT_TRUE(QFileInfo::exists(percorso("Esiti.txt"))) << "loaded and checked";
        EXPECT_EQ(frame->NumMetodo(), via.numMetodo < 0 ? prima : via.numMetodo);
    }
}

// The whole way a user takes: the frame, the menu bar's "&Quorvane Previsione", the last draw's report.
TEST_F(frmMetodoTest, FromTheMenuBarToTheReportOfTheLastDraw) {
    prepara();
    QMenuBar* barra = frame->menuBar();
    QAction* voce = nullptr;
    for (QAction* a : barra->actions())
        if (a->text() == QStringLiteral("&Quorvane Previsione"))
            voce = a;
    ASSERT_NE(voce, nullptr);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(voce).center());

    w = frame->figlio<frmMetodo>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(frame->area()->activeSubWindow(), w->subWindow());
    EXPECT_EQ(nestr(), QString::number(N));
    EXPECT_EQ(visore(), esitiUltima());
    EXPECT_EQ(contatori(), (QStringList{"2", "0", "2"}));
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
}
