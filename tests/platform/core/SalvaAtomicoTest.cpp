// Atomic whole-file writes: success replaces, any failure leaves the old file as it was.
#include "platform/core/SalvaAtomico.h"
#include "platform/core/ErroriFile.h"
#include "tests/support/DiscoSolaLettura.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/SalvaUccisa.h"
#include "tests/support/SenzaPrivilegi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
QByteArray leggi(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList contenuto(const QString& cartella) {
    return QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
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

// A save killed just before its new file takes the old one's place leaves the old file as it was and, beside it, the
// whole new content under the file's name, a dot and six letters. It stays there, and the next save replaces the
// file as any other does. Copies the user made beside the file under names alike stay as they were throughout.
TEST(SalvaAtomicoTest, ASaveKilledInItsLastInstantLeavesItsNewContentBesideTheFile) {
    QTemporaryDir dir;
    const QString p = dir.filePath("archivion71.dat");
    const QByteArray vecchio(900000, 'o'), nuovo(900000, 'n');
    ASSERT_TRUE(scriviFileIntero(p, vecchio).ok());
    for (const char* coda : {".backup", ".Agosto", ".AbCdEf"})
        ASSERT_TRUE(QFile::copy(p, p + QLatin1String(coda)));
    const QStringList copie = contenuto(dir.path());

    ASSERT_TRUE(SalvaUccisa::esegui([&] { (void)scriviFileIntero(p, nuovo, CodaFile::Mantieni); }))
        << "the write did not reach its rename";
    QStringList lasciati = contenuto(dir.path());
    for (const QString& copia : copie)
        ASSERT_TRUE(lasciati.removeOne(copia)) << copia.toStdString();
    ASSERT_EQ(lasciati.size(), 1) << lasciati.join(' ').toStdString();
    const QString residuo = lasciati[0];
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^archivion71\\.dat\\.[A-Za-z]{6}$")).match(residuo).hasMatch())
        << residuo.toStdString();
    EXPECT_EQ(leggi(dir.filePath(residuo)), nuovo);
    EXPECT_EQ(leggi(p), vecchio);

    ASSERT_TRUE(scriviFileIntero(p, "dopo").ok());
    EXPECT_EQ(leggi(p), "dopo");
    QStringList attesi = QStringList(copie) << residuo;
    attesi.sort();
    EXPECT_EQ(contenuto(dir.path()).join(' ').toStdString(), attesi.join(' ').toStdString())
        << "the next save made or removed a file";
    EXPECT_EQ(leggi(dir.filePath(residuo)), nuovo);
    for (const QString& copia : copie)
        if (copia != QLatin1String("archivion71.dat"))
            EXPECT_EQ(leggi(dir.filePath(copia)), vecchio) << copia.toStdString();
}
