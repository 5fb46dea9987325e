// The statistics engine: the run's steps on its window, counting, tags, and whole Stat.txt, Vincite.txt and
// PrevGioco.txt reports.
#include "forecasts/core/clsStatistica.h"
#include "forecasts/core/clsMetodo.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"

#include "tests/support/LimiteFile.h"
#include "tests/support/Tubo.h"

#include <QLocale>
#include <functional>

namespace {

// The two reports close each record with separators of different lengths, so a test must match the
// one for its own file.
const char* const SepVincite = " _______________________________________________";
const char* const SepPrevGioco = " _____________________________________";

// Builds a forecast at the given draw, wheels and colpi with only ambate set.
PrevisioneDaSalvare ambata(int estrazione, QList<int> ruote, int colpi, QList<int> numeri) {
    PrevisioneDaSalvare p = previsione(estrazione, std::move(ruote), colpi);
    p.ambate = std::move(numeri);
    return p;
}

// The window as the run sees it: every step written down in order, the stop flag, and a hook for the yield.
class FintaStatistica : public FormStatistica {
public:
    // Each window call is appended as text, so a test can compare the exact order of calls as one
    // string list.
    QStringList passi;
    // Returned by Interrompi; a test or the hook sets it to make the run stop.
    bool interrompi = false;
    int cedute = 0;
    std::function<void(int)> suCedi; // called with the number of yields so far

    void setPrgbarValue(int v) override { passi << QStringLiteral("Value %1").arg(v); }
    void setPrgbarMax(int v) override { passi << QStringLiteral("Max %1").arg(v); }
    void setPrgbarVisible(bool v) override { passi << QStringLiteral("prgbar %1").arg(v); }
    void setBtnStopEnabled(bool v) override { passi << QStringLiteral("btnStop %1").arg(v); }
    void setBtnElaboraEnabled(bool v) override { passi << QStringLiteral("btnElabora %1").arg(v); }
    void setBtnCancellaEnabled(bool v) override { passi << QStringLiteral("btnCancella %1").arg(v); }
    bool Interrompi() const override { return interrompi; }
    void setInterrompi(bool v) override {
        interrompi = v;
        passi << QStringLiteral("Interrompi %1").arg(v);
    }
    // Logs the yield, counts it and then runs the hook, so a test can act between draws: set the
    // stop flag, rewrite a method or run a check.
    void cedi() override {
        passi << QStringLiteral("cedi");
        ++cedute;
        if (suCedi)
            suCedi(cedute);
    }
};

} // namespace

// Every test sets the Italian locale, so percentages print with a decimal comma; TearDown restores
// the C locale so tests outside the fixture are unaffected.
class clsStatisticaTest : public CartellaTemporanea {
protected:
    // Written to disk only by esegui, so tests can change it first.
    ArchivioEstr archivio = archivioProva(1010);
    FintaStatistica form;

    void SetUp() override {
        CartellaTemporanea::SetUp();
        QDir().mkpath(percorso("Metodi"));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        CartellaTemporanea::TearDown();
    }
    // Writes the archive, then runs a fresh engine over draws inizio to fine against the fake
    // window; each call builds a new clsStatistica.
    RisultatoStatistica esegui(int inizio, int fine, DatiStatistica dati = {}) {
        EXPECT_TRUE(archivio.scrivi().ok());
        clsStatistica motore;
        return motore.Inizia(qint16(inizio), qint16(fine), dati, form);
    }
    QByteArray stat() const { return leggi("Stat.txt"); }
    QByteArray vincite() const { return leggi("Vincite.txt"); }
    QByteArray prevGioco() const { return leggi("PrevGioco.txt"); }
};

// Expected steps: progress at 0, Stop on, the other buttons off, stop flag cleared, and the
// maximum set to 9 - 6 + 1 = 4. Each draw then gets its position followed by one yield.
TEST_F(clsStatisticaTest, RangeOfFourDrawsDrivesTheWindowInOrder) {
    // Only the forecast at 9 lies in the range: the others would hit (86 comes out at every draw).
    salvaMetodo("Metodo 1", {ambata(5, {Ba}, 200, {86}), ambata(9, {Ba}, 3, {1})});
    // Calculated at draw 10, outside the range 6 to 9, so it is not evaluated even though 86 comes
    // out.
    salvaMetodo("Metodo 2", {ambata(10, {Ba}, 3, {86})});
    const RisultatoStatistica r = esegui(6, 9);
    EXPECT_EQ(form.passi, QStringList({"Value 0", "btnStop 1", "btnElabora 0", "btnCancella 0", "Interrompi 0", "Max 4",
                                       "Value 1", "cedi", "Value 2", "cedi", "Value 3", "cedi", "Value 4", "cedi"}));
    EXPECT_EQ(r.NumGiocabili, 1);
    EXPECT_EQ(r.cntAmbate, 0);
    EXPECT_FALSE(r.interrotta);
    EXPECT_TRUE(r.errore.isEmpty());
}

