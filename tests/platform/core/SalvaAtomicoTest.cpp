// Atomic whole-file writes: success replaces, any failure leaves the old file as it was.
#include "platform/core/SalvaAtomico.h"
#include "platform/core/ErroriFile.h"
#include "tests/support/DiscoSolaLettura.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/SenzaPrivilegi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QByteArray leggi(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList contenuto(const QString& cartella) {
    return QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Set in a child process that is to die as a machine stops: at the rename that ends a write, before it happens.
std::atomic<bool> g_mortePrimaDiRinominare{false};
} // namespace

// Every rename of this test program passes here, so that a write can be cut off in its last instant as a kill -9
// or a power cut would.
extern "C" __attribute__((visibility("default"))) int rename(const char* da, const char* a) {
    if (g_mortePrimaDiRinominare)
        ::raise(SIGKILL);
    using Rinomina = int (*)(const char*, const char*);
    static const auto vera = reinterpret_cast<Rinomina>(::dlsym(RTLD_NEXT, "rename"));
    return vera(da, a);
}

TEST(SalvaAtomicoTest, ReplacesWholeFile) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.dat");
    ASSERT_TRUE(scriviFileIntero(p, QByteArray(100, 'x')).ok());
    ASSERT_TRUE(scriviFileIntero(p, QByteArray(10, 'y')).ok());
    EXPECT_EQ(leggi(p), QByteArray(10, 'y'));
}

TEST(SalvaAtomicoTest, FolderThatCannotHoldFilesFailsAndReportsIt) {
    QTemporaryDir dir;
    // A plain file where the folder should be: no user, root included, can create a file inside it.
    const QString notADir = dir.filePath("file");
    QFile f(notADir);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Esito<void> r = scriviFileIntero(notADir + "/a.dat", "data");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), motivoErrno(ENOTDIR));
}

// The reasons come in Italian and name no path, whoever refused the write: Qt itself or the system.
TEST(SalvaAtomicoTest, RefusalsGiveTheirReasonInItalian) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("cartella.dat"));
    EXPECT_EQ(scriviFileIntero(dir.filePath("cartella.dat"), "x").errore(), motivoErrno(EISDIR));
    EXPECT_EQ(scriviFileIntero(dir.filePath("manca/a.dat"), "x").errore(), motivoErrno(ENOENT));

    // Permissions count only for an ordinary user.
    ASSERT_TRUE(scriviFileIntero(dir.filePath("sola.dat"), "old").ok());
    QDir().mkpath(dir.filePath("chiusa"));
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.path(), 0700));
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.filePath("sola.dat"), 0444));
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.filePath("chiusa"), 0500));
    const int fine = SenzaPrivilegi::esegui([&] {
        const Esito<void> sola = scriviFileIntero(dir.filePath("sola.dat"), "new");
        const Esito<void> chiusa = scriviFileIntero(dir.filePath("chiusa/a.dat"), "new");
        return (sola.errore() == motivoErrno(EACCES) ? 0 : 1) | (chiusa.errore() == motivoErrno(EACCES) ? 0 : 2);
    });
    EXPECT_EQ(fine, 0) << "1: a file that may not be written, 2: a folder that may not be written";
    EXPECT_EQ(leggi(dir.filePath("sola.dat")), "old");
}

TEST(SalvaAtomicoTest, WriteThatFailsMidwayLeavesOldFile) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.dat");
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(scriviFileIntero(p, old).ok());

    Esito<void> r;
    {
        // Limit the size of any file this process writes, so the write of 900000 bytes stops partway.
        const LimiteFile limite(64 * 1024);
        ASSERT_TRUE(limite.attivo());
        r = scriviFileIntero(p, QByteArray(900000, 'n'));
    }

    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), motivoErrno(EFBIG)) << "a write stopped partway still gives its reason";
    EXPECT_EQ(leggi(p), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST(SalvaAtomicoTest, SmallWriteThatFailsWhenFlushedLeavesOldFile) {
    // A method file's 12600 bytes fit the write buffer: the failure only shows when the buffer is flushed.
    QTemporaryDir dir;
    const QString p = dir.filePath("m.dat");
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(scriviFileIntero(p, old).ok());
    Esito<void> r;
    {
        const LimiteFile limite(4096);
        ASSERT_TRUE(limite.attivo());
        r = scriviFileIntero(p, QByteArray(12600, 'n'));
    }
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), motivoErrno(EFBIG));
    EXPECT_EQ(leggi(p), old);
}

