// The check engine: selection by draw, the counters, and whole Esiti.txt reports.
#include "forecasts/core/clsMetodo.h"
#include "forecasts/core/FileMetodi.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"

#include "tests/support/LimiteFile.h"
#include "tests/support/Tubo.h"

#include <QFileInfo>

// Each test works in its own temporary folder holding a Metodi subfolder, the archive and the
// reports; methods are saved into Metodi before the check runs.
class clsMetodoTest : public CartellaTemporanea {
protected:
    // Kept only in memory until verifica writes it, so a test can swap it for a shorter archive or
    // mark numbers with esce first, and the check then reads the changed one.
    ArchivioEstr archivio = archivioProva(1010);

    void SetUp() override {
        CartellaTemporanea::SetUp();
        QDir().mkpath(percorso("Metodi"));
    }
    // Writes the archive, then runs one check at the given draw. With tutti true every method is
    // read; with tutti false only the one named by metodo is read. The braced values give tutti,
    // the method name and the draw, in that order.
    RisultatoRicerca verifica(int estrazione, bool tutti = true, const QString& metodo = {}) {
        // EXPECT rather than ASSERT: a failed write is reported but the check still runs, so the
        // test shows what the engine does with the archive on disk.
        EXPECT_TRUE(archivio.scrivi().ok());
        return clsMetodo().ricerca({tutti, metodo, estrazione});
    }
    QByteArray esiti() const { return leggi("Esiti.txt"); }
};

// The forecast was calculated at draw 999, so nothing matches draw 1000, yet the report is still
// recreated: earlier content is dropped rather than kept or appended to.
TEST_F(clsMetodoTest, NoForecastAtTheDrawLeavesAnEmptyReport) {
    scrivi("Esiti.txt", "an earlier check\r\n");
    auto p = previsione(999, {Ba}, 10);
    p.ambate = {1};
    salvaMetodo("Metodo 1", {p});
    const RisultatoRicerca r = verifica(1000);
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.NumPrevisione, 0);
    EXPECT_EQ(r.NumVincenti, 0);
    EXPECT_EQ(r.NumInGioco, 0);
    EXPECT_TRUE(QFileInfo::exists(percorso("Esiti.txt")));
    EXPECT_EQ(esiti(), QByteArray());
}

TEST_F(clsMetodoTest, TelephoneAndColpiLinesOfAForecastStillInPlay) {
    // An archive that ends at draw 1005 leaves a forecast of 10 colpi at draw 1000 with 10 - (1005
    // - 1000) = 5 colpi, which the report prints before the wheels.
    archivio = archivioProva(1005);
    auto p = previsione(1000, {Ba, Ca, Tutte}, 10);
    // Telephone values are joined with dots and ambate with dashes; pairs and groups have dashes
    // inside them and semicolons between them.
    p.telefono = {899, 50, 60, 66};
    p.ambate = {21, 36};
    p.ambiSecchi = {{15, 50}, {25, 12}};
    p.sortiSuperiori = {{15, 50, 66, 71}, {25, 12, 10}};
    salvaMetodo("Metodo 1", {p});
    const RisultatoRicerca r = verifica(1000);
    EXPECT_EQ(esiti(), testo({
                           " Previsione n.°1",
                           " Metodo: Metodo 1",
                           " Numero di Telefono di previsione: 899.50.60.66",
                           " Colpi ancora in gioco: 5",
                           " Ruote: Ba-Ca-Tutte",
                           " Ambate: 21-36",
                           " Ambi Secchi: 15-50;25-12",
                           " Sorti Superiori: 15-50-66-71;25-12-10",
                           "",
                           " Esito:",
                           " In gioco",
                           "___________________________________",
                       }));
    EXPECT_EQ(r.NumPrevisione, 1);
    EXPECT_EQ(r.NumGiocabili, 1);
    EXPECT_EQ(r.NumInGioco, 1);
    EXPECT_EQ(r.NumVincenti, 0);
    EXPECT_EQ(r.NumNonGiocabili, 0);
}

