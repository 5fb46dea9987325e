// The editor's texts: reading them into a forecast in the order of the save, and rebuilding them from a slot.
#include "forecasts/core/TestiPrevisione.h"
#include "forecasts/core/CodificaPrevisione.h"
#include "forecasts/core/FileMetodi.h"
#include "tests/forecasts/SupportoMetodi.h"

#include <gtest/gtest.h>

using R = RecordMetodo;

namespace {

// A forecast that reads: draw 6877 of 3/1/2000, wheel Bari, 10 colpi, ambata 21.
TestiPrevisione valide() {
    // Only the wheels, colpi and ambate are filled. The telephone, ambi and sorti stay empty, so
    // each test can change one field against texts that otherwise read.
    TestiPrevisione t;
    t.ruote = QStringLiteral("Ba");
    t.colpi = QStringLiteral("10");
    t.ambate = QStringLiteral("21");
    return t;
}

// LeggiTesti takes the draw label first and the date second. The defaults match the forecast
// valide() describes, so most tests pass only the texts.
AnalisiTesti leggi(const TestiPrevisione& t, const QString& data = QStringLiteral("3/1/2000"),
                   const QString& estrazione = QStringLiteral("6877")) {
    return LeggiTesti(estrazione, data, t);
}

// The bytes of a row of slot 1 from position 1 to n, after encoding what the texts read.
std::vector<int> riga(const PrevisioneDaSalvare& p, int j, int n) {
    RecordMetodo r;
    // A failed encoding is reported but does not stop the test. The bytes returned are then those
    // of an untouched record.
    EXPECT_TRUE(CodificaPrevisione(r, 1, p).ok());
    std::vector<int> v;
    // Positions are 1-based, and position n is included.
    for (int pos = 1; pos <= n; ++pos)
        v.push_back(r.byte(1, j, pos));
    return v;
}

// For example, ripeti("1-2", 3, ';') gives "1-2;1-2;1-2". The tests use it to reach a row's byte
// limit exactly.
QString ripeti(const QString& pezzo, int volte, QChar separatore) {
    return QStringList(volte, pezzo).join(separatore);
}

} // namespace

// Wheel names match in any case, and blanks around the whole text are trimmed. The text is split
// on '-' only, so a blank beside a dash or an empty token makes the whole text RuoteErrate. Ba is
// 1, Ca is 2, Fi to Ve are 3 to 10, Naz is 11 and Tutte is 12.
TEST(LeggiTestiTest, WheelTexts) {
    const struct {
        const char* testo;
        LetturaTesti esito;
        QList<int> codici;
    } casi[] = {
        {"Ba-Ca-Tutte", LetturaTesti::Letti, {1, 2, 12}},
        {"ba-NAZ", LetturaTesti::Letti, {1, 11}},
        {"  Fi-ge-MI-na-Pa-ro-To-vE  ", LetturaTesti::Letti, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"Ba - Ca", LetturaTesti::RuoteErrate, {}}, // the blanks stay in the tokens
        {"Ba--Ca", LetturaTesti::RuoteErrate, {}},
        {"Ba-", LetturaTesti::RuoteErrate, {}},
        {"Bari", LetturaTesti::RuoteErrate, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        TestiPrevisione t = valide();
        t.ruote = QString::fromUtf8(c.testo);
        const AnalisiTesti a = leggi(t);
        EXPECT_EQ(a.esito, c.esito);
        // Codes are compared only for texts that read, since a refused text leaves no wheel list
        // to check.
        if (c.esito == LetturaTesti::Letti) {
            EXPECT_EQ(a.previsione.ruote, c.codici);
        }
    }
}

TEST(LeggiTestiTest, TelephoneTexts) {
    TestiPrevisione t = valide();
    t.telefono = QStringLiteral("899.50.60.66");
    AnalisiTesti a = leggi(t);
    ASSERT_EQ(a.esito, LetturaTesti::Letti);
    // The row starts with the draw, 6877, as 68 and 77. The first group, 899, is split into 89 and
    // 9. Each later group takes one byte, and a 0 closes the list.
    EXPECT_EQ(riga(a.previsione, R::RigaEstrazione, 8), (std::vector<int>{68, 77, 89, 9, 50, 60, 66, 0}));

    t.telefono = QString();
    a = leggi(t);
    ASSERT_EQ(a.esito, LetturaTesti::Letti);
    // With no telephone, only the draw's two bytes are written before the zeros.
    EXPECT_EQ(riga(a.previsione, R::RigaEstrazione, 4), (std::vector<int>{68, 77, 0, 0}));

    // The refused texts are, in order: blanks only, a trailing dot that leaves an empty group, a
    // later group above 255, a first group above 2559, a letter, a comma in place of the dot, and
    // a minus sign.
    const char* rifiutati[] = {"   ", "899.", "899.50.256", "2560.1", "899.5a", "899,50", "-1.5"};
    for (const char* testo : rifiutati) {
        t.telefono = QString::fromUtf8(testo);
        EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore) << testo;
    }
    // Blanks around each group are trimmed. 2559 and 255 are the largest first and later groups
    // that read.
    t.telefono = QStringLiteral(" 2559 . 255 ");
    EXPECT_EQ(leggi(t).previsione.telefono, (QList<int>{2559, 255}));
    // Positions 5 to 180 hold 176 further groups; one more does not fit the row.
    t.telefono = QStringLiteral("899.") + ripeti(QStringLiteral("7"), 176, QLatin1Char('.'));
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Letti);
    t.telefono += QStringLiteral(".7");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore);
}