// On a read-only disk the reason is the disk, not the permissions: the file and its folder are writable by mode,
// and root too is turned away.
TEST(SalvaAtomicoTest, AReadOnlyDiskIsNamedAsTheReason) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.dat");
    const int fine = DiscoSolaLettura::esegui(
        dir.path(), [&] { return scriviFileIntero(p, "old").ok() && QFile::setPermissions(p, QFile::WriteOwner); },
        [&] {
            const QString sola = motivoErrno(EROFS);
            return (scriviFileIntero(p, "new").errore() == sola ? 0 : 1) |
                   (scriviFileIntero(dir.filePath("nuovo.dat"), "new").errore() == sola ? 0 : 2) |
                   (creaCartella(dir.filePath("Metodi")).errore() == sola ? 0 : 4) | (leggi(p) == "old" ? 0 : 8);
        });
    if (fine == DiscoSolaLettura::NonDisponibile)
        GTEST_SKIP() << "the system allows no read-only disk of the test's own";
    EXPECT_EQ(fine, 0) << "1: an existing file, 2: a new file, 4: a new folder, 8: the old file changed";
}

// A link stays a link: the file it leads to is written. One that leads nowhere, back to itself or out of reach is
// refused and left as it is, never replaced by a file of its own.
TEST(SalvaAtomicoTest, WritesGoThroughASymbolicLinkOrLeaveItAlone) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("dati"));
    const QString vero = dir.filePath("dati/vero.dat");
    ASSERT_TRUE(scriviFileIntero(vero, "old").ok());
    ASSERT_TRUE(QFile::link(vero, dir.filePath("primo.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("primo.dat"), dir.filePath("catena.dat")));
    for (const char* nome : {"primo.dat", "catena.dat"}) {
        SCOPED_TRACE(nome);
        const QByteArray nuovo = QByteArray("new ") + nome;
        ASSERT_TRUE(scriviFileIntero(dir.filePath(nome), nuovo, CodaFile::Mantieni).ok());
        EXPECT_TRUE(QFileInfo(dir.filePath(nome)).isSymLink());
        EXPECT_EQ(leggi(vero), nuovo);
    }

    const struct {
        const char* nome;
        QString destinazione;
        QString motivo;
    } casi[] = {
        {"se-stesso.dat", QStringLiteral("se-stesso.dat"), motivoErrno(ELOOP)},
        {"giro.dat", QStringLiteral("giro2.dat"), motivoErrno(ELOOP)},
        {"giro2.dat", QStringLiteral("giro.dat"), motivoErrno(ELOOP)},
        {"sospeso.dat", QStringLiteral("manca/vero.dat"),
         QStringLiteral("il collegamento simbolico rimanda a un file che non esiste")},
    };
    for (const auto& c : casi)
        ASSERT_TRUE(QFile::link(c.destinazione, dir.filePath(c.nome)));
    const QStringList prima = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(scriviFileIntero(dir.filePath(c.nome), "x").errore(), c.motivo);
        EXPECT_EQ(QFileInfo(dir.filePath(c.nome)).symLinkTarget(), QFileInfo(dir.filePath(c.destinazione)).filePath());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), prima);

    // A link into a folder the user may not enter.
    ASSERT_TRUE(QFile::link(vero, dir.filePath("chiuso.dat")));
    ASSERT_TRUE(SenzaPrivilegi::affida(dir.path(), 0700));
    const QByteArray dati = QFile::encodeName(dir.filePath("dati"));
    ASSERT_EQ(::chmod(dati.constData(), 0), 0);
    const int fine = SenzaPrivilegi::esegui(
        [&] { return scriviFileIntero(dir.filePath("chiuso.dat"), "x").errore() == motivoErrno(EACCES) ? 0 : 1; });
    ASSERT_EQ(::chmod(dati.constData(), 0700), 0);
    EXPECT_EQ(fine, 0);
    EXPECT_TRUE(QFileInfo(dir.filePath("chiuso.dat")).isSymLink());
    EXPECT_EQ(leggi(vero), "new catena.dat");
}

