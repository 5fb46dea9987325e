// Atomic whole-file writes: success replaces, any failure leaves the old file as it was.
#include "platform/core/SalvaAtomico.h"
#include "platform/core/ErroriFile.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/SenzaPrivilegi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
QByteArray leggi(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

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
