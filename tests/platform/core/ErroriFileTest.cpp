// File errors in Italian: the reasons by system error, the reason a failed file gives, and folder creation.
#include "platform/core/ErroriFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

// Each system error maps to a fixed Italian reason; pairs such as EACCES and EPERM, or ENOSPC and
// EDQUOT, share one text, and any code without its own reason, zero included, falls to the general
// "errore del sistema".
TEST(ErroriFileTest, EverySystemErrorHasAnItalianReason) {
    const struct {
        int codice;
        const char* motivo;
    } casi[] = {
        {EACCES, "permesso negato"},
        {EPERM, "permesso negato"},
        {EROFS, "il disco è di sola lettura"},
        {ENOSPC, "il disco è pieno"},
        {EDQUOT, "il disco è pieno"},
        {EFBIG, "il file supera la dimensione massima consentita"},
        {EISDIR, "al suo posto c'è una cartella"},
        {ENOTDIR, "al posto di una cartella del percorso c'è un file"},
        {ENOENT, "il file o la sua cartella non esiste"},
        {EIO, "errore di lettura o scrittura sul disco"},
        {0, "errore del sistema"},
        {EPROTO, "errore del sistema"},
    };
    // Streaming the code names the failing case, since several cases expect the same text.
    for (const auto& c : casi)
        EXPECT_EQ(motivoErrno(c.codice), QString::fromUtf8(c.motivo)) << c.codice;
}

TEST(ErroriFileTest, AFailedFileGivesTheReasonNotQtsEnglish) {
    QTemporaryDir dir;
    QFile mancante(dir.filePath("manca.dat"));
    EXPECT_FALSE(mancante.open(QIODevice::ReadOnly));
    EXPECT_EQ(motivoErroreFile(mancante), motivoErrno(ENOENT));

    // Qt turns a folder away in words of its own, before the system sees it.
    QDir().mkpath(dir.filePath("cartella"));
    QFile cartella(dir.filePath("cartella"));
    EXPECT_FALSE(cartella.open(QIODevice::ReadOnly));
    EXPECT_EQ(motivoErroreFile(cartella), motivoErrno(EISDIR));

    // A write whose parent folder is missing gives the same reason as a missing file, with no
    // separate text for the folder.
    QFile sotto(dir.filePath("manca/dentro.dat"));
    EXPECT_FALSE(sotto.open(QIODevice::WriteOnly));
    EXPECT_EQ(motivoErroreFile(sotto), motivoErrno(ENOENT));
}

// One call creates every missing level of a/b/c, and a second call on a folder that already exists
// still succeeds.
TEST(ErroriFileTest, AFolderIsCreatedOrWhatStandsInTheWayIsNamed) {
    QTemporaryDir dir;
    EXPECT_TRUE(creaCartella(dir.filePath("a/b/c")).ok());
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    EXPECT_TRUE(creaCartella(dir.filePath("a/b/c")).ok()) << "an existing folder is fine";

    // A plain file named Varnello, so that paths through it fail at a known level.
    QFile file(dir.filePath("Varnello"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Links that lead nowhere: to nothing, and back to themselves.
    ASSERT_TRUE(QFile::link(dir.filePath("Altrove"), dir.filePath("Rotto")));
    ASSERT_TRUE(QFile::link(dir.filePath("Anello"), dir.filePath("Anello")));
    // The reason names where the obstacle stands: a file at the path itself, or the first blocking
    // folder by name, however deep the path goes below it (both Metodi and Metodi/Altro name
    // Varnello).
    const struct {
        const char* cartella;
        QString motivo;
    } casi[] = {
        {"Varnello", QStringLiteral("al suo posto c'è un file")},
        {"Varnello/Metodi", QStringLiteral("al posto della cartella Varnello c'è un file")},
        {"Varnello/Metodi/Altro", QStringLiteral("al posto della cartella Varnello c'è un file")},
        {"Rotto", QStringLiteral("il collegamento simbolico rimanda a una cartella che non esiste")},
        {"Rotto/Metodi",
         QStringLiteral("il collegamento simbolico rimanda a una cartella che non esiste (la cartella Rotto)")},
        {"Anello", QStringLiteral("il collegamento simbolico rimanda a se stesso")},
    };
    for (const auto& c : casi) {
        // Each case must fail, and with exactly its expected text.
        const Esito<void> e = creaCartella(dir.filePath(c.cartella));
        EXPECT_FALSE(e.ok()) << c.cartella;
        EXPECT_EQ(e.errore(), c.motivo) << c.cartella;
    }
}