TEST_F(clsStatisticaTest, NegativeAndInPlayRecordsAtTheEndOfTheArchive) {
    // L = 1010: at L - 10 the window is complete, at L - 9 one colpo is left, at L all five are.
    auto negativa = ambata(1000, {Ba}, 10, {5});
    negativa.telefono = {899, 50, 60, 66};
    auto inGioco = ambata(1001, {Ro, Tutte}, 10, {5});
    inGioco.telefono = {899, 50};
    inGioco.ambiSecchi = {{15, 50}};
    const auto ultima = ambata(1010, {Ba}, 5, {7, 8});
    const auto zeroColpi = ambata(1005, {Ba}, 0, {86}); // 86 comes out at every draw, but no colpo is played
    salvaMetodo("Metodo 1", {negativa, inGioco, ultima, zeroColpi});

    const RisultatoStatistica r = esegui(1000, 1010);

    // Vincite.txt numbers records by their place among all forecasts evaluated, so the zero-colpi
    // forecast is n.°3, after the in-play one at 1001. PrevGioco.txt counts only its own records,
    // 1 and 2.
    EXPECT_EQ(vincite(), testo({
                             " Previsione n.°1",
                             " Metodo: Metodo 1",
                             " Data di Calcolo:  Estrazione n.1000 del 15/5/2007",
                             " Ruote: Ba",
                             " Ambate: 5",
                             "",
                             " Esito: Negativo",
                             SepVincite,
                             " Previsione n.°3",
                             " Metodo: Metodo 1",
                             " Data di Calcolo:  Estrazione n.1005 del 30/5/2007",
                             " Ruote: Ba",
                             " Ambate: 86",
                             "",
                             " Esito: Negativo",
                             SepVincite,
                         }));
    EXPECT_EQ(prevGioco(), testo({
                               " Previsione n.°1",
                               " Metodo: Metodo 1",
                               " Numero di Telefono di previsione: 899.50",
                               " Calcolata nell'estrazione n° 1001 del  18/5/2007",
                               " Colpi ancora in gioco: 1",
                               " Ruote: Ro-Tutte",
                               " Ambate: 5",
                               " Ambi Secchi: 15-50",
                               SepPrevGioco,
                               " Previsione n.°2",
                               " Metodo: Metodo 1",
                               " Calcolata nell'estrazione n° 1010 del  14/6/2007",
                               " Colpi ancora in gioco: 5",
                               " Ruote: Ba",
                               " Ambate: 7-8",
                               SepPrevGioco,
                           }));
    // Percentages are taken over decided forecasts only: 0 winners and 2 negatives out of 2 give
    // 0% and 100%. With no winner the hit counter lines are left out, and two empty lines close
    // the summary.
    EXPECT_EQ(stat(), testo({
                          "Estrazione di Inizio statistica:  n° 1000 del 15/5/2007",
                          "Estrazione di fine statistica:  n° 1010 del 14/6/2007",
                          "",
                          "Previsioni Giocabili: 4",
                          "Previsioni Non Giocabili: 0",
                          "Previsioni Vincenti: 0 (0%)",
                          "Previsioni Negative: 2 (100%)",
                          "Previsioni in gioco: 2",
                          "",
                          "",
                      }));
    EXPECT_EQ(r.NumPrevisione, 4);
    EXPECT_EQ(r.NumInGioco, 2);
}

TEST_F(clsStatisticaTest, WinningRecordOfDraw6877) {
    archivio = archivioProva(7000);
    archivio.setByte(6877, 0, 1, 3);
    archivio.setByte(6877, 0, 2, 1);
    archivio.setByte(6877, 0, 3, 0);
    archivio.setByte(6877, 0, 4, 20);
    // Two forecasts still in play come first; the winner is the third evaluated and the only record of Vincite.txt.
    salvaMetodo("Metodo 0", {ambata(6877, {Ba}, 200, {1}), ambata(6877, {Ba}, 200, {2})});
    salvaMetodo("Metodo 1", {ambata(6877, {Ba, Ro}, 10, {21, 36})});
    // 6880 is the third draw after 6877, so the tag reads 3° colpo; E marks an ambata, followed by
    // its number and wheel.
    esce(archivio, 6880, Ba, {21});
    esce(archivio, 6882, Ba, {36}); // a later colpo is never examined

    const RisultatoStatistica r = esegui(6877, 7000);

    EXPECT_EQ(vincite(), testo({
                             " Previsione n.°3",
                             " Metodo: Metodo 1",
                             " Data di Calcolo:  Estrazione n.6877 del 3/1/2000",
                             " Ruote: Ba-Ro",
                             " Ambate: 21-36",
                             "",
                             " Esito:  E 21 Ba ** 3° colpo",
                             "",
                             SepVincite,
                         }));
    // The two forecasts of 200 colpi are still in play at the end, so they fill PrevGioco.txt as
    // its records 1 and 2.
    EXPECT_TRUE(prevGioco().startsWith(testo({" Previsione n.°1", " Metodo: Metodo 0"})));
    EXPECT_TRUE(prevGioco().contains(testo({" Previsione n.°2", " Metodo: Metodo 0"})));
    EXPECT_TRUE(stat().startsWith(testo({"Estrazione di Inizio statistica:  n° 6877 del 3/1/2000"})));
    EXPECT_EQ(r.NumVincenti, 1);
    EXPECT_EQ(r.NumInGioco, 2);
    EXPECT_EQ(r.cntAmbate, 1);
}