// The date row holds day, month, century and year within the century. For example, 13/12/1950
// gives 13, 12, 19, 50, and 3/1/2000 gives 3, 1, 20, 0.
TEST(LeggiTestiTest, CenturyAndYearComeFromTheDrawsDate) {
    const struct {
        const char* data;
        std::vector<int> riga1;
    } casi[] = {
        {"13/12/1950", {13, 12, 19, 50}},
        {"7/3/1999", {7, 3, 19, 99}},
        {"3/1/2000", {3, 1, 20, 0}},
        {"31/12/2099", {31, 12, 20, 99}},
    };
    for (const auto& c : casi) {
        const AnalisiTesti a = leggi(valide(), QString::fromLatin1(c.data));
        ASSERT_EQ(a.esito, LetturaTesti::Letti) << c.data;
        EXPECT_EQ(riga(a.previsione, R::RigaData, 4), c.riga1) << c.data;
    }
    // The free slot an empty archive shows, and a draw number that is not one.
    EXPECT_EQ(leggi(valide(), QStringLiteral("0/0/000")).esito, LetturaTesti::Errore);
    // The draw label is checked on its own: with a valid date, an empty label and a draw of 0 are
    // still refused.
    EXPECT_EQ(leggi(valide(), QStringLiteral("3/1/2000"), QString()).esito, LetturaTesti::Errore);
    EXPECT_EQ(leggi(valide(), QStringLiteral("3/1/2000"), QStringLiteral("0")).esito, LetturaTesti::Errore);
}

