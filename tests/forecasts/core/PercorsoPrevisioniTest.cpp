// The walk over the forecasts of a run's methods: which methods and slots it goes through and in what order,
// what it loads, how an unreadable method ends or skips, how the run's steps end it early, and what the check, the
// scans and the statistics run do with an entry of Metodi that is no ordinary file.
#include "forecasts/core/PercorsoPrevisioni.h"
#include "forecasts/core/ScansioneGestione.h"
#include "forecasts/core/clsMetodo.h"
#include "forecasts/core/clsStatistica.h"
#include "platform/core/ErroriFile.h"
#include "tests/forecasts/SenzaFinestra.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/Tubo.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <unistd.h>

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

// The four runs on every method ("Tutti"), or on the one named: the check at draw 1008, the in-play scan, the winners
// scan over the last two draws and the statistics over draws 1000 to 1010 (its methods read once, then at every
// draw). Each report as the run left it, and every word the runs said beside them, in one line each.
class QuattroRunTest : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        ASSERT_TRUE(archivioProva(1010).scrivi().ok());
        // A wins at its first colpo (86 is out everywhere) and stays in play; B loses.
        salvaMetodo("A", {ambata(1008, Ba, 5, 86), ambata(1008, Ba, 5, 10)});
        salvaMetodo("B", {ambata(1008, Ro, 1, 12), ambata(1003, Ro, 2, 13)});
    }
    // Every line that the runs said or wrote, as one text.
    std::string esegui(bool tutti = true, const QString& metodo = {}) {
        QStringList fatto;
        const auto report = [&](const char* run, const char* nome) {
            fatto << QStringLiteral("%1 %2:").arg(QLatin1String(run), QLatin1String(nome))
                  << QString::fromUtf8(leggi(QString::fromLatin1(nome)));
        };
        const RisultatoRicerca verifica = clsMetodo().ricerca({tutti, metodo, 1008});
        fatto << QStringLiteral("verifica %1 %2").arg(int(verifica.completa)).arg(verifica.errore);
        report("verifica", "Esiti.txt");
        ScansioneSenzaFinestra finestra;
        const RisultatoScansione inGioco = ScansioneGestione().PrevInGioco({tutti, metodo, 0}, finestra);
        fatto << QStringLiteral("in gioco %1 %2").arg(int(inGioco.completa)).arg(inGioco.errore);
        report("in gioco", "PrevGioco.txt");
        const RisultatoScansione vincenti = ScansioneGestione().PrevVincenti({tutti, metodo, 2}, finestra);
        fatto << QStringLiteral("vincenti %1 %2").arg(int(vincenti.completa)).arg(vincenti.errore);
        report("vincenti", "Vincenti.txt");
        for (const LetturaMetodi lettura : {LetturaMetodi::UnaVoltaPerRun, LetturaMetodi::AOgniEstrazione}) {
            StatisticaSenzaFinestra form;
            const RisultatoStatistica stat = [&] {
                clsStatistica motore;
                return motore.Inizia(1000, 1010, {tutti, metodo, 1, lettura}, form);
            }();
            fatto << QStringLiteral("statistica %1 %2").arg(stat.errore, stat.metodiEsclusi.join(QLatin1Char('|')));
            report("statistica", "Stat.txt");
            report("statistica", "Vincite.txt");
            report("statistica", "PrevGioco.txt");
        }
        return fatto.join(QLatin1Char('\n')).toStdString();
    }
    QString metodo(const QString& file) const { return percorso(QStringLiteral("Metodi/") + file); }
    bool collega(const QString& bersaglio, const QString& file) const {
        return ::symlink(QFile::encodeName(bersaglio).constData(), QFile::encodeName(metodo(file)).constData()) == 0;
    }
    // Removes an entry of Metodi whatever it is, without following it.
    void togli(const QString& file) const {
        if (::unlink(QFile::encodeName(metodo(file)).constData()) != 0)
            QDir().rmdir(metodo(file));
    }
};

