// The in-play and winners scans: which forecasts they select and report, the whole report files, the window they
// drive (progress, yields, end state) and the ways a scan ends early.
#include "forecasts/core/ScansioneGestione.h"
#include "forecasts/core/FileMetodi.h"
#include "platform/core/ErroriFile.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/Tubo.h"

#include <QFileInfo>
#include <functional>

namespace {

// Forecasts are placed by draw relative to L, so L is the last draw on the archive and L - k lies
// k draws before it; a forecast calculated at c with n colpi plays draws c+1 to c+n.
constexpr int L = 1010; // draws in the test archive

// A window that writes down what the scan does to it.
class FintaScansione : public FormScansione {
public:
    // Starts at -1, so a read before any setPrgbarValue call would show that the scan never set
    // progress.
    int prgbarValue() const override { return value; }
    // Each setter only stores and logs, so a test can compare the whole ordered sequence of calls
    // the scan made.
    void setPrgbarValue(int v) override {
        value = v;
        registro << QStringLiteral("Value=%1").arg(v);
    }
    void setPrgbarMax(int m) override {
        max = m;
        registro << QStringLiteral("Max=%1").arg(m);
    }
    // Logs the progress seen at the moment of the yield, then runs the hook, which may close the
    // window or inspect the report mid-scan; returning false tells the scan the window went away,
    // and the scan reports this through finestraChiusa.
    bool cedi() override {
        registro << QStringLiteral("cedi %1/%2").arg(value).arg(max);
        if (allaCessione)
            allaCessione();
        return !chiusa;
    }
    // The bool goes through QString::arg's integer overload, so entries read "=1" or "=0", as the
    // expected logs spell them.
    void setLblPrevVisible(bool v) override { registro << QStringLiteral("lblPrev=%1").arg(v); }
    void setRichTextBox1Visible(bool v) override { registro << QStringLiteral("RichTextBox1=%1").arg(v); }
    void setBtnStampaEnabled(bool v) override { registro << QStringLiteral("btnStampa=%1").arg(v); }

    // The calls after the last yield.
    QStringList finale() const {
        // Walks back to just past the last "cedi" entry; with no yield at all i reaches 0 and the
        // whole log comes back. For example {Value=1, cedi 1/1, RichTextBox1=1, btnStampa=1} gives
        // the last two entries.
        qsizetype i = registro.size();
        while (i > 0 && !registro[i - 1].startsWith(QLatin1String("cedi")))
            --i;
        return registro.mid(i);
    }

    int value = -1, max = -1;
    bool chiusa = false;
    // Runs inside every yield before its answer is computed, so setting chiusa here makes that
    // same yield report the window closed.
    std::function<void()> allaCessione;
    QStringList registro;
};

} // namespace

// Both scan helpers write the archive first, so draws added with esce after the fixture is built
// are on disk before the scan reads them.
class ScansioneGestioneTest : public CartellaTemporanea {
protected:
    ArchivioEstr archivio = archivioProva(L);
    FintaScansione finestra;

    // In-play scans pass 0 as the count of last draws; with tutti false only the method named by
    // metodo is scanned.
    RisultatoScansione inGioco(bool tutti = true, const QString& metodo = {}) {
        EXPECT_TRUE(archivio.scrivi().ok());
        return ScansioneGestione().PrevInGioco({tutti, metodo, 0}, finestra);
    }
    // ultime is N, the window of the last N draws a first winning colpo must fall in.
    RisultatoScansione vincenti(int ultime, bool tutti = true, const QString& metodo = {}) {
        EXPECT_TRUE(archivio.scrivi().ok());
        return ScansioneGestione().PrevVincenti({tutti, metodo, ultime}, finestra);
    }
    QByteArray prevGioco() const { return leggi("PrevGioco.txt"); }
    QByteArray vinc() const { return leggi("Vincenti.txt"); }
};