TEST(LeggiTestiTest, GroupsOfAmbiSecchiAndSortiSuperiori) {
    TestiPrevisione t = valide();
    t.ambate.clear();
    t.ambi = QStringLiteral("15-50;");
    AnalisiTesti a = leggi(t);
    ASSERT_EQ(a.esito, LetturaTesti::Letti);
    // The trailing ';' adds an empty group, and that group still writes its closing 99. So 15-50;
    // gives 15 50 99, then 99, then the closing 0.
    EXPECT_EQ(riga(a.previsione, R::RigaAmbi, 5), (std::vector<int>{15, 50, 99, 99, 0}));
    // The texts read with no ambate, and the list of ambate is empty.
    EXPECT_TRUE(a.previsione.ambate.isEmpty());

    // Blanks around numbers and around the whole text are trimmed in the ambi secchi.
    t.ambi = QStringLiteral(" 15 - 50;25-12 ");
    t.sorti = QStringLiteral("15-50-66-71;25-12-10");
    a = leggi(t);
    ASSERT_EQ(a.esito, LetturaTesti::Letti);
    EXPECT_EQ(riga(a.previsione, R::RigaAmbi, 7), (std::vector<int>{15, 50, 99, 25, 12, 99, 0}));
    // Groups of any length are each closed by one 99, so the five numbers of 25-12-10 and its 99
    // follow the first group's 99.
    EXPECT_EQ(riga(a.previsione, R::RigaSorti, 10), (std::vector<int>{15, 50, 66, 71, 99, 25, 12, 10, 99, 0}));

    // A group of one number names no pair; among sorti superiori it is a group like any other.
    t.ambi = QStringLiteral("15-50;25");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore);
    t.ambi.clear();
    t.sorti = QStringLiteral("25;1-2");
    EXPECT_EQ(leggi(t).previsione.sortiSuperiori, (QList<QList<int>>{{25}, {1, 2}}));
    // Ambi secchi are read trimmed, sorti superiori as typed.
    t.ambi = QStringLiteral("   ");
    t.sorti = QStringLiteral("1-2");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Letti);
    t.sorti = QStringLiteral("1-2; ");
    // The blank group after ';' is not trimmed among the sorti superiori, so it fails as a number.
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore);
}

TEST(LeggiTestiTest, LimitsOfTheGroupRowsCountTheTextAsTyped) {
    TestiPrevisione t = valide();
    // 60 pairs take 180 bytes and fill the row to its last position.
    t.ambi = ripeti(QStringLiteral("1-2"), 60, QLatin1Char(';'));
    AnalisiTesti a = leggi(t);
    ASSERT_EQ(a.esito, LetturaTesti::Letti);
    RecordMetodo r;
    ASSERT_TRUE(CodificaPrevisione(r, 1, a.previsione).ok());
    // Each pair 1-2 takes three bytes: 1, 2 and 99. The 60th pair therefore has its 1 at position
    // 178 and its 99 at position 180.
    EXPECT_EQ(r.byte(1, R::RigaAmbi, 178), 1);
    EXPECT_EQ(r.byte(1, R::RigaAmbi, 180), 99);
    // A row filled to position 180, with no closing 0, still counts as one forecast.
    EXPECT_EQ(ContaPrevisioni(r), 1);

    t.ambi += QStringLiteral("-3"); // 181 bytes
    EXPECT_EQ(leggi(t).esito, LetturaTesti::TroppiAmbi);
    t.ambi = ripeti(QStringLiteral("1-2"), 60, QLatin1Char(';')) + QLatin1Char(';'); // the empty group's 99 too
    EXPECT_EQ(leggi(t).esito, LetturaTesti::TroppiAmbi);

    t.ambi.clear();
    // Each five-number group and its 99 take 6 bytes, so 30 groups fill all 180. A trailing ';'
    // adds the empty group's 99 and overflows the row.
    t.sorti = ripeti(QStringLiteral("1-2-3-4-5"), 30, QLatin1Char(';'));
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Letti);
    t.sorti += QStringLiteral(";");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::TroppeSorti);

    // The count comes after the ambate, which fail first; the numbers are read after the count.
    t.sorti.clear();
    // x and y are not numbers, yet 61 groups give TroppiAmbi. The byte count is taken from the
    // typed groups before any number is parsed.
    t.ambi = ripeti(QStringLiteral("x-y"), 61, QLatin1Char(';'));
    EXPECT_EQ(leggi(t).esito, LetturaTesti::TroppiAmbi);
    t.ambate = QStringLiteral("300");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore);
}

