// The outcome rules: play window, colpo loop, the order of hits and rules A, B and C.
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/TestiEsito.h"
#include "tests/forecasts/SupportoMetodi.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Keeps every hit as its check-report line, in the order found.
class Registro : public ReporterEsito {
public:
    // Each hit is kept twice: as its report line from TestiEsito::rigaColpito, trimmed so the
    // tests can compare whole lines, and as the Colpito itself, so a test can also check its tipo
    // and ruota.
    void colpito(const Colpito& c) override {
        righe << TestiEsito::rigaColpito(c).trimmed();
        colpiti.push_back(c);
    }
    QStringList righe;
    std::vector<Colpito> colpiti;
};

} // namespace

// Every test starts from an archive up to draw 100 and a forecast calculated at draw 50 and played
// on Bari. valuta builds a new RegoleEsito on each call, so draws added with esce beforehand are
// seen.
class RegoleEsitoTest : public ::testing::Test {
protected:
    // Colpo k of a forecast calculated at draw d examines draw d + k. From draw 50, colpo 2 is
    // draw 52, and a forecast calculated at draw 90 has its tenth colpo at draw 100, the last one
    // archived.
    static constexpr int Ultima = 100;
    ArchivioEstr archivio = archivioProva(Ultima);
    PrevCorrente prev;
    Registro registro;

    void SetUp() override {
        prev.EstrCorrente = 50;
        prev.colRuote = {Ba};
    }
    // By default the engine examines every colpo of the window, even after a win.
    EsitoPrevisione valuta(int colpi, Arresto arresto = Arresto::TuttiIColpi) {
        return RegoleEsito(archivio, Ultima).VerificaEsito(prev, colpi, registro, arresto);
    }
};

// Cases: at draw 90 with 10 colpi, draws 91 to 100 are all archived, so the play is over and
// Negativo. At draw 91, nine colpi are examined and one is left to play. At draw 100 nothing is
// archived yet, so all 5 colpi are still to play. With 0 colpi the verdict is Negativo whatever
// comes out.
TEST_F(RegoleEsitoTest, PlayWindowAndVerdict) {
    const struct {
        int calcolo, colpi;
        Verdetto verdetto;
        int daGiocare;
        int ultimoEsaminato; // the last colpo whose draw is examined; 0 when none
    } casi[] = {
        {Ultima - 10, 10, Verdetto::Negativo, 0, 10}, // the last colpo is the last archived draw
        {Ultima - 9, 10, Verdetto::InGioco, 1, 9},    {Ultima, 5, Verdetto::InGioco, 5, 0},
        {Ultima - 20, 0, Verdetto::Negativo, 0, 0},   {Ultima, 0, Verdetto::Negativo, 0, 0},
    };
    prev.colAmbate = {7};
    for (const auto& c : casi) {
        prev.EstrCorrente = c.calcolo;
        // The ambata comes out at every colpo on a wheel the forecast does not play, and on Bari one colpo
        // after the last that should be examined, so only examined colpi could report it.
        for (int d = c.calcolo + 1; d <= Ultima; ++d)
            esce(archivio, d, Ca, {7});
        // The draw after the last examined colpo must exist. At draw 90 with 10 examined it would
        // be draw 101, so no Bari draw is added.
        if (c.calcolo + c.ultimoEsaminato + 1 <= Ultima)
            esce(archivio, c.calcolo + c.ultimoEsaminato + 1, Ba, {7});
        // Reset for each case, so lines from an earlier case cannot satisfy the empty check.
        registro = {};
        const EsitoPrevisione e = valuta(c.colpi);
        EXPECT_EQ(e.verdetto, c.verdetto) << c.calcolo << " " << c.colpi;
        EXPECT_EQ(e.colpiDaGiocare, c.daGiocare);
        EXPECT_TRUE(registro.righe.isEmpty());

        // The same ambata on Bari at the last examined colpo is found.
        if (c.ultimoEsaminato > 0) {
            // At draw 91 this puts the ambata on Bari at draw 100, the ninth colpo, which must be
            // reported as the winning colpo.
            esce(archivio, c.calcolo + c.ultimoEsaminato, Ba, {7});
            EXPECT_EQ(valuta(c.colpi).colpoVincente, c.ultimoEsaminato);
        }
        // The archive is rebuilt, so the draws added by one case do not leak into the next.
        archivio = archivioProva(Ultima);
    }
}

