// The checkers of cinquine, terzine and ambate at chosen positions, the group matching they share with the sorti
// superiori, and the engines' number helpers that reach their archive, report, Esito and counters.
#include "forecasts/core/VerificheGruppi.h"
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/clsMetodo.h"
#include "forecasts/core/clsStatistica.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>

namespace {

// The draw slot at which every check below looks.
constexpr int Estrazione = 5;

// Draw 5 brings 10 20 30 40 50 on Roma and on Nazionale, and 30 10 20 on Napoli; every other number of the
// archive is 86 to 90.
ArchivioEstr archivioGruppi() {
    ArchivioEstr a = archivioProva(20);
    esce(a, Estrazione, Ro, {10, 20, 30, 40, 50});
    esce(a, Estrazione, Naz, {10, 20, 30, 40, 50});
    esce(a, Estrazione, Na, {30, 10, 20});
    return a;
}

} // namespace

// SegnaGruppo walks the group in its own order. It counts each position whose number came out on
// that wheel at that draw. quanti counts positions, so the six-number group with 10 twice gives 6
// while five numbers are marked.
TEST(VerificheGruppiTest, GroupMatchingMarksTheNumbersOutInGroupOrder) {
    const ArchivioEstr a = archivioGruppi();
    const struct {
        std::vector<int> gruppo;
        int ruota, estrazione;
        int quanti;
        std::vector<int> segnati;
    } casi[] = {
        {{50, 61, 10, 30}, Ro, Estrazione, 3, {50, 10, 30}},
        {{10, 10, 20}, Ro, Estrazione, 3, {10, 10, 20}}, // a repeated number counts at each position
        {{10, 20, 30, 40, 50, 10}, Ro, Estrazione, 6, {10, 20, 30, 40, 50}},
        {{10, 20, 30}, Naz, Estrazione, 3, {10, 20, 30}},
        {{61, 62}, Ro, Estrazione, 0, {}},
        {{10, 20}, 0, Estrazione, 0, {}}, // no wheel 0 or 12, no draw 0 or past the last slot
        {{10, 20}, Tutte, Estrazione, 0, {}},
        {{86, 87}, Ro, 0, 0, {}},
        {{86, 87}, Ro, ArchivioEstr::Slot + 1, 0, {}},
    };
    for (const auto& c : casi) {
        const NumeriSegnati s = RegoleEsito::SegnaGruppo(a, c.gruppo, c.ruota, c.estrazione);
        EXPECT_EQ(s.quanti, c.quanti) << c.ruota << " " << c.estrazione;
        EXPECT_EQ(std::vector<int>(s.segnati().begin(), s.segnati().end()), c.segnati);
    }
}

