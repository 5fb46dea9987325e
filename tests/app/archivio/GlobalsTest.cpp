// Wheel short names, Fuori90, and how messages name the files of the program folder.
#include "app/archivio/Globals.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

// Codes 1 to 11 give a short name from both functions; only 12 splits them, empty from SiglaRuota
// but "Tutte" from SiglaRuotaTutte; 0, 13, a fraction and a negative give empty from both.
TEST(GlobalsTest, SiglaRuota) {
    const struct {
        double code;
        const char* sigla;
        const char* siglaTutte;
    } cases[] = {{1, "Ba", "Ba"}, {6, "Na", "Na"}, {10, "Ve", "Ve"}, {11, "Naz", "Naz"}, {12, "", "Tutte"},
                 {0, "", ""},     {13, "", ""},    {1.5, "", ""},    {-1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Globals::SiglaRuota(c.code), QString::fromLatin1(c.sigla)) << c.code;
        EXPECT_EQ(Globals::SiglaRuotaTutte(c.code), QString::fromLatin1(c.siglaTutte)) << c.code;
    }
}

// Values above 90 come down into 1..90 (91 to 1, 180 to 90, 271 to 1); zero and negatives pass
// unchanged.
TEST(GlobalsTest, Fuori90BringsValuesIntoRangeAndUpdatesTheCaller) {
    const struct {
        qint32 in, out;
    } cases[] = {{45, 45}, {90, 90}, {91, 1}, {180, 90}, {181, 1}, {271, 1}, {0, 0}, {-5, -5}};
    for (const auto& c : cases) {
        qint32 x = c.in;
        EXPECT_EQ(Globals::Fuori90(x), c.out) << c.in;
        EXPECT_EQ(x, c.out) << "the caller's variable holds the result";
    }
    // The far ends of the 32-bit range: in one step, and held within 16 bits.
    qint32 x = std::numeric_limits<qint32>::max();
    // 37 is (2147483647 - 1) mod 90 + 1.
    EXPECT_EQ(Globals::Fuori90(x), 37);
    EXPECT_EQ(x, 37);
    x = std::numeric_limits<qint32>::min();
    // Here the returned value, -32768, and the variable, which keeps the 32-bit minimum, differ.
    EXPECT_EQ(Globals::Fuori90(x), -32768);
    EXPECT_EQ(x, std::numeric_limits<qint32>::min());
}

TEST(GlobalsTest, MessagesNameAFileByItsPlaceInTheProgramFolderNeverByItsPath) {
    QTemporaryDir dir;
    Globals::setCartellaProgramma(dir.path());
    // Inside the folder the path relative to it is kept, subfolders and leading dots included.
    EXPECT_EQ(Globals::NomeNelProgramma(dir.filePath("archivion71.dat")), QStringLiteral("archivion71.dat"));
    EXPECT_EQ(Globals::NomeNelProgramma(dir.filePath("Metodi/Metodo 1.dat")), QStringLiteral("Metodi/Metodo 1.dat"));
    EXPECT_EQ(Globals::NomeNelProgramma(dir.filePath("..Strano.dat")), QStringLiteral("..Strano.dat"));
    // A path outside the folder leaves just the file name.
    EXPECT_EQ(Globals::NomeNelProgramma(QStringLiteral("/altrove/archivio71.dat")), QStringLiteral("archivio71.dat"));
    // The program folder is shared state, so it is cleared for the tests that follow.
    Globals::setCartellaProgramma(QString());
}