// Ambata 21 comes out at colpi 2 and 5, and the pair at colpo 5. The verdict is decided by the
// first win, at draw 52, yet every hit of every colpo is still reported.
TEST_F(RegoleEsitoTest, EveryColpoIsExaminedUnlessTheEngineStopsAtTheFirstWin) {
    prev.colAmbate = {21};
    prev.colAmbiSecchi = {{15, 50}};
    esce(archivio, 52, Ba, {21});
    esce(archivio, 55, Ba, {21, 15, 50});
    const EsitoPrevisione e = valuta(10);
    EXPECT_EQ(e.verdetto, Verdetto::Vincente);
    EXPECT_EQ(e.colpoVincente, 2);
    EXPECT_EQ(e.estrazioneVincente, 52);
    EXPECT_EQ(registro.righe,
              (QStringList{"Ambata 21 Ba al 2°colpo", "Ambata 21 Ba al 5°colpo", "Ambo 15-50 Ba al 5°colpo"}));

    registro = {};
    // A pair on Rome at colpo 2 adds a second hit to the winning colpo. With PrimoColpoVincente
    // the colpo-5 hits on Bari are not reported.
    esce(archivio, 52, Ro, {15, 50});
    prev.colRuote = {Ba, Ro};
    EXPECT_EQ(valuta(10, Arresto::PrimoColpoVincente).colpoVincente, 2);
    EXPECT_EQ(registro.righe, (QStringList{"Ambata 21 Ba al 2°colpo", "Ambo 15-50 Ro al 2°colpo"}))
        << "every hit of the winning colpo, none after it";
}

// The expected order is: ambate in list order, each across the wheels in the order the forecast
// names them (Rome before Bari); then the pairs; then the sorti. The pair is only on Bari, because
// Rome lacks 15 and 50. Group {1,2,3} matches one number per wheel, which is no hit. Group {4,5}
// matches both numbers on Rome.
TEST_F(RegoleEsitoTest, OrderWithinAColpo) {
    prev.colRuote = {Ro, Ba};
    prev.colAmbate = {21, 36};
    prev.colAmbiSecchi = {{15, 50}};
    prev.colSortiSup = {{1, 2, 3}, {4, 5}};
    esce(archivio, 51, Ba, {21, 36, 15, 50, 1});
    esce(archivio, 51, Ro, {36, 21, 4, 5, 2});
    valuta(1);
    EXPECT_EQ(registro.righe, (QStringList{
                                  "Ambata 21 Ro al 1°colpo",
                                  "Ambata 21 Ba al 1°colpo",
                                  "Ambata 36 Ro al 1°colpo",
                                  "Ambata 36 Ba al 1°colpo",
                                  "Ambo 15-50 Ba al 1°colpo",
                                  "Ambo in sorti superiori 4 5 Ro al 1° colpo",
                              }));
}

// Draw 53 is colpo 3. With Tutte on, the expected lines put the all-wheels pairs, in wheel order,
// after Bari's pair and before Rome's. Cagliari, with only 15, adds nothing.
TEST_F(RegoleEsitoTest, PairsOnForecastWheelsAndOnAllWheels) {
    prev.colRuote = {Ba, Ro};
    prev.colAmbiSecchi = {{15, 50}};
    for (const int w : {Ba, Fi, Ro})
        esce(archivio, 53, w, {50, 15});
    esce(archivio, 53, Ca, {15}); // one number alone is nothing

    prev.Tutte = true;
    valuta(5);
    EXPECT_EQ(registro.righe, (QStringList{"Ambo 15-50 Ba al 3°colpo", "Ambo 15-50 su Tutte (Ba) al 3°colpo",
                                           "Ambo 15-50 su Tutte (Fi) al 3°colpo", "Ambo 15-50 su Tutte (Ro) al 3°colpo",
                                           "Ambo 15-50 Ro al 3°colpo"}));

    registro = {};
    prev.Tutte = false;
    valuta(5);
    EXPECT_EQ(registro.righe, (QStringList{"Ambo 15-50 Ba al 3°colpo", "Ambo 15-50 Ro al 3°colpo"}));
}

// With no forecast wheel and Tutte on, Napoli holds the ambata, the pair and the whole group, yet
// only the pair is reported, and it alone makes the forecast won.
TEST_F(RegoleEsitoTest, TutteAloneWinsOnlyWithPairs) {
    prev.colRuote = {};
    prev.Tutte = true;
    prev.colAmbate = {21};
    prev.colAmbiSecchi = {{15, 50}};
    prev.colSortiSup = {{21, 15, 50}};
    esce(archivio, 53, Na, {21, 15, 50});
    const EsitoPrevisione e = valuta(5);
    EXPECT_EQ(registro.righe, (QStringList{"Ambo 15-50 su Tutte (Na) al 3°colpo"}));
    EXPECT_TRUE(e.vinta());

    registro = {};
    prev.Tutte = false; // no wheel at all: pairs are not checked
    EXPECT_EQ(valuta(5).verdetto, Verdetto::Negativo);
    EXPECT_TRUE(registro.righe.isEmpty());
}

