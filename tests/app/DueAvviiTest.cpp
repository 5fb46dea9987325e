// The program started on a program folder as a user starts it: a start leaves every file it finds there as it is; a
// second start says that the program is open and ends with nothing written; once the first is gone, even killed, the
// program starts again. Runs the real program on an X server of the test's own, where the second start's box can be
// seen and closed.
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/Globals.h"
#include "forecasts/core/FileMetodi.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/ClientX.h"
#include "tests/support/SalvaUccisa.h"
#include "tests/support/ServerX.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {
// Every file and folder under `cartella`, hidden ones included, with the SHA-256 of each file's bytes ("cartella" for
// a folder): plain strings, so that a failure names what differs.
using Impronte = std::map<std::string, std::string>;
std::string impronta(const QByteArray& dati) {
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex().toStdString();
}
Impronte impronte(const QString& cartella) {
    Impronte tutte;
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        tutte[QDir(cartella).relativeFilePath(p).toStdString()] =
            it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly) ? std::string("cartella") : impronta(f.readAll());
    }
    return tutte;
}
} // namespace

class DueAvviiTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ServerX::attivo())
            GTEST_SKIP() << "nessun server X: " << ServerX::motivo().toStdString();
        ASSERT_TRUE(client.connesso());
        ASSERT_TRUE(casa.isValid());
        ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("HOME"), casa.path());
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("dati")));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        // A sanitized build checks the test, not the libraries a whole program on a real display loads.
        ambiente.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    }
    void TearDown() override {
        for (QProcess* p : {&primo, &secondo, &terzo})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
    }

    void avvia(QProcess& p) {
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(VARNELLO_PROGRAMMA), {});
        ASSERT_TRUE(p.waitForStarted());
    }
    // The window that the process shows first, once it is on the screen.
    std::optional<ClientX::Finestra> finestraDi(const QProcess& p) {
        std::optional<ClientX::Finestra> trovata;
        QTest::qWaitFor(
            [&] {
                for (const ClientX::Finestra& f : client.finestre())
                    if (f.pid == p.processId())
                        trovata = f;
                return trovata.has_value() || p.state() == QProcess::NotRunning;
            },
            60000);
        return trovata;
    }
    QString cartellaProgramma() const { return casa.filePath(QStringLiteral("dati/Varnello")); }

    ClientX client;
    QTemporaryDir casa;
    QProcessEnvironment ambiente;
    QProcess primo, secondo, terzo;
};

TEST_F(DueAvviiTest, TheProgramRunsOnceToAProgramFolder) {
    avvia(primo);
    const std::optional<ClientX::Finestra> cornice = finestraDi(primo);
    ASSERT_TRUE(cornice.has_value()) << "the first start shows no window";
    EXPECT_EQ(cornice->titolo, QStringLiteral("Quorvane Previsioni"));
    const Impronte prima = impronte(cartellaProgramma());
    ASSERT_TRUE(prima.count("Metodi/Metodo 1.dat")) << "the first start has set the folder up";

    avvia(secondo);
    const std::optional<ClientX::Finestra> avviso = finestraDi(secondo);
    ASSERT_TRUE(avviso.has_value()) << "the second start says nothing";
    EXPECT_EQ(avviso->titolo, QStringLiteral("Attenzione"));
    int suoi = 0;
    for (const ClientX::Finestra& f : client.finestre())
        suoi += f.pid == secondo.processId();
    EXPECT_EQ(suoi, 1) << "the message alone: no frame";
    client.chiudi(avviso->id);
    ASSERT_TRUE(secondo.waitForFinished(30000)) << "the second start goes on after its message";
    EXPECT_EQ(secondo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondo.exitCode(), 1);
    EXPECT_EQ(impronte(cartellaProgramma()), prima) << "the second start wrote something";
    EXPECT_EQ(primo.state(), QProcess::Running);

    // The first one killed, its lock goes with it: the next start opens the program.
    primo.kill();
    ASSERT_TRUE(primo.waitForFinished());
    avvia(terzo);
    const std::optional<ClientX::Finestra> dopo = finestraDi(terzo);
    ASSERT_TRUE(dopo.has_value());
    EXPECT_EQ(dopo->titolo, QStringLiteral("Quorvane Previsioni"));
}