// A cinquina is checked only on the wheel given. Its line names the hit by how many numbers came
// out, lists them in the cinquina's order, and ends with the wheel and the colpo passed in, 7
// here.
TEST(VerificheGruppiTest, CheckEngineLinesOfACinquinaAndOfATerzina) {
    const ArchivioEstr a = archivioGruppi();
    using namespace VerificheGruppi;
    const struct {
        Cinquina numeri;
        int ruota;
        QStringList righe;
    } cinquine[] = {
        {{10, 20, 61, 62, 63}, Ro, {" Ambo in cinquina 10 20 Ro al 7° colpo"}},
        {{30, 61, 10, 62, 20}, Ro, {" Terno in cinquina 30 10 20 Ro al 7° colpo"}},
        {{10, 20, 30, 40, 61}, Ro, {" Quaterna in cinquina 10 20 30 40 Ro al 7° colpo"}},
        {{50, 40, 30, 20, 10}, Ro, {" Cinquina secca  50 40 30 20 10 Ro al 7° colpo"}},
        {{10, 61, 62, 63, 64}, Ro, {}},
        {{10, 20, 30, 40, 50}, Ba, {}},  // out on other wheels only
        {{10, 20, 30, 40, 50}, Naz, {}}, // Nazionale is not among the wheels of these checks
    };
    for (const auto& c : cinquine)
        EXPECT_EQ(righeCinquina(a, c.numeri, c.ruota, Estrazione, 7), c.righe) << c.ruota;

    const struct {
        Terzina numeri;
        int ruota;
        QStringList righe;
    } terzine[] = {
        {{20, 61, 10}, Ro, {" Ambo in terzina 20 10 Ro al 7° colpo"}},
        {{20, 61, 10}, Ba, {}}, // an ambo counts on the wheel given only
        // A terno counts on every wheel, in the order of the wheels; Napoli comes before Roma.
        {{10, 20, 30}, Ro, {" Terno secco a tutte  10 20 30 Na al 7° colpo", " Terno secco 10 20 30 Ro al 7° colpo"}},
        {{10, 20, 30},
         Ba,
         {" Terno secco a tutte  10 20 30 Na al 7° colpo", " Terno secco a tutte  10 20 30 Ro al 7° colpo"}},
        {{40, 50, 61}, Naz, {}},
    };
    for (const auto& t : terzine)
        EXPECT_EQ(righeTerzina(a, t.numeri, t.ruota, Estrazione, 7), t.righe) << t.ruota;
}