// 91;255;99 reads, so 99 and 255 are allowed as ambate. 256 does not fit a byte, a trailing ';'
// leaves an empty ambata, and letters or decimals are not numbers.
TEST(LeggiTestiTest, NumbersThatDoNotFitOrAreNotNumbers) {
    const struct {
        const char *ambate, *ambi, *sorti;
        LetturaTesti esito;
    } casi[] = {
        {"91;255;99", "", "", LetturaTesti::Letti},    {"256", "", "", LetturaTesti::Errore},
        {"21;", "", "", LetturaTesti::Errore},         {"2a", "", "", LetturaTesti::Errore},
        {"1.5", "", "", LetturaTesti::Errore},         {"", "15-256", "", LetturaTesti::Errore},
        {"", "15-x", "", LetturaTesti::Errore},        {"", "15--50", "", LetturaTesti::Errore},
        {"", "", "1-2-1000", LetturaTesti::Errore},    {"", "", "a-b", LetturaTesti::Errore},
        {"", "", "99999999999", LetturaTesti::Errore},
    };
    for (const auto& c : casi) {
        TestiPrevisione t = valide();
        t.ambate = QString::fromUtf8(c.ambate);
        t.ambi = QString::fromUtf8(c.ambi);
        t.sorti = QString::fromUtf8(c.sorti);
        const AnalisiTesti a = leggi(t);
        EXPECT_EQ(a.esito, c.esito) << c.ambate << "|" << c.ambi << "|" << c.sorti;
        if (c.esito == LetturaTesti::Letti) {
            EXPECT_EQ(a.previsione.ambate, (QList<int>{91, 255, 99}));
        }
    }
    TestiPrevisione t = valide();
    t.colpi.clear(); // no colpi chosen
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore);
}

TEST(LeggiTestiTest, TheFirstFailureInTheOrderOfTheSaveDecides) {
    TestiPrevisione t = valide();
    t.telefono = QStringLiteral("abc");
    t.ruote = QStringLiteral("Xx");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore) << "the telephone comes before the wheels";
    t.telefono.clear();
    t.ambate = QStringLiteral("x");
    EXPECT_EQ(leggi(t).esito, LetturaTesti::RuoteErrate) << "the wheels come before the ambate";
    t.ruote = QStringLiteral("Ba");
    t.ambate.clear();
    // The 100 one-number groups of sorti would take 200 bytes, past the 180 a row holds. Errore
    // still comes back, because the single-number pair among the ambi fails first.
    t.ambi = QStringLiteral("1");
    t.sorti = ripeti(QStringLiteral("1"), 100, QLatin1Char(';'));
    EXPECT_EQ(leggi(t).esito, LetturaTesti::Errore) << "the ambi secchi come before the sorti superiori";
}

// scriviRiga fills slot 2's rows from position 1. TestiDaSlot skips the draw's two bytes in the
// telephone row and joins 89 and 9 back into 899. It maps wheel code 12 back to Tutte.
TEST(TestiDaSlotTest, RebuildsEveryField) {
    RecordMetodo r;
    scriviRiga(r, 2, R::RigaEstrazione, {68, 77, 89, 9, 50, 60, 66});
    scriviRiga(r, 2, R::RigaData, {3, 1, 20, 0});
    scriviRiga(r, 2, R::RigaRuote, {1, 2, 12});
    scriviRiga(r, 2, R::RigaColpi, {10});
    scriviRiga(r, 2, R::RigaAmbate, {21, 36});
    scriviRiga(r, 2, R::RigaAmbi, {15, 50, 99, 25, 12, 99});
    scriviRiga(r, 2, R::RigaSorti, {15, 50, 66, 71, 99, 25, 12, 10, 99});
    const TestiPrevisione t = TestiDaSlot(r, 2);
    EXPECT_EQ(t.telefono, QStringLiteral("899.50.60.66"));
    EXPECT_EQ(t.ruote, QStringLiteral("Ba-Ca-Tutte"));
    EXPECT_EQ(t.colpi, QStringLiteral("10"));
    EXPECT_EQ(t.ambate, QStringLiteral("21;36"));
    EXPECT_EQ(t.ambi, QStringLiteral("15-50;25-12"));
    EXPECT_EQ(t.sorti, QStringLiteral("15-50-66-71;25-12-10"));
    // The entry's date pads day and month to two digits, and builds the year from century 20 and
    // year 0.
    EXPECT_EQ(VocePrevisione(r, 2), QStringLiteral("Previsione n.2 del 03/01/2000"));
}