// What a save of the archive killed in its last instant leaves beside it (the whole new content, under the archive's
// name, a dot and six letters) looks to the program just like a copy that the user made: nothing shows which of them
// the program wrote. So a start leaves them all as they are, copies of a method file too, whatever their names; and
// the saves that follow, of the archive that the killed save left as it was and of the method, replace their own
// file and touch nothing else.
TEST_F(DueAvviiTest, StartsAndSavesLeaveTheUsersCopiesAndAKilledSavesLeftoverAsTheyAre) {
    const QString cartella = cartellaProgramma();
    ASSERT_TRUE(QDir().mkpath(cartella + QStringLiteral("/Metodi")));
    Globals::setCartellaProgramma(cartella);
    const QString archivio = ArchivioEstr::Percorso();
    const QString metodo = FileMetodo(QStringLiteral("Metodo 1"));
    const ArchivioEstr vecchio = archivioGiornaliero(30, QDate(2024, 1, 2));
    ASSERT_TRUE(vecchio.scriviIn(archivio).ok());
    RecordMetodo previsione;
    previsione.setByte(1, RecordMetodo::RigaEstrazione, 2, 25);
    ASSERT_TRUE(ScriviMetodo(QStringLiteral("Metodo 1"), previsione).ok());
    for (const QString& file : {archivio, metodo})
        for (const char* coda : {".backup", ".Agosto", ".AbCdEf"})
            ASSERT_TRUE(QFile::copy(file, file + QLatin1String(coda)));
    const Impronte copie = impronte(cartella);

    const ArchivioEstr nuovo = archivioGiornaliero(31, QDate(2024, 1, 2));
    ASSERT_TRUE(SalvaUccisa::esegui([&] { (void)nuovo.scriviIn(archivio); })) << "the save did not reach its rename";
    Impronte prima = impronte(cartella);
    Impronte lasciati;
    std::set_difference(prima.begin(), prima.end(), copie.begin(), copie.end(),
                        std::inserter(lasciati, lasciati.end()));
    ASSERT_EQ(lasciati.size(), 1u) << "the killed save changed more than its one new file";
    EXPECT_EQ(lasciati.begin()->first.rfind("archivion71.dat.", 0), 0u) << lasciati.begin()->first;
    EXPECT_EQ(lasciati.begin()->second, impronta(nuovo.bytes()));

    avvia(primo);
    const std::optional<ClientX::Finestra> cornice = finestraDi(primo);
    ASSERT_TRUE(cornice.has_value()) << "the start shows no window";
    EXPECT_EQ(impronte(cartella), prima) << "the start changed the folder";
    client.chiudi(cornice->id);
    ASSERT_TRUE(primo.waitForFinished(30000)) << "the program goes on after its frame is closed";
    EXPECT_EQ(impronte(cartella), prima) << "the close changed the folder";

    const Esito<ArchivioEstr> letto = ArchivioEstr::carica();
    ASSERT_TRUE(letto.ok()) << letto.errore().toStdString();
    EXPECT_EQ(letto.valore().bytes(), vecchio.bytes());
    ASSERT_TRUE(nuovo.scriviIn(archivio).ok());
    const Esito<RecordMetodo> scritto = LeggiMetodo(QStringLiteral("Metodo 1"));
    ASSERT_TRUE(scritto.ok()) << scritto.errore().toStdString();
    previsione.setByte(2, RecordMetodo::RigaEstrazione, 2, 26);
    ASSERT_TRUE(ScriviMetodo(QStringLiteral("Metodo 1"), previsione, &scritto.valore()).ok());
    Impronte dopo = impronte(cartella);
    EXPECT_EQ(dopo["archivion71.dat"], impronta(nuovo.bytes()));
    EXPECT_EQ(dopo["Metodi/Metodo 1.dat"], impronta(previsione.bytes()));
    prima["archivion71.dat"] = dopo["archivion71.dat"];
    prima["Metodi/Metodo 1.dat"] = dopo["Metodi/Metodo 1.dat"];
    EXPECT_EQ(dopo, prima) << "a save changed another file";
}