// Matches are counted per entry of the group, so a repeated 10 counts twice. The report lists the
// matched numbers in the group's order, not the order drawn. A single match is no hit, and neither
// are the six matches of the last case.
TEST_F(RegoleEsitoTest, SortiSuperioriReportTheHighestKindInGroupOrder) {
    const struct {
        std::vector<int> gruppo;
        std::initializer_list<int> usciti;
        const char* riga; // empty: no hit
    } casi[] = {
        {{10, 20, 30, 40}, {30, 10, 20}, "Terno in sorti superiori 10 20 30 Ba al 1° colpo"},
        {{10, 10, 20}, {10, 20}, "Terno in sorti superiori 10 10 20 Ba al 1° colpo"},
        {{40, 10, 30}, {10, 30}, "Ambo in sorti superiori 10 30 Ba al 1° colpo"},
        {{1, 2, 3, 4, 5, 6}, {6, 4, 2, 1, 5}, "Cinquina in sorti superiori 1 2 4 5 6 Ba al 1° colpo"},
        {{1, 2, 3, 4}, {4, 3, 2, 1}, "Quaterna in sorti superiori 1 2 3 4 Ba al 1° colpo"},
        {{7}, {7}, ""},
        {{7, 8}, {7}, ""},
        {{1, 1, 1, 2, 2, 2}, {1, 2}, ""}, // six matches by repetition: no hit
    };
    for (const auto& c : casi) {
        prev.colSortiSup = {c.gruppo};
        archivio = archivioProva(Ultima);
        esce(archivio, 51, Ba, c.usciti);
        registro = {};
        const EsitoPrevisione e = valuta(1);
        // Joining with '|' makes an extra line fail the comparison. An empty expected text means
        // that no line at all may be reported.
        EXPECT_EQ(registro.righe.join(QLatin1Char('|')), QString::fromUtf8(c.riga));
        // A case counts as a win exactly when it expects a line.
        EXPECT_EQ(e.vinta(), *c.riga != '\0');
    }
}

TEST_F(RegoleEsitoTest, AWheelNamedTwiceIsCheckedTwice) {
    // The same wheel twice doubles every check. Each pair of identical lines sits together, ambate
    // still before pairs and pairs before sorti.
    prev.colRuote = {Ve, Ve};
    prev.colAmbate = {9};
    prev.colAmbiSecchi = {{3, 4}};
    prev.colSortiSup = {{5, 6}};
    esce(archivio, 51, Ve, {9, 3, 4, 5, 6});
    valuta(1);
    EXPECT_EQ(registro.righe, (QStringList{"Ambata 9 Ve al 1°colpo", "Ambata 9 Ve al 1°colpo", "Ambo 3-4 Ve al 1°colpo",
                                           "Ambo 3-4 Ve al 1°colpo", "Ambo in sorti superiori 5 6 Ve al 1° colpo",
                                           "Ambo in sorti superiori 5 6 Ve al 1° colpo"}));
}

TEST_F(RegoleEsitoTest, WheelCodesOutsideOneToElevenNameNoWheel) {
    // Codes 0 and 13 give no forecast wheel, so the ambata and the group are not reported
    // anywhere. Only the Tutte pair is reported: one hit per wheel from Ba to Naz, in code order,
    // so hit w - 1 belongs to wheel w.
    prev.colRuote = {0, 13};
    prev.Tutte = true;
    prev.colAmbate = {9};
    prev.colAmbiSecchi = {{3, 4}};
    prev.colSortiSup = {{3, 4}};
    for (int w = Ba; w <= Naz; ++w)
        esce(archivio, 51, w, {9, 3, 4});
    valuta(1);
    ASSERT_EQ(registro.colpiti.size(), 11u) << registro.righe.join(QLatin1Char('|')).toStdString();
    for (int w = Ba; w <= Naz; ++w) {
        EXPECT_EQ(registro.colpiti[std::size_t(w - 1)].tipo, TipoColpito::AmboSeccoTutte);
        EXPECT_EQ(registro.colpiti[std::size_t(w - 1)].ruota, w);
    }
    EXPECT_EQ(registro.righe.back(), QStringLiteral("Ambo 3-4 su Tutte (Naz) al 1°colpo"));
}

// A pair of one number repeated is a hit when that number comes out once.
TEST_F(RegoleEsitoTest, PairOfEqualNumbersHitsWhereverTheNumberComesOut) {
    prev.colRuote = {Mi};
    prev.colAmbiSecchi = {{7, 7}};
    esce(archivio, 51, Mi, {7});
    valuta(1);
    EXPECT_EQ(registro.righe, (QStringList{"Ambo 7-7 Mi al 1°colpo"}));
}

// The colpo number, 4, is reported as it is passed. The second wheel is checked too. For the pair,
// the expected lines list Ca before Naz even though Naz is passed first. A 0 second wheel adds
// nothing, and Bari lacks the 9, so the last call finds nothing.
TEST_F(RegoleEsitoTest, SecondWheelOfTheSingleChecks) {
    const RegoleEsito regole(archivio, Ultima);
    esce(archivio, 60, Ca, {9, 3, 4});
    esce(archivio, 60, Naz, {9, 3, 4});
    EXPECT_TRUE(regole.VerificaAmbata(9, Ca, Naz, 60, 4, registro));
    EXPECT_TRUE(regole.VerificaAmboSecco(3, 4, Naz, Ca, 60, false, 4, registro));
    EXPECT_FALSE(regole.VerificaAmbata(9, Ba, 0, 60, 4, registro));
    EXPECT_EQ(registro.righe, (QStringList{"Ambata 9 Ca al 4°colpo", "Ambata 9 Naz al 4°colpo",
                                           "Ambo 3-4 Ca al 4°colpo", "Ambo 3-4 Naz al 4°colpo"}));
}