// A 99 closes a group, and a 0 ends the row, even with bytes after it. A leading 99 shows as a
// leading ';' and a trailing empty group as a final ';'. A lone 99 and an empty row both give "".
// A last group without a 99 is still shown.
TEST(TestiDaSlotTest, GroupRows) {
    const struct {
        std::initializer_list<int> riga;
        const char* testo;
    } casi[] = {
        {{15, 50, 99, 99}, "15-50;"},
        {{1, 2, 3, 99}, "1-2-3"},
        {{15, 50}, "15-50"},
        {{99, 15, 50, 99}, ";15-50"},
        {{99}, ""},
        {{99, 99}, ";"},
        {{}, ""},
        {{7, 99, 8, 99}, "7;8"},
        {{1, 2, 99, 0, 3, 99}, "1-2"},
    };
    for (const auto& c : casi) {
        RecordMetodo r;
        scriviRiga(r, 1, R::RigaSorti, c.riga);
        EXPECT_EQ(TestiDaSlot(r, 1).sorti, QString::fromLatin1(c.testo)) << c.testo;
    }
    // A full row ends at position 180 without a closing 0.
    RecordMetodo r;
    // pos % 3 == 0 puts a 99 at positions 3, 6, …, 180 and a 4 everywhere else, which makes 60
    // groups of 4-4.
    for (int pos = 1; pos <= 180; ++pos)
        r.setByte(1, R::RigaAmbi, pos, pos % 3 == 0 ? 99 : 4);
    // The nonzero byte in slot 2's row of ambi must not show up in slot 1's text.
    r.setByte(2, R::RigaAmbi, 1, 5);
    EXPECT_EQ(TestiDaSlot(r, 1).ambi, ripeti(QStringLiteral("4-4"), 60, QLatin1Char(';')));
}

// A code with no name, such as 40, becomes an empty name, so 1, 40, 2 gives Ba--Ca. Code 11 is
// written as Naz.
TEST(TestiDaSlotTest, WheelRowTakesItsFirstPositionWhateverItHolds) {
    const struct {
        std::initializer_list<int> riga;
        const char* testo;
    } casi[] = {{{12}, "Tutte"}, {{11, 10}, "Naz-Ve"}, {{}, ""}, {{1, 40, 2}, "Ba--Ca"}};
    for (const auto& c : casi) {
        RecordMetodo r;
        scriviRiga(r, 1, R::RigaRuote, c.riga);
        EXPECT_EQ(TestiDaSlot(r, 1).ruote, QString::fromLatin1(c.testo)) << c.testo;
    }
}

// Each text is read, encoded into slot 1 and rebuilt, and it must equal what was typed. Reading
// the rebuilt text again must store the same bytes. An inner 0 group is rebuilt as 00, so
// 899.00.60 comes back unchanged.
TEST(TestiDaSlotTest, TextsReadBackStoreTheSameBytes) {
    const TestiPrevisione casi[] = {
        {"899.50.60.66", "Ba-Ca-Tutte", "10", "21;36", "15-50;25-12;66-10", "15-50-66-71;25-12-10"},
        {"", "Naz", "1", "", "15-50;", ""},
        {"899.00.60", "Tutte", "30", "255;91", "", "1-2-3;;4"},
    };
    for (const auto& t : casi) {
        SCOPED_TRACE(t.ruote.toStdString());
        // The same draw and date are used for both readings, so only the texts can make the bytes
        // differ.
        const AnalisiTesti a = LeggiTesti(QStringLiteral("57"), QStringLiteral("5/1/2002"), t);
        ASSERT_EQ(a.esito, LetturaTesti::Letti);
        RecordMetodo r;
        ASSERT_TRUE(CodificaPrevisione(r, 1, a.previsione).ok());
        const TestiPrevisione letti = TestiDaSlot(r, 1);
        EXPECT_EQ(letti, t);
        RecordMetodo di_nuovo;
        ASSERT_TRUE(CodificaPrevisione(di_nuovo, 1,
                                       LeggiTesti(QStringLiteral("57"), QStringLiteral("5/1/2002"), letti).previsione)
                        .ok());
        EXPECT_EQ(di_nuovo, r);
    }
}