TEST_F(ScansioneGestioneTest, InPlayReportListsTheOpenForecastsWithoutHits) {
    auto chiusa = previsione(L - 10, {Ba}, 10); // last colpo is the last draw: settled
    chiusa.ambate = {1};
    // Calculated at L-9 with 10 colpi, it has played 9 draws and has one left, as the report's
    // "Colpi ancora in gioco: 1" shows.
    auto unColpo = previsione(L - 9, {Ba, Ro, Tutte}, 10);
    unColpo.telefono = {899, 50, 60, 66};
    unColpo.ambate = {21, 36};
    unColpo.ambiSecchi = {{15, 50}, {25, 12}};
    unColpo.sortiSuperiori = {{15, 50, 66, 71}, {25, 12, 10}};
    auto vinta = previsione(L - 4, {Ba}, 10); // won at colpo 2: not in play any more
    vinta.ambate = {7};
    esce(archivio, L - 2, Ba, {7});
    // Calculated at the last draw, none of its 5 colpi has been played, so all 5 count as still in
    // play.
    auto allUltima = previsione(L, {Tutte}, 5);
    allUltima.ambiSecchi = {{1, 2}};
    // With no colpi it is never in play and is left out of the report.
    auto zeroColpi = previsione(L, {Ba}, 0);
    zeroColpi.ambate = {3};
    salvaMetodo("Metodo 1", {chiusa, unColpo, vinta});
    salvaMetodo("Metodo 2", {zeroColpi, allUltima});

    // The two selected forecasts come from different method files, yet they are numbered 1 and 2
    // in one sequence.
    const RisultatoScansione r = inGioco();
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.NumPrevisione, 2);
    // Lines for empty fields are left out (the second block has no telephone line and no Ambate
    // line), and each block ends with a blank line and a rule.
    EXPECT_EQ(prevGioco(), testo({
                               " Previsione n.°1",
                               " Metodo: Metodo 1",
                               " Numero di Telefono di previsione: 899.50.60.66",
                               " Colpi ancora in gioco: 1",
                               " Ruote: Ba-Ro-Tutte",
                               " Ambate: 21-36",
                               " Ambi Secchi: 15-50;25-12",
                               " Sorti Superiori: 15-50-66-71;25-12-10",
                               "",
                               "___________________________________",
                               " Previsione n.°2",
                               " Metodo: Metodo 2",
                               " Colpi ancora in gioco: 5",
                               " Ruote: Tutte",
                               " Ambi Secchi: 1-2",
                               "",
                               "___________________________________",
                           }));
    // A report with forecasts ends by showing the text box and enabling printing, after the last
    // yield.
    EXPECT_EQ(finestra.finale(), QStringList({"RichTextBox1=1", "btnStampa=1"}));
}