// VerificaCinquina appends its tag to what esito already held. It raises the counters by every
// sub-combination of the numbers out. For example, 3 out give 3 ambi and 1 terno, 4 give 6, 4 and
// 1, and 5 give 10, 10, 5 and 1.
TEST(VerificheGruppiTest, StatisticsTagsAndCountersOfACinquina) {
    const ArchivioEstr a = archivioGruppi();
    const struct {
        Cinquina numeri;
        int ruota;
        QString tag;
        qint16 ambi, terni, quaterne, cinquine;
    } casi[] = {
        {{10, 20, 61, 62, 63}, Ro, " Ac 10 20 Ro **", 1, 0, 0, 0},
        {{30, 61, 10, 62, 20}, Ro, " Tc 30 10 20 Ro **", 3, 1, 0, 0},
        {{10, 20, 30, 40, 61}, Ro, " Qc 10 20 30 40 Ro **", 6, 4, 1, 0},
        {{50, 40, 30, 20, 10}, Ro, " C 50 40 30 20 10 Ro **", 10, 10, 5, 1},
        {{10, 61, 62, 63, 64}, Ro, "", 0, 0, 0, 0},
        {{10, 20, 30, 40, 50}, Ba, "", 0, 0, 0, 0},
        {{10, 20, 30, 40, 50}, Naz, "", 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        VerificheGruppi::ContatoriGruppi n;
        QString esito = QStringLiteral(" E 21 Ba **");
        EXPECT_EQ(VerificheGruppi::VerificaCinquina(a, c.numeri, c.ruota, Estrazione, n, esito), !c.tag.isEmpty());
        EXPECT_EQ(esito, QStringLiteral(" E 21 Ba **") + c.tag);
        EXPECT_EQ(n.ambi, c.ambi) << c.tag.toStdString();
        EXPECT_EQ(n.terni, c.terni) << c.tag.toStdString();
        EXPECT_EQ(n.quaterne, c.quaterne) << c.tag.toStdString();
        EXPECT_EQ(n.cinquine, c.cinquine) << c.tag.toStdString();
        // A cinquina never touches the count of terni on all wheels.
        EXPECT_EQ(n.terniTutte, 0);
    }

    // The 16-bit counters stop at their largest value instead of turning negative.
    VerificheGruppi::ContatoriGruppi pieni;
    // 32760 plus the 10 ambi of a full cinquina would be 32770, so the counter stops at 32767.
    pieni.ambi = 32760;
    QString esito;
    EXPECT_TRUE(VerificheGruppi::VerificaCinquina(a, {10, 20, 30, 40, 50}, Ro, Estrazione, pieni, esito));
    EXPECT_EQ(pieni.ambi, 32767);
}

// With tutte, a terno is sought on every wheel. Wheels other than the given one are tagged TT.
// terniTutte counts each wheel with the terno, Napoli and Roma here, including the given one.
// Nazionale holds the numbers too but is not counted.
TEST(VerificheGruppiTest, StatisticsTagsAndCountersOfATerzina) {
    const ArchivioEstr a = archivioGruppi();
    const struct {
        Terzina numeri;
        int ruota;
        bool tutte;
        QString tag;
        qint16 ambi, terni, terniTutte;
    } casi[] = {
        {{20, 61, 10}, Ro, false, " At 20 10 Ro **", 1, 0, 0},
        {{20, 61, 10}, Ro, true, " At 20 10 Ro **", 1, 0, 0},
        {{20, 61, 10}, Ba, true, "", 0, 0, 0},
        // Without all wheels a terno elsewhere is no hit; with them it is one, in the order of the wheels.
        {{10, 20, 30}, Ro, false, " T 10 20 30 Ro **", 3, 1, 0},
        {{10, 20, 30}, Ro, true, " TT 10 20 30 Na ** T 10 20 30 Ro **", 3, 1, 2},
        {{10, 20, 30}, Ba, false, "", 0, 0, 0},
        {{10, 20, 30}, Ba, true, " TT 10 20 30 Na ** TT 10 20 30 Ro **", 0, 0, 2},
    };
    for (const auto& c : casi) {
        VerificheGruppi::ContatoriGruppi n;
        QString esito;
        EXPECT_EQ(VerificheGruppi::VerificaTerzina(a, c.numeri, c.ruota, Estrazione, c.tutte, n, esito),
                  !c.tag.isEmpty());
        EXPECT_EQ(esito, c.tag);
        EXPECT_EQ(n.ambi, c.ambi) << c.tag.toStdString();
        EXPECT_EQ(n.terni, c.terni) << c.tag.toStdString();
        EXPECT_EQ(n.terniTutte, c.terniTutte) << c.tag.toStdString();
        // A terzina never raises the counters of quaterne or cinquine.
        EXPECT_EQ(n.quaterne + n.cinquine, 0);
    }
}

// Positions are tried in the order listed, and 0, 6 and -1 never match. The first position whose
// number equals the ambata ends the search and is shown in brackets. Nazionale counts here, unlike
// in the cinquina lines.
TEST(VerificheGruppiTest, AmbataAtTheFirstListedPositionThatHoldsIt) {
    const ArchivioEstr a = archivioGruppi();
    const struct {
        std::vector<int> posizioni;
        int numero, ruota, estrazione;
        QString tag;
    } casi[] = {
        {{3, 1}, 10, Ro, Estrazione, " E 10 (1) Ro **"},
        {{3, 1}, 30, Ro, Estrazione, " E 30 (3) Ro **"},
        {{3, 1, 3}, 30, Ro, Estrazione, " E 30 (3) Ro **"}, // the first equality ends the search
        {{0, 6, -1, 2}, 20, Ro, Estrazione, " E 20 (2) Ro **"},
        {{5}, 50, Naz, Estrazione, " E 50 (5) Naz **"},
        {{3, 1}, 20, Ro, Estrazione, ""}, // out, but at a position not listed
        {{}, 10, Ro, Estrazione, ""},
        {{1}, 10, Tutte, Estrazione, ""},
        {{1}, 86, Ro, 0, ""},
    };
    for (const auto& c : casi) {
        // The counter starts at 4, so a hit shows as exactly one more.
        qint32 cntAmbate = 4;
        QString esito;
        EXPECT_EQ(
            VerificheGruppi::VerificaAmbataElenco(a, c.posizioni, c.numero, c.ruota, c.estrazione, cntAmbate, esito),
            !c.tag.isEmpty());
        EXPECT_EQ(esito, c.tag);
        EXPECT_EQ(cntAmbate, c.tag.isEmpty() ? 4 : 5) << c.tag.toStdString();
    }

    // A counter already at its largest value stays there; the hit is still told.
    qint32 pieno = std::numeric_limits<qint32>::max();
    QString esito;
    EXPECT_TRUE(VerificheGruppi::VerificaAmbataElenco(a, std::vector<int>{1}, 10, Ro, Estrazione, pieno, esito));
    EXPECT_EQ(pieno, std::numeric_limits<qint32>::max());
    EXPECT_EQ(esito, QStringLiteral(" E 10 (1) Ro **"));
}

// The check engine's helpers on its own archive, report and current colpo.
class clsMetodoProva : public CartellaTemporanea {
protected:
    // Each helper forwards to one engine member, so the tests can call it with a chosen wheel,
    // position and draw.
    static bool cinquina(clsMetodo& m, const Cinquina& n, int ruota, int estrazione) {
        return m.VerificaCinquina(n, ruota, estrazione);
    }
    static bool terzina(clsMetodo& m, int ruota, int posizione, int estrazione) {
        return m.VerificaTerzina(ruota, posizione, estrazione);
    }
    // A reference is returned so that the test can fill the engine's list of terzine directly.
    static std::vector<Terzina>& terzine(clsMetodo& m) { return m.m_terzine; }
    // The table is read right after it is computed for the given draw; reading it first would give
    // the previous draw's values.
    static const NumeriLotto::TabellaCoppie<5>& distCiclo(clsMetodo& m, int estrazione) {
        m.CalcolaDistCicloConsecutive(estrazione);
        return m.m_distCiclo;
    }
    static const NumeriLotto::TabellaCoppie<10>& distMat(clsMetodo& m, int estrazione) {
        m.CalcolaDistMat(estrazione);
        return m.m_distMat;
    }
};

// Row 0 of each slot holds day, month, year within the century and century, in that order.
// get_data joins them as d/m/yyyy, so 0 and 20 give 2000 and 99 and 19 give 1999.
TEST_F(clsMetodoProva, DateOfADrawAndTheVertibile) {
    ArchivioEstr a = archivioProva(20);
    const int date[][4] = {{3, 1, 0, 20}, {25, 12, 9, 20}, {7, 11, 10, 20}, {31, 5, 99, 19}};
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 4; ++k)
            a.setByte(s + 1, 0, k + 1, quint8(date[s][k]));
    ASSERT_TRUE(a.scrivi().ok());
    const clsMetodo m;
    EXPECT_EQ(m.get_data(1), QStringLiteral("3/1/2000"));
    EXPECT_EQ(m.get_data(2), QStringLiteral("25/12/2009"));
    EXPECT_EQ(m.get_data(3), QStringLiteral("7/11/2010"));
    EXPECT_EQ(m.get_data(4), QStringLiteral("31/5/1999"));
    EXPECT_EQ(m.get_data(21), QStringLiteral("0/0/000")); // a free slot
    // Draws outside the archive's slots give an empty string, while a free slot inside it gives
    // 0/0/000.
    EXPECT_EQ(m.get_data(0), QString());
    EXPECT_EQ(m.get_data(ArchivioEstr::Slot + 1), QString());
    EXPECT_EQ(m.get_data(-3), QString());

    // vert maps 9 to 90 and 90 to 9, the same in both engines.
    EXPECT_EQ(clsMetodo::vert(9), 90);
    EXPECT_EQ(clsStatistica::vert(9), 90);
    EXPECT_EQ(m.vert(90), 9);
}