// Reports follow the order the methods are listed in, so Metodo 1 comes first although it was
// saved second. The skipped forecast gets no number, so b becomes n.°2.
TEST_F(clsMetodoTest, TwoMethodsInListOrderAndANegativeForecast) {
    auto a = previsione(1000, {Tutte}, 10);
    a.ambiSecchi = {{15, 50}};
    auto altra = previsione(990, {Ba}, 10); // calculated at another draw: not checked
    altra.ambate = {1};
    auto b = previsione(1000, {Ro}, 10);
    b.sortiSuperiori = {{10, 20, 30}};
    salvaMetodo("Metodo 2", {altra, b});
    salvaMetodo("Metodo 1", {a});
    // Draw 1007 is the 7th colpo after draw 1000, and the out-of-order numbers are reported sorted
    // as 10 20 30. Metodo 1's pair never comes out in the 10 colpi the archive holds, so its
    // verdict is Negativo.
    esce(archivio, 1007, Ro, {30, 10, 20});
    const RisultatoRicerca r = verifica(1000);
    EXPECT_EQ(esiti(), testo({
                           " Previsione n.°1",
                           " Metodo: Metodo 1",
                           " Ruote: Tutte",
                           " Ambi Secchi: 15-50",
                           "",
                           " Esito:",
                           " Negativo",
                           "___________________________________",
                           " Previsione n.°2",
                           " Metodo: Metodo 2",
                           " Ruote: Ro",
                           " Sorti Superiori: 10-20-30",
                           "",
                           " Esito:",
                           " Terno in sorti superiori 10 20 30 Ro al 7° colpo",
                           "___________________________________",
                       }));
    EXPECT_EQ(r.NumPrevisione, 2);
    EXPECT_EQ(r.NumVincenti, 1);
    EXPECT_EQ(r.NumInGioco, 0);
}

// With hits found and colpi left, the report lists each hit in draw order and shows neither In
// gioco nor Negativo; the forecast counts as a winner and not as in play. The Tutte pair names the
// wheel it came out on in parentheses, and these lines write °colpo without the space used in the
// sorti superiori line.
TEST_F(clsMetodoTest, AWinnerWithColpiStillToPlayGetsNoVerdict) {
    archivio = archivioProva(1005);
    auto p = previsione(1000, {Ba, Ro, Tutte}, 10);
    p.ambate = {21};
    p.ambiSecchi = {{15, 50}};
    salvaMetodo("Metodo 1", {p});
    esce(archivio, 1002, Fi, {15, 50});
    esce(archivio, 1002, Ba, {21});
    esce(archivio, 1004, Ba, {21});
    const RisultatoRicerca r = verifica(1000);
    EXPECT_EQ(esiti(), testo({
                           " Previsione n.°1",
                           " Metodo: Metodo 1",
                           " Colpi ancora in gioco: 5",
                           " Ruote: Ba-Ro-Tutte",
                           " Ambate: 21",
                           " Ambi Secchi: 15-50",
                           "",
                           " Esito:",
                           " Ambata 21 Ba al 2°colpo",
                           " Ambo 15-50 su Tutte (Fi) al 2°colpo",
                           " Ambata 21 Ba al 4°colpo",
                           "___________________________________",
                       }));
    EXPECT_EQ(r.NumVincenti, 1);
    EXPECT_EQ(r.NumInGioco, 0);
}

TEST_F(clsMetodoTest, WheelLineWithNothingAfterIt) {
    // A slot whose wheel row is empty, which only a file written elsewhere can hold.
    RecordMetodo r;
    scriviRiga(r, 1, 0, {10, 0});
    scriviRiga(r, 1, RecordMetodo::RigaColpi, {3});
    scriviRiga(r, 1, RecordMetodo::RigaAmbate, {86});
    ASSERT_TRUE(ScriviMetodo("Vuoto", r).ok());
    verifica(1000);
    // An empty wheel row prints as Ruote followed by nothing, and the forecast is still checked
    // and reported Negativo.
    EXPECT_EQ(esiti(), testo({" Previsione n.°1", " Metodo: Vuoto", " Ruote: ", " Ambate: 86", "",
                              " Esito:", " Negativo", "___________________________________"}));
}

TEST_F(clsMetodoTest, ChosenMethodKeepsItsBlanksInTheReport) {
    auto p = previsione(1000, {Naz}, 1);
    p.ambate = {5};
    salvaMetodo("Metodo 1", {p});
    salvaMetodo("Metodo 2", {p});
    // The name with blanks still selects Metodo 1 alone (one forecast, not two), and the report
    // prints it as given, so the Metodo line shows two spaces before it.
    const RisultatoRicerca r = verifica(1000, false, " Metodo 1 ");
    EXPECT_EQ(r.NumPrevisione, 1);
    EXPECT_TRUE(esiti().startsWith(testo({" Previsione n.°1", " Metodo:  Metodo 1 "})));
}

