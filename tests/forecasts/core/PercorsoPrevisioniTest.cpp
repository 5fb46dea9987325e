// The walk over the forecasts of a run's methods: which methods and slots it goes through and in what order,
// what it loads, how an unreadable method ends or skips, and how the run's steps end it early.
#include "forecasts/core/PercorsoPrevisioni.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"

#include <QFile>

namespace {

// The words of the walk in one line each: "A 1000/5 86" a forecast handed to the run (method, calculation draw,
// colpi, the ambata loaded), "fine A" a method file gone through.
struct Traccia {
    QStringList righe;
    int fermaAllaValutazione = 0; // the n-th forecast handed over ends the walk (0: none)
    QString fermaDopo;            // the method after which the walk ends

    Esito<bool> percorri(PercorsoPrevisioni& percorso, int da, int a) {
        PrevCorrente corrente;
        return percorso.percorri(
            corrente, [=](int estrazione, int) { return estrazione >= da && estrazione <= a; },
            [&](int metodo, int colpi) {
                righe << QStringLiteral("%1 %2/%3 %4")
                             .arg(percorso.metodi()[metodo])
                             .arg(corrente.EstrCorrente)
                             .arg(colpi)
                             .arg(corrente.colAmbate.at(0));
                return righe.size() != fermaAllaValutazione;
            },
            [&](int metodo) {
                righe << QStringLiteral("fine ") + percorso.metodi()[metodo];
                return percorso.metodi()[metodo] != fermaDopo;
            });
    }
};

} // namespace

class PercorsoPrevisioniTest : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        // B is filed before A: the walk follows the list (names in order), slots in slot order.
        salvaMetodo("B", {ambata(1002, Ba, 3, 20), ambata(1000, Ba, 4, 21)});
        salvaMetodo("A", {ambata(1001, Ba, 5, 10), ambata(999, Ba, 5, 11), ambata(1000, Ba, 6, 12)});
    }
    // A method whose file exists but cannot be read by anyone: every read of it fails.
    void illeggibile(const QString& nome) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), percorso(QStringLiteral("Metodi/%1.dat").arg(nome))));
    }
};

TEST_F(PercorsoPrevisioniTest, GoesThroughTheListedMethodsInOrderLoadingOnlyWhatApplies) {
    struct Caso {
        const char* nome;
        bool tutti;
        QString metodo;
        int da, a;
        QStringList righe;
    };
    const Caso casi[] = {
        {"every method, by name, slots in order",
         true,
         {},
         1000,
         1002,
         {"A 1001/5 10", "A 1000/6 12", "fine A", "B 1002/3 20", "B 1000/4 21", "fine B"}},
        {"the slots outside the range are not loaded",
         true,
         {},
         1000,
         1000,
         {"A 1000/6 12", "fine A", "B 1000/4 21", "fine B"}},
        {"the chosen method only", false, QStringLiteral("B"), 999, 1002, {"B 1002/3 20", "B 1000/4 21", "fine B"}},
        {"a chosen method without a file is an empty method", false, QStringLiteral("Nuovo"), 0, 9999, {"fine Nuovo"}},
    };
    for (const Caso& c : casi) {
        PercorsoPrevisioni percorso(c.tutti, c.metodo, MetodoIlleggibile::Termina);
        Traccia t;
        const Esito<bool> fine = t.percorri(percorso, c.da, c.a);
        EXPECT_TRUE(fine.ok() && fine.valore()) << c.nome;
        EXPECT_EQ(t.righe, c.righe) << c.nome;
        EXPECT_TRUE(percorso.esclusi().isEmpty()) << c.nome;
    }
}