TEST_F(clsMetodoProva, CheckersWriteToTheReportWithTheLastColpoExamined) {
    ArchivioEstr a = archivioGruppi();
    ASSERT_TRUE(a.scrivi().ok());
    QDir().mkpath(percorso("Metodi"));
    // Calculated at draw 13 with 10 colpi: the archive holds colpi 1 to 7 of it.
    auto p = previsione(13, {Ba}, 10);
    p.ambate = {1};
    salvaMetodo("Metodo 1", {p});
    {
        clsMetodo m;
        ASSERT_TRUE(m.ricerca({true, {}, 13}).completa);
        EXPECT_TRUE(cinquina(m, {10, 20, 61, 62, 63}, Ro, Estrazione));
        EXPECT_FALSE(cinquina(m, {10, 20, 61, 62, 63}, Ba, Estrazione));
        // Nothing fills the list of terzine: a position in it is no hit, and writes nothing.
        EXPECT_FALSE(terzina(m, Ro, 1, Estrazione));
        // Positions index this list from 1. Position 2 picks 10 20 30, which came out on Napoli
        // and Roma, while positions 1, 3 and 0 give no hit.
        terzine(m) = {{61, 62, 63}, {10, 20, 30}};
        EXPECT_TRUE(terzina(m, Na, 2, Estrazione));
        EXPECT_FALSE(terzina(m, Na, 1, Estrazione));
        EXPECT_FALSE(terzina(m, Na, 3, Estrazione));
        EXPECT_FALSE(terzina(m, Na, 0, Estrazione));
    }
    // The header shows 10 colpi less the 7 examined, which is 3 still in play. Each hit line
    // repeats colpo 7. On Napoli, the wheel passed, the terno is "secco". On Roma it is "a tutte".
    EXPECT_EQ(leggi("Esiti.txt"), testo({
                                      " Previsione n.°1",
                                      " Metodo: Metodo 1",
                                      " Colpi ancora in gioco: 3",
                                      " Ruote: Ba",
                                      " Ambate: 1",
                                      "",
                                      " Esito:",
                                      " In gioco",
                                      "___________________________________",
                                      " Ambo in cinquina 10 20 Ro al 7° colpo",
                                      " Terno secco 10 20 30 Na al 7° colpo",
                                      " Terno secco a tutte  10 20 30 Ro al 7° colpo",
                                  }));
}