TEST_F(ScansioneGestioneTest, WinnersReportHoldsTheHitsOfTheFirstWinningColpo) {
    // Calculated at L-2, so the hits at L fall on colpo 2.
    auto p = previsione(L - 2, {Ba, Ro, Tutte}, 10);
    // Each telephone part is printed as two digits at least, so 5 becomes "05".
    p.telefono = {899, 5};
    p.ambate = {21};
    p.ambiSecchi = {{15, 50}};
    esce(archivio, L, Ba, {21, 15, 50}); // colpo 2: the ambata, the pair on Bari, su Tutte on Bari
    // The pair counts on Napoli only through Tutte, since Napoli is not one of the forecast's own
    // ruote.
    esce(archivio, L, Na, {50, 15});     // and su Tutte on Napoli
    auto soloTutte = previsione(L - 5, {Tutte}, 10);
    // Its ambata 15 comes out on Napoli at L-2, but only the pair is reported, so the scan does
    // not report an ambata "su Tutte" here.
    soloTutte.ambate = {15};
    soloTutte.ambiSecchi = {{15, 50}};
    esce(archivio, L - 2, Na, {15, 50}); // colpo 3 of this one
    auto inGiocoAncora = previsione(L - 3, {Ge}, 10);
    inGiocoAncora.ambate = {40};
    salvaMetodo("A", {p, inGiocoAncora});
    salvaMetodo("B", {soloTutte});

    // Both first winning colpi, at L and at L-2, lie in the last 3 draws; the Genova forecast has
    // no hit and is left out.
    const RisultatoScansione r = vincenti(3);
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.NumPrevisione, 2);
    // The pair on Napoli at L is also colpo 5 of the second forecast, but only the hits of its
    // first winning colpo, the third, are listed.
    EXPECT_EQ(vinc(), testo({
                          " Previsione n.°1",
                          " Metodo: A",
                          " Numero di Telefono di previsione: 899.05",
                          " Ruote: Ba-Ro-Tutte",
                          " Ambate: 21",
                          " Ambi Secchi: 15-50",
                          "",
                          " Esito: ",
                          " Ambata 21 Ba al 2°colpo",
                          " Ambo 15-50 Ba al 2°colpo",
                          " Ambo 15-50 su Tutte (Ba) al 2°colpo",
                          " Ambo 15-50 su Tutte (Na) al 2°colpo",
                          "___________________________________",
                          " Previsione n.°2",
                          " Metodo: B",
                          " Ruote: Tutte",
                          " Ambate: 15",
                          " Ambi Secchi: 15-50",
                          "",
                          " Esito: ",
                          " Ambo 15-50 su Tutte (Na) al 3°colpo",
                          "___________________________________",
                      }));
    EXPECT_EQ(finestra.finale(), QStringList({"RichTextBox1=1", "btnStampa=1"}));
}

TEST_F(ScansioneGestioneTest, FirstWinningDrawAgainstTheLastNDraws) {
    struct Caso {
        int calcolo, colpi;
        std::vector<int> usciteAmbata; // draws where the forecast's ambata comes out on Bari
        int ultime;
        bool riportata;
    };
    // With N the window holds draws L-N+1 to L: the hit at L-2 needs N of at least 3, and a hit at
    // L-1 is missed by N = 1.
    const Caso casi[] = {
        {L - 4, 10, {L - 2}, 1, false},
        {L - 4, 10, {L - 2}, 2, false},
        {L - 4, 10, {L - 2}, 3, true},
        {L - 4, 10, {L - 2}, 4, true},
        {L - 4, 10, {L - 2}, 5, true},
        {L - 4, 10, {L}, 1, true},
        {L - 4, 10, {L - 1}, 1, false},
        // Hits at colpo 2 and colpo 6: the first winning colpo lies before the window.
        {L - 7, 10, {L - 5, L - 1}, 3, false},
        // Settled forecasts are never scanned, however recent their hit.
        {L - 10, 10, {L}, 5, false},
        {L, 5, {}, 5, false},
    };
    for (const Caso& c : casi) {
        // The archive is rebuilt per case, so the draws set by earlier cases do not carry over.
        archivio = archivioProva(L);
        auto p = previsione(c.calcolo, {Ba}, c.colpi);
        p.ambate = {21};
        for (const int d : c.usciteAmbata)
            esce(archivio, d, Ba, {21});
        salvaMetodo("Metodo 1", {p});
        const RisultatoScansione r = vincenti(c.ultime);
        SCOPED_TRACE(testing::Message() << "calculated at L-" << L - c.calcolo << ", N " << c.ultime);
        EXPECT_EQ(r.NumPrevisione, c.riportata ? 1 : 0);
        EXPECT_EQ(vinc().contains("Ambata 21 Ba"), c.riportata);
        // A winner is never in play.
        inGioco();
        // The in-play report is empty when the forecast has a hit or has used all its colpi; only
        // the last case, with 5 unplayed colpi and no hit, stays in play.
        EXPECT_EQ(prevGioco().isEmpty(), !c.usciteAmbata.empty() || c.calcolo == L - 10);
    }
}