TEST_F(PercorsoPrevisioniTest, AnUnreadableMethodEndsTheWalkOrIsLeftOutOnceByPolicy) {
    illeggibile(QStringLiteral("AM")); // between A and B in the list
    {
        PercorsoPrevisioni percorso(true, {}, MetodoIlleggibile::Termina);
        Traccia t;
        const Esito<bool> fine = t.percorri(percorso, 1000, 1000);
        EXPECT_FALSE(fine.ok());
        EXPECT_TRUE(fine.errore().startsWith(QStringLiteral("Impossibile leggere il metodo AM: ")))
            << fine.errore().toStdString();
        EXPECT_EQ(t.righe, (QStringList{"A 1000/6 12", "fine A"})) << "nothing after the method that cannot be read";
        EXPECT_TRUE(percorso.esclusi().isEmpty());
    }
    {
        PercorsoPrevisioni percorso(true, {}, MetodoIlleggibile::Escludi);
        for (int volta = 1; volta <= 2; ++volta) {
            Traccia t;
            const Esito<bool> fine = t.percorri(percorso, 1000, 1000);
            EXPECT_TRUE(fine.ok() && fine.valore());
            EXPECT_EQ(t.righe, (QStringList{"A 1000/6 12", "fine A", "B 1000/4 21", "fine B"}))
                << "the method left out is not reported as gone through";
            ASSERT_EQ(percorso.esclusi().size(), 1) << "noted once, however often the walk meets it";
            EXPECT_TRUE(percorso.esclusi()[0].startsWith(QStringLiteral("Impossibile leggere il metodo AM: ")));
        }
    }
}

TEST_F(PercorsoPrevisioniTest, TheRunEndsTheWalkFromEitherStep) {
    PercorsoPrevisioni percorso(true, {}, MetodoIlleggibile::Escludi);
    Traccia valutazione;
    valutazione.fermaAllaValutazione = 1;
    Esito<bool> fine = valutazione.percorri(percorso, 1000, 1002);
    ASSERT_TRUE(fine.ok()) << "ended by the run, not failed";
    EXPECT_FALSE(fine.valore());
    EXPECT_EQ(valutazione.righe, QStringList{"A 1001/5 10"}) << "no later slot, no end of method";

    Traccia dopo;
    dopo.fermaDopo = QStringLiteral("A");
    fine = dopo.percorri(percorso, 1000, 1002);
    ASSERT_TRUE(fine.ok());
    EXPECT_FALSE(fine.valore());
    EXPECT_EQ(dopo.righe, (QStringList{"A 1001/5 10", "A 1000/6 12", "fine A"}));
}

// A list that cannot be made is no list of nothing: every walk fails with its message, whatever the policy for a
// method that cannot be read, and no method file is looked at or made.
TEST_F(PercorsoPrevisioniTest, AListThatCannotBeMadeFailsEveryWalk) {
    const struct {
        bool tutti;
        QString metodo;
        QString errore;
    } casi[] = {
        {false, QString(), QStringLiteral("Il nome del metodo è vuoto.")},
        {false, QStringLiteral(".."), QStringLiteral("Il nome del metodo \"..\" non è valido.")},
        {true, QString(),
         QStringLiteral("Impossibile leggere la cartella Metodi: al posto di una cartella del percorso "
                        "c'è un file")},
    };
    QDir(percorso("Metodi")).removeRecursively();
    scrivi("Metodi", "un file");
    for (const auto& c : casi) {
        for (const MetodoIlleggibile politica : {MetodoIlleggibile::Termina, MetodoIlleggibile::Escludi}) {
            SCOPED_TRACE(c.errore.toStdString());
            PercorsoPrevisioni percorso(c.tutti, c.metodo, politica);
            EXPECT_EQ(percorso.elenco().errore(), c.errore);
            EXPECT_TRUE(percorso.metodi().isEmpty());
            Traccia t;
            const Esito<bool> fine = t.percorri(percorso, 0, 9999);
            ASSERT_FALSE(fine.ok());
            EXPECT_EQ(fine.errore(), c.errore);
            EXPECT_TRUE(t.righe.isEmpty());
        }
    }
    EXPECT_EQ(leggi("Metodi"), QByteArray("un file"));
}