TEST_F(clsMetodoProva, DistancesOfThePairsOfADraw) {
    ArchivioEstr a = archivioGruppi();
    esce(a, Estrazione, Ba, {1, 90, 46, 10, 56});
    ASSERT_TRUE(a.scrivi().ok());
    clsMetodo m;

    // Bari: 1 90 46 10 56; Roma: 10 20 30 40 50. Pairs 1-2, 2-3, 3-4, 4-5, 5-1.
    const auto& ciclo = distCiclo(m, Estrazione);
    const int cicloBa[5] = {1, 44, 36, 44, 35}, cicloRo[5] = {10, 10, 10, 10, 40}, cicloVe[5] = {1, 1, 1, 1, 4};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(ciclo[k][Ba - 1], cicloBa[k]) << k;
        EXPECT_EQ(ciclo[k][Ro - 1], cicloRo[k]) << k;
        EXPECT_EQ(ciclo[k][Ve - 1], cicloVe[k]) << k;
    }

    // Pairs 1-2, 2-3, 3-4, 4-5, 1-5, 1-3, 1-4, 2-4, 2-5, 3-5.
    const auto& mat = distMat(m, Estrazione);
    const int matBa[10] = {89, 44, 36, 46, 55, 45, 9, 80, 34, 10};
    const int matRo[10] = {10, 10, 10, 10, 40, 20, 30, 20, 30, 20};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(mat[k][Ba - 1], matBa[k]) << k;
        EXPECT_EQ(mat[k][Ro - 1], matRo[k]) << k;
    }

    // A draw without a slot leaves nothing to measure.
    for (const auto& coppia : distMat(m, 0))
        for (const qint16 v : coppia)
            EXPECT_EQ(v, 0);
}