// One forecast per case: its hits at the winning colpo give the tags and the counters.
struct CasoColpiti {
    const char* nome;
    std::function<PrevisioneDaSalvare()> previsione; // calculated at draw 1000
    std::function<void(ArchivioEstr&)> estrazioni;
    const char* esito; // the " Esito: " line
    // In the order cntAmbate, ambi secchi on a wheel, ambi secchi on Tutte, then ambi, terni,
    // quaterne and cinquine in sorti superiori, as gathered in the test below.
    std::array<qint32, 7> contatori;
};

class clsStatisticaColpitiTest : public clsStatisticaTest, public ::testing::WithParamInterface<CasoColpiti> {};

TEST_P(clsStatisticaColpitiTest, TagsAndCounters) {
    const CasoColpiti& c = GetParam();
    // Each case saves one forecast at draw 1000 and evaluates only that draw, so the winning colpo
    // is the first draw at which any of its numbers come out.
    salvaMetodo("Metodo 1", {c.previsione()});
    c.estrazioni(archivio);
    const RisultatoStatistica r = esegui(1000, 1000);
    EXPECT_EQ(r.NumVincenti, 1);
    // The tag line is followed by a blank line and the separator, so matching the whole stretch
    // checks that nothing else was appended after the tag.
    EXPECT_TRUE(vincite().contains(QByteArray(c.esito) + "\r\n\r\n" + SepVincite + "\r\n")) << vincite().toStdString();
    const std::array<qint32, 7> contatori{r.cntAmbate,  r.cntAmbiSecchiRuota, r.cntAmbiSecchiTutte, r.cntAmbiSS,
                                          r.cntTerniSS, r.cntQuaterneSS,      r.cntCinquineSS};
    EXPECT_EQ(contatori, c.contatori);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, clsStatisticaColpitiTest,
    ::testing::Values(CasoColpiti{"AmbataAtColpo2PairAtColpo5",
                                  [] {
                                      // Only the colpo-2 hit counts. The pair at colpo 5 is not
                                      // examined after the win, so the pair counter stays at 0.
                                      auto p = ambata(1000, {Ba}, 10, {21});
                                      p.ambiSecchi = {{15, 50}};
                                      return p;
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1002, Ba, {21});
                                      esce(a, 1005, Ba, {15, 50});
                                  },
                                  " Esito:  E 21 Ba ** 2° colpo",
                                  {1, 0, 0, 0, 0, 0, 0}},
                      CasoColpiti{"AmbataOnBothWheels",
                                  [] {
                                      // Both wheels hit at the same colpo. The tag lists them in
                                      // the forecast's wheel order, Ro before Ba, and the ambata
                                      // counter rises by 2.
                                      return ambata(1000, {Ro, Ba}, 10, {21});
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1001, Ba, {21});
                                      esce(a, 1001, Ro, {21});
                                  },
                                  " Esito:  E 21 Ro ** E 21 Ba ** 1° colpo",
                                  {2, 0, 0, 0, 0, 0, 0}},
                      CasoColpiti{"TernoInAGroupOfFour",
                                  [] {
                                      // Three of four numbers come out on Ba, so three ambi
                                      // (10-20, 10-30, 20-30) and one terno are counted, and the
                                      // tag Tl names the terno.
                                      auto p = previsione(1000, {Ba}, 10);
                                      p.sortiSuperiori = {{10, 20, 30, 40}};
                                      return p;
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1004, Ba, {30, 10, 20});
                                  },
                                  " Esito:  Tl 10 20 30 Ba ** 4° colpo",
                                  {0, 0, 0, 3, 1, 0, 0}},
                      CasoColpiti{"Cinquina",
                                  [] {
                                      // Five of six numbers come out: C(5,2) = 10 ambi, C(5,3) =
                                      // 10 terni, C(5,4) = 5 quaterne and one cinquina, tagged Cl.
                                      auto p = previsione(1000, {Ve}, 10);
                                      p.sortiSuperiori = {{1, 2, 3, 4, 5, 6}};
                                      return p;
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1001, Ve, {5, 4, 3, 2, 1});
                                  },
                                  " Esito:  Cl 1 2 3 4 5 Ve ** 1° colpo",
                                  {0, 0, 0, 10, 10, 5, 1}},
                      CasoColpiti{"QuaternaAndAmboOfTwoGroups",
                                  [] {
                                      // The group of four yields 6 ambi, 4 terni and 1 quaterna.
                                      // The pair 4-70 adds its own ambo for 7 ambi in all, and
                                      // each group gets its own tag on the one line.
                                      auto p = previsione(1000, {Mi}, 10);
                                      p.sortiSuperiori = {{1, 2, 3, 4}, {4, 70}};
                                      return p;
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1001, Mi, {1, 2, 3, 4, 70});
                                  },
                                  " Esito:  Ql 1 2 3 4 Mi ** Al 4 70 Mi ** 1° colpo",
                                  {0, 0, 0, 7, 4, 1, 0}},
                      CasoColpiti{"PairOnNapoliOnlyForBaRoTutte",
                                  [] {
                                      // The pair comes out on Na, a wheel the forecast does not
                                      // name, so it counts only through Tutte and is tagged
                                      // Tu(Na).
                                      auto p = previsione(1000, {Ba, Ro, Tutte}, 10);
                                      p.ambiSecchi = {{15, 50}};
                                      return p;
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1003, Na, {50, 15});
                                  },
                                  " Esito:  A 15-50 Tu(Na) ** 3° colpo",
                                  {0, 0, 1, 0, 0, 0, 0}},
                      CasoColpiti{"ExampleOfBariAndTutte",
                                  [] {
                                      // The pair out on Ba counts once on the wheel and again
                                      // through Tutte as Tu(Ba); with Tu(Na) added, the Tutte
                                      // counter reaches 2.
                                      auto p = ambata(1000, {Ba, Tutte}, 10, {21});
                                      p.ambiSecchi = {{15, 50}};
                                      return p;
                                  },
                                  [](ArchivioEstr& a) {
                                      esce(a, 1003, Ba, {21, 15, 50});
                                      esce(a, 1003, Na, {15, 50});
                                  },
                                  " Esito:  E 21 Ba ** A 15-50 Ba ** A 15-50 Tu(Ba) ** A 15-50 Tu(Na) ** 3° colpo",
                                  {1, 1, 2, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<CasoColpiti>& i) { return std::string(i.param.nome); });