// What the loader or the editor would read differently from what was typed is not stored: a 0 ends a list, a 99
// closes a group (the loader plays a leading one as a number, the editor shows it as a close), a leading empty group
// is taken for a 99, a first telephone group below 10 is not shown.
TEST(CodificaPrevisioneTest, TextsThatWouldNotReadBackAsTypedAreRefused) {
    const struct {
        const char *telefono, *ambate, *ambi, *sorti;
    } casi[] = {
        {"", "5;0;7", "", ""},         {"", "0", "", ""},
        {"", "", "12-0-45;33-44", ""}, {"", "", "10-99", ""},
        {"", "", "1-99-3", ""},        {"", "", ";15-50", ""},
        {"", "", ";;15-50", ""},       {"", "", "", ";15-50"},
        {"", "", "", "15-50;;;0-3"},   {"", "", "", "1-99-2"},
        {"5.50", "21", "", ""},        {"0.50", "21", "", ""},
        {"0", "21", "", ""},           {"899.50.0.60", "21", "", ""},
        {"899.0", "21", "", ""},       {"", "", "", "99"},
        {"", "", "", "099"},           {"", "", "", " 99 ;5"},
        {"", "", "99-5", ""},
    };
    for (const auto& c : casi) {
        TestiPrevisione t = valide();
        t.telefono = QString::fromLatin1(c.telefono);
        t.ambate = QString::fromLatin1(c.ambate);
        t.ambi = QString::fromLatin1(c.ambi);
        t.sorti = QString::fromLatin1(c.sorti);
        SCOPED_TRACE(::testing::PrintToString(t));
        const AnalisiTesti a = leggi(t);
        ASSERT_EQ(a.esito, LetturaTesti::Letti) << "every part reads as a number";
        RecordMetodo r;
        // The slot already holds an ambata, 44, so a refused encoding can be seen to leave earlier
        // bytes untouched.
        scriviRiga(r, 1, R::RigaAmbate, {44});
        const RecordMetodo prima = r;
        const Esito<void> esito = CodificaPrevisione(r, 1, a.previsione);
        EXPECT_FALSE(esito.ok());
        // A refusal always carries a message.
        EXPECT_FALSE(esito.errore().isEmpty());
        EXPECT_EQ(r, prima);
    }
}

// Texts that read back as typed are stored byte for byte as before, including those whose 0s, 99s and empty
// groups the loader reads as they were meant.
TEST(CodificaPrevisioneTest, TextsThatReadBackKeepTheirBytes) {
    TestiPrevisione t = valide();
    t.telefono = QStringLiteral("899.0.60");
    t.ambate = QStringLiteral("99;1");
    t.ambi = QStringLiteral("15-50;;1-2-3");
    t.sorti = QStringLiteral("1-2-3;;4;");
    const AnalisiTesti a = leggi(t);
    ASSERT_EQ(a.esito, LetturaTesti::Letti);
    // A telephone group of 0 is stored as 0 after 89 and 9, and another 0 then closes the list.
    EXPECT_EQ(riga(a.previsione, R::RigaEstrazione, 7), (std::vector<int>{68, 77, 89, 9, 0, 60, 0}));
    // A 99 is kept as an ambata at the first position.
    EXPECT_EQ(riga(a.previsione, R::RigaAmbate, 3), (std::vector<int>{99, 1, 0}));
    // The empty group between ';;' writes a lone 99 after the first pair's 99.
    EXPECT_EQ(riga(a.previsione, R::RigaAmbi, 9), (std::vector<int>{15, 50, 99, 99, 1, 2, 3, 99, 0}));
    // The trailing ';' adds a final 99, and 0 then ends the row.
    EXPECT_EQ(riga(a.previsione, R::RigaSorti, 9), (std::vector<int>{1, 2, 3, 99, 99, 4, 99, 99, 0}));

    t.telefono = QStringLiteral("10");
    // 10 is split into 1 and 0, the first group's last digit, and the list's closing 0 follows.
    EXPECT_EQ(riga(leggi(t).previsione, R::RigaEstrazione, 5), (std::vector<int>{68, 77, 1, 0, 0}));
}