// The statistics engine's helpers on its own Esito, counters and lists.
class clsStatisticaProva : public CartellaTemporanea {
protected:
    // The group archive is written before each test, before any engine is built in it.
    void SetUp() override {
        CartellaTemporanea::SetUp();
        ArchivioEstr a = archivioGruppi();
        ASSERT_TRUE(a.scrivi().ok());
    }
    static bool cinquina(clsStatistica& s, int posizione, int ruota) {
        return s.VerificaCinquina(posizione, ruota, Estrazione);
    }
    static bool terzina(clsStatistica& s, int posizione, int ruota) {
        return s.VerificaTerzina(posizione, ruota, Estrazione);
    }
    static bool ambata(clsStatistica& s, int numero, int ruota) {
        return s.VerificaAmbataElenco(numero, ruota, 0, Estrazione);
    }
    static VerificheGruppi::GruppiStatistica& gruppi(clsStatistica& s) { return s.m_gruppi; }
    static QString& esito(clsStatistica& s) { return s.Esito; }
    static PrevCorrente& prev(clsStatistica& s) { return s.m_prev; }
    static qint32 cntAmbate(const clsStatistica& s) { return s.m_r.cntAmbate; }
    static void frequenza(clsStatistica& s, qint32 n) { s.IncrementaFrequenza(n); }
};

// With no cinquine, terzine or positions, every checker returns false and leaves Esito and
// cntAmbate as they were.
TEST_F(clsStatisticaProva, EmptyListsAndTableGiveNoHitAndDoNotFail) {
    clsStatistica s;
    EXPECT_FALSE(cinquina(s, 1, Ro));
    EXPECT_FALSE(terzina(s, 1, Ro));
    EXPECT_FALSE(ambata(s, 10, Ro));
    EXPECT_EQ(esito(s), QString());
    EXPECT_EQ(cntAmbate(s), 0);

    // Only 1 to 90 are counted. 0, -1 and 91 add nothing, so the six calls leave 3: 90 twice and 1
    // once.
    for (const qint32 n : {0, -1, 91, 90, 1, 90})
        frequenza(s, n);
    const auto& f = gruppi(s).frequenze;
    EXPECT_EQ(f[90], 2);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(std::accumulate(f.begin(), f.end(), 0), 3);
}

// Each checker appends to the same Esito in call order, and the counters add up across the calls.
// The quaterna's 6 ambi and 4 terni are joined by the terzina's 3 and 1.
TEST_F(clsStatisticaProva, CheckersAppendToEsitoAndRaiseTheEngineCounters) {
    clsStatistica s;
    auto& g = gruppi(s);
    g.cinquine = {{61, 62, 63, 64, 65}, {10, 20, 30, 40, 61}};
    g.terzine = {{10, 20, 30}};
    g.posizioni = {4};
    // Tutte makes the terzina also check every other wheel, which adds the TT tag for Napoli.
    prev(s).Tutte = true;

    EXPECT_TRUE(cinquina(s, 2, Ro));
    EXPECT_FALSE(cinquina(s, 1, Ro));
    // Position 3 is past the two cinquine in the list, so it gives no hit.
    EXPECT_FALSE(cinquina(s, 3, Ro));
    EXPECT_TRUE(terzina(s, 1, Ro));
    // 40 came out at position 4 on Roma, the only position listed.
    EXPECT_TRUE(ambata(s, 40, Ro));
    EXPECT_EQ(esito(s), QStringLiteral(" Qc 10 20 30 40 Ro ** TT 10 20 30 Na ** T 10 20 30 Ro ** E 40 (4) Ro **"));
    EXPECT_EQ(g.contatori.ambi, 6 + 3);
    EXPECT_EQ(g.contatori.terni, 4 + 1);
    EXPECT_EQ(g.contatori.quaterne, 1);
    EXPECT_EQ(g.contatori.cinquine, 0);
    EXPECT_EQ(g.contatori.terniTutte, 2);
    EXPECT_EQ(cntAmbate(s), 1);
}