TEST_F(clsStatisticaTest, TutteAloneWinsByPairAndTheNextForecastsAreEvaluated) {
    auto tutte = previsione(1000, {Tutte}, 10);
    tutte.ambate = {15}; // never hits: ambate play the single wheels only
    tutte.ambiSecchi = {{15, 50}};
    tutte.telefono = {899, 50, 60};
    // The second forecast, on Fi, is still evaluated and its ambata 15 gives the run's single
    // ambata; the first forecast wins only by its pair.
    salvaMetodo("Metodo 1", {tutte, ambata(1000, {Fi}, 10, {15})});
    esce(archivio, 1001, Fi, {15, 50});
    const RisultatoStatistica r = esegui(1000, 1000);
    EXPECT_EQ(vincite(), testo({
                             " Previsione n.°1",
                             " Metodo: Metodo 1",
                             " Numero di Telefono di previsione: 899.50.60",
                             " Data di Calcolo:  Estrazione n.1000 del 15/5/2007",
                             " Ruote: Tutte",
                             " Ambate: 15",
                             " Ambi Secchi: 15-50",
                             "",
                             " Esito:  A 15-50 Tu(Fi) ** 1° colpo",
                             "",
                             SepVincite,
                             " Previsione n.°2",
                             " Metodo: Metodo 1",
                             " Data di Calcolo:  Estrazione n.1000 del 15/5/2007",
                             " Ruote: Fi",
                             " Ambate: 15",
                             "",
                             " Esito:  E 15 Fi ** 1° colpo",
                             "",
                             SepVincite,
                         }));
    EXPECT_EQ(r.cntAmbiSecchiTutte, 1);
    EXPECT_EQ(r.cntAmbate, 1);
}

// Draws 999 to 1001 take in draw 1000, so all eleven forecasts are evaluated. Numbers 1, 2 and 3
// out on Ba make three winners; B's ambata on Ca is not among them, yet it is numbered 11, after
// A's ten.
TEST_F(clsStatisticaTest, TenForecastsAtOneDrawAndTheMethodsAfterIt) {
    QList<PrevisioneDaSalvare> dieci;
    for (int k = 0; k < 10; ++k)
        dieci << ambata(1000, {Ba}, 5, {k + 1});
    salvaMetodo("A", dieci);
    salvaMetodo("B", {ambata(1000, {Ca}, 5, {1})});
    esce(archivio, 1002, Ba, {1, 2, 3});
    const RisultatoStatistica r = esegui(999, 1001);
    EXPECT_EQ(r.NumGiocabili, 11);
    EXPECT_EQ(r.NumVincenti, 3);
    EXPECT_TRUE(vincite().contains(testo({" Previsione n.°11", " Metodo: B"})));
}

// Each method holds one forecast at its own draw. The hook sets the stop flag during the third
// yield, so the run stops before draw 4.
TEST_F(clsStatisticaTest, StopAfterTheThirdOfTenDraws) {
    for (int d = 1; d <= 10; ++d)
        salvaMetodo(QStringLiteral("M%1").arg(d, 2, 10, QLatin1Char('0')), {ambata(d, {Ba}, 2, {86})});
    // The old summary is seeded to show that a stopped run leaves Stat.txt empty, rather than
    // keeping the old text or writing a partial summary.
    scrivi("Stat.txt", "an earlier summary\r\n");
    form.suCedi = [this](int n) {
        if (n == 3)
            form.interrompi = true;
    };
    const RisultatoStatistica r = esegui(1, 10);
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(r.NumGiocabili, 3) << "draw 4 is not evaluated";
    // After the last yield the run hides the progress bar, turns Stop off and turns the other two
    // buttons back on.
    EXPECT_EQ(form.passi.mid(form.passi.size() - 6),
              QStringList({"Value 3", "cedi", "prgbar 0", "btnStop 0", "btnElabora 1", "btnCancella 1"}));
    EXPECT_EQ(stat(), QByteArray());
    // Each of the three forecasts evaluated wins at once, giving three records.
    EXPECT_EQ(vincite().count(SepVincite), 3);
}

