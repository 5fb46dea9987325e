// The program started twice on one program folder, as a user starts it: the second start says that the program is
// open and ends with nothing written; once the first is gone, even killed, the program starts again. Runs the real
// program on an X server of the test's own, where the second start's box can be seen and closed.
#include "tests/support/ClientX.h"
#include "tests/support/ServerX.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Every file and folder under `cartella`, hidden ones included, with the SHA-256 of each file's bytes.
QMap<QString, QByteArray> impronte(const QString& cartella) {
    QMap<QString, QByteArray> tutte;
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        tutte.insert(QDir(cartella).relativeFilePath(p),
                     it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly)
                         ? QByteArray("cartella")
                         : QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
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
    const QMap<QString, QByteArray> prima = impronte(cartellaProgramma());
    ASSERT_TRUE(prima.contains(QStringLiteral("Metodi/Metodo 1.dat"))) << "the first start has set the folder up";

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

// A save killed in its last instant leaves its whole new content under a temporary name beside the file. The start
// that holds the folder clears what saves of the archive and of the methods left so, and nothing else; a second start,
// turned away, touches nothing, not even the temporary file of a save the running program may be making.
TEST_F(DueAvviiTest, AStartClearsWhatKilledSavesLeftAndASecondStartNothing) {
    const QString cartella = cartellaProgramma();
    ASSERT_TRUE(QDir().mkpath(cartella + QStringLiteral("/Metodi")));
    const struct {
        const char* nome;
        bool resta;
    } voci[] = {
        {"archivion71.dat", true},          {"archivion71.dat.qVABWx", false},
        {"Metodi/Metodo 1.dat", true},      {"Metodi/Metodo 1.dat.XlaLnI", false},
        {"Metodi/Nuovo.dat.TmPtmP", false}, {"Esiti.txt.qVABWx", true},   // the reports are not written so
        {"archivio.dat.qVABWx", true},                                    // no file of the program's
        {"Metodi/nota.txt.qVABWx", true},   {"Metodi/.dat.qVABWx", true}, // the file of no method
    };
    for (const auto& v : voci) {
        QFile f(QDir(cartella).filePath(v.nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(1000, 'x')), 1000);
    }

    avvia(primo);
    ASSERT_TRUE(finestraDi(primo).has_value()) << "the first start shows no window";
    for (const auto& v : voci)
        EXPECT_EQ(QFile::exists(QDir(cartella).filePath(v.nome)), v.resta) << v.nome;

    QFile inCorso(QDir(cartella).filePath(QStringLiteral("archivion71.dat.InCrso")));
    ASSERT_TRUE(inCorso.open(QIODevice::WriteOnly));
    inCorso.close();
    const QMap<QString, QByteArray> prima = impronte(cartella);
    avvia(secondo);
    const std::optional<ClientX::Finestra> avviso = finestraDi(secondo);
    ASSERT_TRUE(avviso.has_value()) << "the second start says nothing";
    EXPECT_EQ(avviso->titolo, QStringLiteral("Attenzione"));
    client.chiudi(avviso->id);
    ASSERT_TRUE(secondo.waitForFinished(30000));
    EXPECT_EQ(secondo.exitCode(), 1);
    EXPECT_EQ(impronte(cartella), prima) << "the second start changed the folder";
}