TEST_F(ScansioneGestioneTest, WinningColpoReportsEveryHitInRuleOrder) {
    auto quaterna = previsione(L - 3, {Na}, 10);
    quaterna.sortiSuperiori = {{10, 20, 30, 40, 50}};
    // The four drawn numbers out of the five give a quaterna at colpo 2; this line spells "al 2°
    // colpo" with a space, unlike the ambata and pair lines.
    esce(archivio, L - 1, Na, {40, 30, 20, 10});
    auto dueHit = previsione(L - 6, {Ba, Ro}, 10);
    dueHit.ambate = {33};
    dueHit.ambiSecchi = {{44, 55}};
    // The pair is recorded before the ambata and on another ruota, yet the report lists the ambata
    // first, so the order follows the kind of rule.
    esce(archivio, L - 2, Ro, {44, 55});
    esce(archivio, L - 2, Ba, {33});
    salvaMetodo("Metodo 1", {quaterna, dueHit});
    vincenti(3);
    // Report lines end in \r\n, so splitting on \n leaves the \r on each line.
    const QList<QByteArray> righe = vinc().split('\n');
    EXPECT_TRUE(righe.contains(" Quaterna in sorti superiori 10 20 30 40 Na al 2° colpo\r"));
    const qsizetype ambata = righe.indexOf(" Ambata 33 Ba al 4°colpo\r");
    EXPECT_GE(ambata, 0);
    EXPECT_EQ(righe.value(ambata + 1), " Ambo 44-55 Ro al 4°colpo\r");
}

TEST_F(ScansioneGestioneTest, NothingSelectedLeavesAnEmptyReportAndTheLabel) {
    // The forecast below is settled (L-20 plus 10 colpi ends before L), so nothing is selected and
    // the earlier content must be replaced by an empty file, not left or deleted.
    scrivi("PrevGioco.txt", "an earlier scan\r\n");
    auto p = previsione(L - 20, {Ba}, 10);
    p.ambate = {1};
    salvaMetodo("Metodo 1", {p});
    const RisultatoScansione r = inGioco();
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.NumPrevisione, 0);
    EXPECT_TRUE(QFileInfo::exists(percorso("PrevGioco.txt")));
    EXPECT_EQ(prevGioco(), QByteArray());
    // With no forecast selected the scan shows the label and disables printing.
    EXPECT_EQ(finestra.finale(), QStringList({"lblPrev=1", "btnStampa=0"}));
}

TEST_F(ScansioneGestioneTest, ProgressStepsOncePerMethodFileThenYields) {
    for (const char* nome : {"A", "B", "C"})
        salvaMetodo(nome, {});
    inGioco();
    // Progress is reset before the maximum is set; each method file then takes one step followed
    // by one yield.
    EXPECT_EQ(finestra.registro, QStringList({"Value=0", "Max=3", "Value=1", "cedi 1/3", "Value=2", "cedi 2/3",
                                              "Value=3", "cedi 3/3", "lblPrev=1", "btnStampa=0"}));

    // No method at all: no step and no yield.
    QDir(percorso("Metodi")).removeRecursively();
    finestra.registro.clear();
    const RisultatoScansione r = vincenti(1);
    EXPECT_EQ(r.NumMetodi, 0);
    // A missing Metodi folder counts as zero methods, not as an error, unlike a Metodi entry that
    // cannot be listed.
    EXPECT_EQ(finestra.registro, QStringList({"Value=0", "Max=0", "lblPrev=1", "btnStampa=0"}));
}