TEST_F(clsStatisticaTest, OtherMethodNumbersEvaluateNoDrawEvenAfterAMethodOneRun) {
    salvaMetodo("Metodo 1", {ambata(1000, {Ba}, 5, {86})});
    // A first run with the default method number shows the saved method does hit, so the zero
    // counts below come from the method number alone.
    EXPECT_EQ(esegui(1000, 1005).cntAmbate, 1);
    form.passi.clear();

    DatiStatistica dati;
    dati.NumMetodo = 2;
    const RisultatoStatistica r = esegui(1000, 1005, dati);
    // The run stops after clearing the stop flag: no maximum, no draw and no yield. It still
    // writes a zeroed summary and leaves Vincite.txt empty.
    EXPECT_EQ(form.passi, QStringList({"Value 0", "btnStop 1", "btnElabora 0", "btnCancella 0", "Interrompi 0"}));
    EXPECT_EQ(r.NumGiocabili, 0);
    EXPECT_EQ(r.cntAmbate, 0);
    EXPECT_EQ(vincite(), QByteArray());
    EXPECT_EQ(stat(), testo({
                          "Estrazione di Inizio statistica:  n° 1000 del 15/5/2007",
                          "Estrazione di fine statistica:  n° 1005 del 30/5/2007",
                          "",
                          "Previsioni Giocabili: 0",
                          "Previsioni Non Giocabili: 0",
                          "Previsioni Vincenti: 0 (0%)",
                          "Previsioni Negative: 0 (0%)",
                          "Previsioni in gioco: 0",
                          "",
                          "",
                      }));
}

TEST_F(clsStatisticaTest, TwoRunsInARowCountOnlyTheirOwnHits) {
    auto p = previsione(1000, {Ba, Tutte}, 5);
    p.ambiSecchi = {{15, 50}};
    salvaMetodo("Metodo 1", {p});
    esce(archivio, 1001, Ba, {15, 50});
    esce(archivio, 1001, Ca, {15, 50});
    const RisultatoStatistica primo = esegui(1000, 1000);
    const RisultatoStatistica secondo = esegui(1000, 1000);
    // Counters start from zero in each run. In both runs alike, the pair on Ba counts once on the
    // wheel and twice through Tutte (Ba and Ca).
    EXPECT_EQ(primo.cntAmbiSecchiTutte, 2);
    EXPECT_EQ(secondo.cntAmbiSecchiTutte, 2);
    EXPECT_EQ(secondo.cntAmbiSecchiRuota, 1);
    EXPECT_EQ(secondo.NumPrevisione, 1);
}

TEST_F(clsStatisticaTest, SummaryWithPercentagesInItalianSettings) {
    // G 4, V 1, I 1, so N 2 of D 3; the winner's hits count 1, 1, 0, 3, 1, 0, 0 (a terno holds three ambi).
    auto vincente = ambata(1000, {Ba}, 5, {1});
    vincente.ambiSecchi = {{2, 3}};
    vincente.sortiSuperiori = {{1, 2, 3}};
    salvaMetodo("Metodo 1",
                {vincente, ambata(1000, {Ba}, 5, {80}), ambata(1002, {Ba}, 5, {80}), ambata(1008, {Ba}, 5, {80})});
    esce(archivio, 1001, Ba, {1, 2, 3});

    // The six hits counted at the winning colpo are the base of the hit percentages: 1 of 6 gives
    // 16,7% and 3 of 6 gives 50%, while 1 winner of 3 decided gives 33,3%.
    esegui(1000, 1010);

    EXPECT_EQ(stat(), testo({
                          "Estrazione di Inizio statistica:  n° 1000 del 15/5/2007",
                          "Estrazione di fine statistica:  n° 1010 del 14/6/2007",
                          "",
                          "Previsioni Giocabili: 4",
                          "Previsioni Non Giocabili: 0",
                          "Previsioni Vincenti: 1 (33,3%)",
                          "Previsioni Negative: 2 (66,7%)",
                          "Previsioni in gioco: 1",
                          "",
                          "Ambate vincenti: 1 (16,7%)",
                          "Ambi secchi vincenti a ruota: 1 (16,7%)",
                          "Ambi secchi vincenti a tutte: 0 (0%)",
                          "Ambi vincenti in sorti superiori: 3 (50%)",
                          "Terni vincenti in sorti superiori: 1 (16,7%)",
                          "Quaterne vincenti in sorti superiori: 0 (0%)",
                          "Cinquine vincenti in sorti superiori: 0 (0%)",
                          "",
                      }));
}

// With no forecast decided there is nothing to divide by, and both percentages print as 0%.
TEST_F(clsStatisticaTest, EveryForecastInPlayGivesNoPercentage) {
    salvaMetodo("Metodo 1", {ambata(1008, {Ba}, 5, {80}), ambata(1009, {Ba}, 5, {80})});
    esegui(1008, 1010);
    EXPECT_TRUE(
        stat().contains(testo({"Previsioni Giocabili: 2", "Previsioni Non Giocabili: 0", "Previsioni Vincenti: 0 (0%)",
                               "Previsioni Negative: 0 (0%)", "Previsioni in gioco: 2", "", ""})));
}