// The last look before the new file takes the old one's place can still call the write off.
TEST(SalvaAtomicoTest, ACheckJustBeforeReplacingCanCallTheWriteOff) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.dat");
    ASSERT_TRUE(scriviFileIntero(p, "old").ok());
    int controlli = 0;
    const Esito<void> r = scriviFileIntero(p, "new", CodaFile::Scarta, [&]() -> Esito<void> {
        ++controlli;
        return Fallimento{QStringLiteral("cambiato")};
    });
    EXPECT_EQ(r.errore(), QStringLiteral("cambiato"));
    EXPECT_EQ(controlli, 1);
    EXPECT_EQ(leggi(p), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";

    EXPECT_TRUE(scriviFileIntero(p, "new", CodaFile::Scarta, [] { return Esito<void>(); }).ok());
    EXPECT_EQ(leggi(p), "new");
}

// A save killed just before its new file takes the old one's place leaves the old file as it was and the whole new
// content under a temporary name beside it; once removed, only the file is left, as it was.
TEST(SalvaAtomicoTest, WhatASaveKilledInItsLastInstantLeavesIsRemoved) {
    QTemporaryDir dir;
    const QString p = dir.filePath("archivion71.dat");
    const QByteArray vecchio(900000, 'o');
    ASSERT_TRUE(scriviFileIntero(p, vecchio).ok());

    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        g_mortePrimaDiRinominare = true;
        (void)scriviFileIntero(p, QByteArray(900000, 'n'), CodaFile::Mantieni);
        _exit(0);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << "the write did not reach its rename";
    const QStringList lasciati = contenuto(dir.path());
    ASSERT_EQ(lasciati.size(), 2) << lasciati.join(' ').toStdString();
    ASSERT_EQ(QFileInfo(dir.filePath(lasciati[1])).size(), 900000);

    rimuoviResiduiScrittura(dir.path(), [](const QString& file) { return file == QLatin1String("archivion71.dat"); });
    EXPECT_EQ(contenuto(dir.path()).join(' ').toStdString(), "archivion71.dat");
    EXPECT_EQ(leggi(p), vecchio);
}

// Only what the writer leaves of the files it is told of goes: an ordinary file named after one of them, a dot and
// six letters. Any other name, and anything else of such a name, stays, and a link leads the removal nowhere.
TEST(SalvaAtomicoTest, NothingButTheWritersLeftoversIsRemoved) {
    QTemporaryDir dir, fuori;
    const QString bersaglio = fuori.filePath("bersaglio.dat.AbCdEf");
    ASSERT_TRUE(scriviFileIntero(bersaglio, "altrove").ok());
    const struct {
        const char* nome;
        char tipo; // f file, l link to the file outside, d folder
        bool resta;
    } voci[] = {
        {"a.dat", 'f', true},         {"a.dat.qVABWx", 'f', false},
        {"b.dat.XlaLnI", 'f', false}, {"a.dat.qVAB1x", 'f', true},
        {"a.dat.qVABW", 'f', true},   {"a.dat.qVABWxy", 'f', true},
        {"a.dat-qVABWx", 'f', true},  {".qVABWx", 'f', true},
        {"a.txt.qVABWx", 'f', true},  {"a.dat.qVABWx.dat", 'f', true},
        {"a.dat.LinkAa", 'l', true},  {"a.dat.CartEl", 'd', true},
    };
    for (const auto& v : voci) {
        const QString p = dir.filePath(v.nome);
        if (v.tipo == 'f')
            ASSERT_TRUE(scriviFileIntero(p, "x").ok());
        else if (v.tipo == 'l')
            ASSERT_TRUE(QFile::link(bersaglio, p));
        else
            ASSERT_TRUE(QDir().mkpath(p));
    }
    rimuoviResiduiScrittura(dir.path(), [](const QString& file) { return file.endsWith(QLatin1String(".dat")); });
    for (const auto& v : voci)
        EXPECT_EQ(QFileInfo(dir.filePath(v.nome)).exists() || QFileInfo(dir.filePath(v.nome)).isSymLink(), v.resta)
            << v.nome;
    EXPECT_EQ(leggi(bersaglio), "altrove");

    // A folder reached through a link is not searched.
    ASSERT_TRUE(QFile::link(dir.path(), fuori.filePath("collegata")));
    ASSERT_TRUE(scriviFileIntero(dir.filePath("c.dat.GhIjKl"), "x").ok());
    rimuoviResiduiScrittura(fuori.filePath("collegata"), [](const QString&) { return true; });
    EXPECT_TRUE(QFile::exists(dir.filePath("c.dat.GhIjKl")));
}