// Methods are read in name order A, Rotto, Z. The check stops at Rotto, so only A's forecast is
// counted and Z is never reached, while the report already written stays on disk.
TEST_F(clsMetodoTest, AnUnreadableMethodEndsTheCheckKeepingWhatWasWritten) {
    auto p = previsione(1000, {Ba}, 1);
    p.ambate = {5};
    salvaMetodo("A", {p});
    salvaMetodo("Z", {p});
    // An ordinary file that no one can read, whoever runs the tests: reading it fails with an I/O error.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("Metodi/Rotto.dat")));
    scrivi("Metodi/leggimi.txt", "not a method"); // skipped, never ends the check
    const RisultatoRicerca r = verifica(1000);
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.reportCreato);
    EXPECT_TRUE(r.errore.contains("Rotto")) << r.errore.toStdString();
    EXPECT_EQ(r.NumPrevisione, 1);
    EXPECT_EQ(esiti(), testo({" Previsione n.°1", " Metodo: A", " Ruote: Ba", " Ambate: 5", "", " Esito:", " Negativo",
                              "___________________________________"}));
}

// The Tubo helper makes a named pipe and tells whether anything opened it. Naming it as the method
// must fail on the file type alone, since opening a pipe with no writer can block the reader.
TEST_F(clsMetodoTest, AFifoInPlaceOfAMethodIsRefusedWithoutWaitingOnIt) {
    auto p = previsione(1000, {Ba}, 1);
    p.ambate = {5};
    salvaMetodo("A", {p});
    const Tubo tubo(percorso("Metodi/Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    const RisultatoRicerca r = verifica(1000, false, QStringLiteral("Tubo"));
    EXPECT_FALSE(r.completa);
    // The message gives the path relative to the working folder.
    EXPECT_EQ(r.errore.toStdString(), "Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario.");
    EXPECT_FALSE(tubo.aperto());

    // Among all methods the FIFO is no method at all.
    const RisultatoRicerca tutti = verifica(1000);
    // When every method is read, the FIFO is passed over without an error, so A's forecast is
    // still counted.
    EXPECT_TRUE(tutti.completa) << tutti.errore.toStdString();
    EXPECT_EQ(tutti.NumPrevisione, 1);
    EXPECT_FALSE(tubo.aperto());
}

TEST_F(clsMetodoTest, AReportThatCannotBeCreatedIsToldToTheWindow) {
    auto p = previsione(1000, {Ba}, 1);
    p.ambate = {5};
    salvaMetodo("A", {p});
    // A folder under the report's name makes creating Esiti.txt fail before any forecast is
    // checked, so nothing is counted.
    QDir().mkpath(percorso("Esiti.txt"));
    const RisultatoRicerca r = verifica(1000);
    EXPECT_FALSE(r.reportCreato);
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.errore.contains("Esiti.txt"));
    EXPECT_EQ(r.NumPrevisione, 0);
}

TEST_F(clsMetodoTest, AReportThatCannotBeWrittenEndsTheCheckKeepingWhatWasWritten) {
    auto p = previsione(1000, {Ba}, 1);
    p.ambate = {5};
    // Three copies of the forecast make the report longer than the 100-byte limit, so writing
    // fails partway.
    salvaMetodo("A", {p, p, p});
    // The archive is written before the limit is set, since that write would otherwise be cut too.
    ASSERT_TRUE(archivio.scrivi().ok());

    RisultatoRicerca r;
    {
        const LimiteFile limite(100); // the report is cut inside its first block
        ASSERT_TRUE(limite.attivo());
        clsMetodo motore;
        // The engine is called directly rather than through verifica, which would write the
        // archive again under the limit.
        r = motore.ricerca({true, {}, 1000});
    }

    EXPECT_TRUE(r.reportCreato);
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.errore.contains("Esiti.txt"));
    // What reached the disk is exactly the first 100 bytes of the first block.
    EXPECT_EQ(esiti(), testo({" Previsione n.°1", " Metodo: A", " Ruote: Ba", " Ambate: 5", "", " Esito:", " Negativo",
                              "___________________________________"})
                           .left(100));
}

TEST_F(clsMetodoTest, AnUnreadableArchiveIsTold) {
    auto p = previsione(1000, {Ba}, 1);
    p.ambate = {5};
    salvaMetodo("A", {p});
    // ricerca is called directly because verifica would write the archive over this link; the
    // error names the archive and no forecast is counted.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("archivion71.dat")));
    const RisultatoRicerca r = clsMetodo().ricerca({true, {}, 1000});
    EXPECT_FALSE(r.completa);
    EXPECT_TRUE(r.errore.contains("archivio")) << r.errore.toStdString();
    EXPECT_EQ(r.NumPrevisione, 0);
}