// Rounding half to even, then at most 15 significant digits in the locale's own form.
TEST(clsStatisticaPercentualiTest, RoundingAndLocale) {
    struct Caso {
        double valore;
        int decimali;
        const char* italiano;
        const char* inglese;
    };
    // 12.25 rounds to 12.2 and 0.0625 to 0.062, with halves going to the even digit. Whole values
    // such as 100 and 0 print with no decimal part.
    const Caso casi[] = {
        {1.0 / 3.0 * 100, 1, "33,3", "33.3"},
        {2.0 / 3.0 * 100, 1, "66,7", "66.7"},
        {0.0625, 3, "0,062", "0.062"},
        {12.25, 1, "12,2", "12.2"},
        {100, 1, "100", "100"},
        {0, 1, "0", "0"},
        {5.0 / 7.0 * 100, 1, "71,4", "71.4"},
    };
    for (const Caso& c : casi) {
        const double v = clsStatistica::Arrotonda(c.valore, c.decimali);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        EXPECT_EQ(clsStatistica::TestoPercentuale(v), QString::fromUtf8(c.italiano)) << c.valore;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(clsStatistica::TestoPercentuale(v), QString::fromUtf8(c.inglese)) << c.valore;
    }
    // Hit shares are rounded to three decimals before they become percentages: 1 of 3, 1 of 8, 1 of 16, 5 of 7.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // 1/16 = 0.0625 rounds to 0.062 before scaling, so it shows as 6,2 and not 6,3.
    const std::pair<double, const char*> quote[] = {
        {1.0 / 3.0, "33,3"}, {1.0 / 8.0, "12,5"}, {1.0 / 16.0, "6,2"}, {5.0 / 7.0, "71,4"}, {1.0, "100"}};
    for (const auto& [quota, atteso] : quote)
        EXPECT_EQ(clsStatistica::TestoPercentuale(clsStatistica::Arrotonda(quota, 3) * 100), QString::fromUtf8(atteso));
    // Resets the locale here because this test is outside the fixture, whose TearDown would
    // otherwise do it.
    QLocale::setDefault(QLocale::c());
}

TEST_F(clsStatisticaTest, RangeWithoutDrawsStillWritesTheSummary) {
    salvaMetodo("Metodo 1", {ambata(1000, {Ba}, 5, {86})});
    // A start after the end gives a maximum of 1000 - 1005 + 1 = -4 and no draw, yet the summary
    // is still written.
    const RisultatoStatistica r = esegui(1005, 1000);
    EXPECT_TRUE(form.passi.contains("Max -4"));
    EXPECT_FALSE(form.passi.contains("cedi"));
    EXPECT_EQ(r.NumGiocabili, 0);
    EXPECT_TRUE(stat().startsWith(
        testo({"Estrazione di Inizio statistica:  n° 1005 del 30/5/2007",
               "Estrazione di fine statistica:  n° 1000 del 15/5/2007", "", "Previsioni Giocabili: 0"})));

    // A draw index with no slot in the archive has no date: its line is left out.
    esegui(20000, 1000);
    EXPECT_TRUE(stat().startsWith(testo({"Estrazione di fine statistica:  n° 1000 del 15/5/2007", ""})));

    // Nor is anything evaluated at such a draw, even for a forecast that names it.
    salvaMetodo("Metodo 1", {ambata(15001, {Ba}, 5, {86}), ambata(1000, {Ba}, 5, {86})});
    form.passi.clear();
    const RisultatoStatistica oltre = esegui(14999, 15002);
    EXPECT_EQ(oltre.NumGiocabili, 0);
    // The first five steps are the opening ones, so the maximum and the first position come next:
    // 15002 - 14999 + 1 = 4.
    EXPECT_EQ(form.passi.mid(5, 2), QStringList({"Max 4", "Value 1"}));
    EXPECT_TRUE(stat().startsWith(
        testo({"Estrazione di Inizio statistica:  n° 14999 del 0/0/000", "", "Previsioni Giocabili: 0"})));
}

// A varied fixture: three methods of ten forecasts over 200 draws with numbers spread by a fixed sequence.
class clsStatisticaLetturaTest : public clsStatisticaTest {
protected:
    void SetUp() override {
        clsStatisticaTest::SetUp();
        archivio = archivioProva(200);
        // A fixed seed makes the sequence, and so the archive and every forecast, the same on each
        // run. Values are drawn in loop order, so reordering the loops changes all the data.
        quint32 x = 12345;
        const auto caso = [&x](int n) {
            x = x * 1103515245u + 12345u;
            // Returns a value from 0 to n - 1, taken from the upper bits of the state.
            return int((x >> 16) % quint32(n));
        };
        for (int s = 1; s <= 200; ++s)
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    archivio.setByte(s, w, p, quint8(1 + caso(40)));
        for (const char* nome : {"A", "B", "C"}) {
            QList<PrevisioneDaSalvare> previsioni;
            for (int k = 0; k < 10; ++k) {
                // Each forecast lies between draws 150 and 199, inside the run's range, with two
                // wheels from 1 to 11 that may repeat and 1 to 12 colpi. Where caso(3) gives 0,
                // Tutte is added as well.
                auto p = previsione(150 + caso(50), {1 + caso(11), 1 + caso(11)}, 1 + caso(12));
                if (caso(3) == 0)
                    p.ruote << Tutte;
                p.ambate = {1 + caso(60)};
                p.ambiSecchi = {{1 + caso(45), 1 + caso(45)}};
                p.sortiSuperiori = {{1 + caso(40), 1 + caso(40), 1 + caso(40), 1 + caso(40)}};
                previsioni << p;
            }
            salvaMetodo(nome, previsioni);
        }
    }
    struct Esito {
        RisultatoStatistica r;
        QByteArray stat, vincite, prevGioco;
    };
    // Runs draws 150 to 200 in the given reading mode and copies the three reports right away,
    // because the next run rewrites them.
    Esito esegui(LetturaMetodi lettura) {
        DatiStatistica dati;
        dati.lettura = lettura;
        Esito e{clsStatisticaTest::esegui(150, 200, dati), {}, {}, {}};
        e.stat = stat();
        e.vincite = vincite();
        e.prevGioco = prevGioco();
        return e;
    }
    // Compares the reports byte for byte, along with two of the counters.
    static void uguali(const Esito& a, const Esito& b) {
        EXPECT_EQ(a.stat, b.stat);
        EXPECT_EQ(a.vincite, b.vincite);
        EXPECT_EQ(a.prevGioco, b.prevGioco);
        EXPECT_EQ(a.r.NumGiocabili, b.r.NumGiocabili);
        EXPECT_EQ(a.r.cntAmbiSS, b.r.cntAmbiSS);
    }
};