TEST_F(ScansioneGestioneTest, ChosenMethodIsReadTrimmedAndPrintedAsTyped) {
    auto p = previsione(L - 1, {Naz}, 3);
    p.ambate = {5};
    salvaMetodo("Metodo 1", {p});
    salvaMetodo("Metodo 2", {p});
    // The leading space is dropped to find "Metodo 1" (only one method is read), but the header
    // prints the name as typed, hence two spaces after "Metodo:".
    const RisultatoScansione r = inGioco(false, " Metodo 1");
    EXPECT_EQ(r.NumMetodi, 1);
    EXPECT_EQ(r.NumPrevisione, 1);
    EXPECT_TRUE(prevGioco().startsWith(testo({" Previsione n.°1", " Metodo:  Metodo 1"})));
}

// A scan writes its whole report or none: until it completes, the last whole report is the one on disk, and a
// scan cut short by its window closing during a yield leaves that report as it was.
TEST_F(ScansioneGestioneTest, TheLastWholeReportStaysUntilTheScanCompletes) {
    // In each method a forecast in play and one that won at the last draw: each report has a block of both.
    auto inGiocoBa = previsione(L - 1, {Ba}, 3);
    inGiocoBa.ambate = {5};
    // It wins at L on colpo 2, so it is in the winners report but not the in-play one.
    auto vintaRo = previsione(L - 2, {Ro}, 5);
    vintaRo.ambate = {7};
    esce(archivio, L, Ro, {7});
    salvaMetodo("A", {inGiocoBa, vintaRo});
    salvaMetodo("B", {inGiocoBa, vintaRo});
    for (const bool modoVincenti : {false, true}) {
        SCOPED_TRACE(modoVincenti ? "Vincenti.txt" : "PrevGioco.txt");
        const auto report = [&] { return modoVincenti ? vinc() : prevGioco(); };
        const auto scansione = [&] { return modoVincenti ? vincenti(5) : inGioco(); };

        // Closed at the first yield.
        scrivi("PrevGioco.txt", "prima");
        scrivi("Vincenti.txt", "prima");
        // The window is replaced per pass, so each pass starts with an empty log, no hook and
        // chiusa false.
        finestra = FintaScansione();
        // Two method files mean two yields; the first one reports the window closed.
        finestra.allaCessione = [&] { finestra.chiusa = true; };
        RisultatoScansione r = scansione();
        EXPECT_FALSE(r.completa);
        EXPECT_TRUE(r.finestraChiusa);
        // The yield is the last call, so no visibility or print call reaches a closed window.
        EXPECT_EQ(finestra.registro.last(), "cedi 1/2") << "nothing is done to a window that went away";
        EXPECT_EQ(report(), "prima");

        // Let through: the old report at every yield, the new one whole at the end.
        QList<QByteArray> visti;
        finestra = FintaScansione();
        // Snapshots the report at each of the two yields; both must still be the old one, so the
        // new report never shows on disk half written.
        finestra.allaCessione = [&] { visti << report(); };
        r = scansione();
        EXPECT_TRUE(r.completa);
        EXPECT_EQ(visti, QList<QByteArray>({"prima", "prima"}));
        EXPECT_EQ(r.NumPrevisione, 2);
        EXPECT_TRUE(report().contains(" Previsione n.°1\r\n Metodo: A\r\n")) << report().toStdString();
        EXPECT_TRUE(report().contains(" Previsione n.°2\r\n Metodo: B\r\n")) << report().toStdString();
        EXPECT_TRUE(report().endsWith("\r\n___________________________________\r\n")) << report().toStdString();
        // Nothing is left beside it.
        EXPECT_EQ(QDir(percorso(".")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList({"archivion71.dat", "PrevGioco.txt", "Vincenti.txt"}));
    }
}

TEST_F(ScansioneGestioneTest, FailuresEndTheScanWithAMessageAndNothingToPrint) {
    auto p = previsione(L - 1, {Ba}, 3);
    p.ambate = {5};
    // Three forecasts in play give a report well beyond the 60-byte limit set below.
    salvaMetodo("A", {p, p, p});
    ASSERT_TRUE(archivio.scrivi().ok());

    // A report that cannot be created.
    QDir().mkpath(percorso("Vincenti.txt"));
    RisultatoScansione r = ScansioneGestione().PrevVincenti({true, {}, 1}, finestra);
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.errore.contains("Vincenti.txt")) << r.errore.toStdString();
    EXPECT_EQ(finestra.registro, QStringList({"btnStampa=0"}));

    // A report that cannot be written to the end: the last whole one stays.
    finestra = FintaScansione();
    scrivi("PrevGioco.txt", "prima");
    {
        // The limit is held only inside this block, so reading the report back below is done
        // without it.
        const LimiteFile limite(60);
        ASSERT_TRUE(limite.attivo());
        r = ScansioneGestione().PrevInGioco({true, {}, 0}, finestra);
    }
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.errore.contains("PrevGioco.txt")) << r.errore.toStdString();
    EXPECT_EQ(finestra.registro.last(), "btnStampa=0");
    EXPECT_FALSE(finestra.registro.contains("RichTextBox1=1"));
    EXPECT_EQ(prevGioco(), "prima");

    // A method name that would lead outside the method folder.
    finestra = FintaScansione();
    r = ScansioneGestione().PrevInGioco({false, QStringLiteral("../A"), 0}, finestra);
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.errore.contains("non è valido")) << r.errore.toStdString();
    EXPECT_EQ(finestra.registro.last(), "btnStampa=0");
}