// Under "Tutti" a method is an ordinary file. Whatever else stands in Metodi (a link to nothing, a link that loops,
// a folder, a FIFO, or the file that a name such as x.dat.dat is read from) is passed over by every run without a
// word, and no run opens it: the reports are byte for byte those of the folder without it. A link to an ordinary file
// is a method that reads as the file would.
TEST_F(QuattroRunTest, UnderTuttiAnEntryThatIsNoOrdinaryFileIsPassedOverByEveryRun) {
    const std::string senza = esegui();
    ASSERT_NE(senza.find("verifica 1 \n"), std::string::npos) << senza;
    for (const char* report : {"Esiti.txt", "PrevGioco.txt", "Vincenti.txt", "Stat.txt", "Vincite.txt"})
        ASSERT_NE(leggi(QString::fromLatin1(report)), QByteArray()) << report;

    std::unique_ptr<Tubo> tubo;
    const struct {
        const char* caso;
        QStringList voci;
        std::function<bool()> crea;
    } casi[] = {
        {"a link to nothing", {"Assente.dat"}, [&] { return collega(metodo("Nessuno.dat"), "Assente.dat"); }},
        {"a link that loops", {"Anello.dat"}, [&] { return collega(QStringLiteral("Anello.dat"), "Anello.dat"); }},
        {"a folder", {"Acartella.dat"}, [&] { return QDir().mkdir(metodo("Acartella.dat")); }},
        {"a FIFO",
         {"Atubo.dat"},
         [&] {
             tubo = std::make_unique<Tubo>(metodo("Atubo.dat"));
             return tubo->creato();
         }},
        {"a name read from a link to nothing",
         {"Ax.dat", "Ax.dat.dat"},
         [&] {
             scrivi(QStringLiteral("Metodi/Ax.dat.dat"), leggi(QStringLiteral("Metodi/A.dat")));
             return collega(metodo("Nessuno.dat"), "Ax.dat");
         }},
        {"all of them at once",
         {"Assente.dat", "Anello.dat", "Acartella.dat", "Atubo.dat"},
         [&] {
             tubo = std::make_unique<Tubo>(metodo("Atubo.dat"));
             return collega(metodo("Nessuno.dat"), "Assente.dat") &&
                    collega(QStringLiteral("Anello.dat"), "Anello.dat") && QDir().mkdir(metodo("Acartella.dat")) &&
                    tubo->creato();
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(c.crea());
        EXPECT_EQ(esegui(), senza);
        if (tubo)
            EXPECT_FALSE(tubo->aperto()) << "no run opened the FIFO, so none waited on it";
        tubo.reset();
        EXPECT_FALSE(QFileInfo::exists(metodo("Nessuno.dat"))) << "nothing is made where the link leads";
        for (const QString& v : c.voci)
            togli(v);
    }

    // A link to an ordinary file: the same reports as a copy of that file under the link's name.
    ASSERT_TRUE(QFile::copy(metodo("A.dat"), metodo("Copia.dat")));
    const std::string copia = esegui();
    EXPECT_NE(copia, senza);
    togli(QStringLiteral("Copia.dat"));
    ASSERT_TRUE(collega(metodo("A.dat"), QStringLiteral("Copia.dat")));
    EXPECT_EQ(esegui(), copia);
}

// A name typed under "Scegli" is read whatever stands there: an entry that is no ordinary file is a method that cannot
// be read, with its reason, in every run (the check and the scans end, the statistics leave it out and say so), and
// nothing is made where a link leads.
TEST_F(QuattroRunTest, UnderScegliAnEntryThatIsNoOrdinaryFileCannotBeRead) {
    ASSERT_TRUE(collega(metodo("Nessuno.dat"), QStringLiteral("Assente.dat")));
    ASSERT_TRUE(collega(QStringLiteral("Anello.dat"), QStringLiteral("Anello.dat")));
    ASSERT_TRUE(QDir().mkdir(metodo("Acartella.dat")));
    const Tubo tubo(metodo("Atubo.dat"));
    ASSERT_TRUE(tubo.creato());
    const struct {
        const char* nome;
        QString motivo;
    } casi[] = {
        {"Assente", QStringLiteral("il collegamento simbolico rimanda a un file che non esiste")},
        {"Anello", motivoErrno(ELOOP)},
        {"Acartella", QStringLiteral("Metodi/Acartella.dat è una cartella, non un file.")},
        {"Atubo", QStringLiteral("Metodi/Atubo.dat non è un file ordinario.")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.nome);
        const QString errore = QStringLiteral("Impossibile leggere il metodo %1: %2").arg(nome, c.motivo);
        const QStringList fatto = QString::fromStdString(esegui(false, nome)).split(QLatin1Char('\n'));
        for (const char* run : {"verifica 0 ", "in gioco 0 ", "vincenti 0 "})
            EXPECT_TRUE(fatto.contains(QLatin1String(run) + errore)) << run;
        EXPECT_EQ(fatto.filter(QStringLiteral("statistica  ") + errore).size(), 2);
    }
    EXPECT_FALSE(tubo.aperto());
    EXPECT_FALSE(QFileInfo::exists(metodo("Nessuno.dat")));
}