TEST_F(clsStatisticaLetturaTest, MethodsReadOnceReportAsMethodsReadAtEveryDraw) {
    const Esito unaVolta = esegui(LetturaMetodi::UnaVoltaPerRun);
    // Ten forecasts in each of three methods, all within the range, give 30.
    EXPECT_EQ(unaVolta.r.NumGiocabili, 30);
    EXPECT_GT(unaVolta.r.NumVincenti, 0);
    EXPECT_GT(unaVolta.r.NumInGioco, 0);
    uguali(unaVolta, esegui(LetturaMetodi::AOgniEstrazione));
}

TEST_F(clsStatisticaLetturaTest, AMethodWrittenDuringTheRunIsReadAgain) {
    // After the 20th draw (169) method B is saved anew, with forecasts at later draws.
    form.suCedi = [this](int n) {
        if (n != 20)
            return;
        QList<PrevisioneDaSalvare> nuove;
        for (int k = 0; k < 10; ++k)
            nuove << ambata(175 + 2 * k, {Ba}, 3, {7});
        salvaMetodo("B", nuove);
    };
    const Esito unaVolta = esegui(LetturaMetodi::UnaVoltaPerRun);
    // A record for a forecast at draw 175 shows the run read B again after the rewrite, even in
    // the read-once mode.
    EXPECT_TRUE(unaVolta.vincite.contains(" Metodo: B\r\n Data di Calcolo:  Estrazione n.175 "));

    SetUp(); // the folder as it was before the run
    // Reset so the hook fires again at the 20th yield of the second run.
    form.cedute = 0;
    uguali(unaVolta, esegui(LetturaMetodi::AOgniEstrazione));
}

TEST_F(clsStatisticaTest, ACheckDuringTheYieldLeavesTheRunAsItWas) {
    salvaMetodo("Metodo 1", {ambata(1000, {Ba}, 5, {86}), ambata(1001, {Ba}, 20, {1})});
    const RisultatoStatistica solo = esegui(1000, 1001);
    const QByteArray vinciteSolo = vincite(), prevGiocoSolo = prevGioco(), statSolo = stat();

    // A check runs inside each yield, writing Esiti.txt from the same folder; the run's counters
    // and reports must still come out identical.
    form.suCedi = [](int) { clsMetodo().ricerca({true, QString(), 1000}); };
    const RisultatoStatistica conVerifica = esegui(1000, 1001);
    EXPECT_EQ(conVerifica.NumPrevisione, solo.NumPrevisione);
    EXPECT_EQ(conVerifica.NumVincenti, solo.NumVincenti);
    EXPECT_EQ(conVerifica.NumInGioco, solo.NumInGioco);
    EXPECT_EQ(conVerifica.cntAmbate, solo.cntAmbate);
    EXPECT_EQ(vincite(), vinciteSolo);
    EXPECT_EQ(prevGioco(), prevGiocoSolo);
    EXPECT_EQ(stat(), statSolo);
    EXPECT_FALSE(leggi("Esiti.txt").isEmpty());
}