// Methods that cannot be listed are not "no forecasts": the scan says why and leaves the last report as it was.
TEST_F(ScansioneGestioneTest, MethodsThatCannotBeListedEndTheScanBeforeItsReport) {
    // A plain file where the Metodi folder should be makes listing fail with ENOTDIR, and the
    // exact message is checked.
    scrivi("Metodi", "un file");
    const struct {
        bool tutti;
        QString metodo;
        QString errore;
    } casi[] = {
        {true, {}, QStringLiteral("Impossibile leggere la cartella Metodi: ") + motivoErrno(ENOTDIR)},
        {false, QStringLiteral("."), QStringLiteral("Il nome del metodo \".\" non è valido.")},
    };
    for (const auto& c : casi) {
        for (const bool modoVincenti : {false, true}) {
            SCOPED_TRACE(c.errore.toStdString());
            scrivi("PrevGioco.txt", "prima");
            scrivi("Vincenti.txt", "prima");
            finestra = FintaScansione();
            const RisultatoScansione r = modoVincenti ? vincenti(1, c.tutti, c.metodo) : inGioco(c.tutti, c.metodo);
            EXPECT_FALSE(r.completa);
            EXPECT_EQ(r.errore, c.errore);
            // The scan fails before any progress call, and neither report is touched in either
            // mode.
            EXPECT_EQ(finestra.registro, QStringList{"btnStampa=0"});
            EXPECT_EQ(prevGioco(), "prima");
            EXPECT_EQ(vinc(), "prima");
        }
    }
}

TEST_F(ScansioneGestioneTest, AFifoInPlaceOfAMethodIsRefusedByNameWithoutWaitingOnIt) {
    QDir().mkpath(percorso("Metodi"));
    // The method name Tubo maps to Metodi/Tubo.dat, as the expected message shows; opening a FIFO
    // for reading would block until a writer appears, so the scan has to refuse it by file type.
    const Tubo tubo(percorso("Metodi/Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    for (const bool modoVincenti : {false, true}) {
        finestra = FintaScansione();
        const RisultatoScansione r =
            modoVincenti ? vincenti(1, false, QStringLiteral("Tubo")) : inGioco(false, QStringLiteral("Tubo"));
        EXPECT_FALSE(r.completa);
        EXPECT_EQ(r.errore.toStdString(),
                  "Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario.");
        EXPECT_EQ(finestra.registro.last(), "btnStampa=0");
    }
    // Checked after both modes, so neither scan may have opened the pipe.
    EXPECT_FALSE(tubo.aperto());
}