TEST_F(clsStatisticaTest, AnUnreadableMethodIsLeftOutAndNamedWhileTheRunGoesOnWithTheOthers) {
    // M.dat sits between A and Z in name order. The run skips it, so A's two forecasts and Z's one
    // still count.
    salvaMetodo("A", {ambata(1000, {Ba}, 5, {86}), ambata(1001, {Ba}, 5, {86})});
    salvaMetodo("Z", {ambata(1000, {Ba}, 5, {86})});
    // An ordinary file that no one can read, whoever runs the tests: reading it fails with an I/O error.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("Metodi/M.dat")));
    for (const LetturaMetodi lettura : {LetturaMetodi::UnaVoltaPerRun, LetturaMetodi::AOgniEstrazione}) {
        DatiStatistica dati;
        dati.lettura = lettura;
        const RisultatoStatistica r = esegui(1000, 1002, dati);
        EXPECT_TRUE(r.errore.isEmpty());
        EXPECT_EQ(r.NumGiocabili, 3) << "A at both draws and Z after the method that cannot be read";
        EXPECT_TRUE(vincite().contains(" Metodo: Z"));
        EXPECT_FALSE(vincite().contains(" Metodo: M"));
        EXPECT_TRUE(stat().contains("Previsioni Giocabili: 3\r\n"));
        ASSERT_EQ(r.metodiEsclusi.size(), 1) << "told once, though read at every draw";
        EXPECT_TRUE(r.metodiEsclusi[0].startsWith(QStringLiteral("Impossibile leggere il metodo M: ")))
            << r.metodiEsclusi[0].toStdString();
    }

    // A FIFO chosen by name is left out the same way, without waiting on it.
    const Tubo tubo(percorso("Metodi/Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    DatiStatistica dati;
    dati.tutti = false;
    dati.metodo = QStringLiteral("Tubo");
    const RisultatoStatistica r = esegui(1000, 1002, dati);
    EXPECT_TRUE(r.errore.isEmpty());
    EXPECT_EQ(r.NumGiocabili, 0);
    EXPECT_EQ(r.metodiEsclusi, QStringList{QStringLiteral(
                                   "Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario.")});
    EXPECT_FALSE(tubo.aperto());
}

TEST_F(clsStatisticaTest, ReportsThatCannotBeCreatedOrWrittenEndTheRun) {
    // Ten methods of ten negative forecasts over draws 1000..1009: more records than a write buffer holds.
    for (int m = 0; m < 10; ++m) {
        QList<PrevisioneDaSalvare> dieci;
        for (int k = 0; k < 10; ++k)
            dieci << ambata(1000 + k, {Ba}, 1, {80});
        salvaMetodo(QStringLiteral("Metodo %1").arg(m), dieci);
    }
    // A folder under the report's name makes creating Vincite.txt fail before the window is
    // touched.
    QDir().mkpath(percorso("Vincite.txt"));
    RisultatoStatistica r = esegui(1000, 1009);
    EXPECT_TRUE(r.errore.contains("Vincite.txt")) << r.errore.toStdString();
    EXPECT_TRUE(form.passi.isEmpty()) << "the window is left as it was";
    EXPECT_EQ(r.NumGiocabili, 0);

    QDir(percorso("Vincite.txt")).removeRecursively();
    // Written before the limit so the archive is whole; the engine is then called directly, since
    // esegui would write the archive under the limit.
    ASSERT_TRUE(archivio.scrivi().ok());
    // A one-draw range and a ten-draw one; in the longer range the failure must end the run before
    // all ten yields.
    for (const int fine : {1000, 1009}) {
        // Reset because the yield count carries over from the previous pass.
        form.cedute = 0;
        {
            const LimiteFile limite(100); // Vincite.txt is cut inside its first record
            ASSERT_TRUE(limite.attivo());
            clsStatistica motore;
            r = motore.Inizia(1000, qint16(fine), DatiStatistica{}, form);
        }
        EXPECT_TRUE(r.errore.contains("Vincite.txt")) << r.errore.toStdString();
        EXPECT_FALSE(r.interrotta);
        EXPECT_EQ(stat(), QByteArray()) << "no summary for records that were lost";
        if (fine == 1009) {
            EXPECT_LT(form.cedute, 10) << "the failure ends the run once the system reports it";
        }
    }
}

TEST_F(clsStatisticaTest, AnUnreadableArchiveIsTold) {
    // The archive is replaced by an unreadable file, and Inizia is called directly because esegui
    // would write the archive over the link.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("archivion71.dat")));
    clsStatistica motore;
    const RisultatoStatistica r = motore.Inizia(1, 10, DatiStatistica{}, form);
    EXPECT_TRUE(r.errore.contains("archivio")) << r.errore.toStdString();
    EXPECT_TRUE(form.passi.isEmpty());
}

// A run without its list of methods would pass for one whose methods hold nothing: it says why and writes no summary.
TEST_F(clsStatisticaTest, MethodsThatCannotBeListedEndTheRunBeforeItStarts) {
    salvaMetodo("A", {ambata(1000, {Ba}, 5, {86})});
    DatiStatistica scelto;
    scelto.tutti = false;
    // A name of two dots is refused before any file is made from it, and the window is not
    // touched.
    scelto.metodo = QStringLiteral("..");
    RisultatoStatistica r = esegui(1000, 1002, scelto);
    EXPECT_EQ(r.errore, QStringLiteral("Il nome del metodo \"..\" non è valido."));
    EXPECT_TRUE(form.passi.isEmpty()) << "the window is left as it was";
    EXPECT_FALSE(QFileInfo::exists(percorso("Metodi/...dat")));

    // A plain file named Metodi replaces the folder, so listing the methods fails and the run ends
    // with no summary.
    QDir(percorso("Metodi")).removeRecursively();
    scrivi("Metodi", "un file");
    r = esegui(1000, 1002);
    EXPECT_TRUE(r.errore.startsWith(QStringLiteral("Impossibile leggere la cartella Metodi: ")))
        << r.errore.toStdString();
    EXPECT_TRUE(form.passi.isEmpty());
    EXPECT_EQ(stat(), QByteArray());
    EXPECT_EQ(r.NumGiocabili, 0);
}
