// Archive file layout and the store's operations.
#include "CartellaTemporanea.h"
#include "FintaFinestra.h"
#include "LimiteFile.h"
#include "clsGestione.h"

#include <QFileInfo>

class ArchivioTest : public CartellaTemporanea {
protected:
    QString archivio() const { return percorso("archivion71.dat"); }

    // Appends draws dated from the list, with cells filled from a different base each.
    void aggiungi(const QList<QDate>& date) {
        // Each draw is saved through a new window and a new clsGestione with no slot, so it is
        // appended: in an empty archive the date at index i lands in slot i+1.
        for (int i = 0; i < date.size(); ++i) {
            FintaFinestra w;
            w.data = date[i];
            w.riempi(i * 7);
            ASSERT_TRUE(clsGestione().salva(w).ok);
        }
    }
    // Reads the whole file again on every call. Slot s, row r, position p sits at (s-1) + 15000*r
    // + 180000*(p-1).
    quint8 byteFile(int offset) const { return quint8(leggi("archivion71.dat").at(offset)); }
};

TEST_F(ArchivioTest, MissingFileIsCreatedEmptyAndFirstAppendWritesWholeFile) {
    // Asking for the archive of a missing file creates it with zero bytes and counts no draws. The
    // first save then writes all 900000 bytes: 15000 slots times 12 rows times 5 positions.
    EXPECT_EQ(clsGestione().Archivio().conta(), 0);
    EXPECT_TRUE(QFileInfo::exists(archivio()));
    EXPECT_EQ(QFileInfo(archivio()).size(), 0);

    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    ASSERT_TRUE(clsGestione().salva(w).ok);
    EXPECT_EQ(QFileInfo(archivio()).size(), 900000);
    EXPECT_EQ(ArchivioEstr::carica().conta(), 1);
}

TEST_F(ArchivioTest, AppendIntoSlotSevenUsesThePlaneLayout) {
    // Six draws fill slots 1 to 6, so the save below goes to slot 7, whose bytes all start from
    // offset 6.
    aggiungi(QList<QDate>(6, QDate(2001, 12, 1)));
    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    w.testi[0] = "33";
    w.testi[54] = "88";
    ASSERT_TRUE(clsGestione().salva(w).ok);
    // Row 0 holds the date. Day 5 is at position 1 (offset 6) and month 1 at position 2 (+180000).
    // The year within the century, 2, is at position 3, century 20 is at position 4, and position
    // 5 holds 0.
    EXPECT_EQ(byteFile(6), 5);
    EXPECT_EQ(byteFile(180006), 1);
    EXPECT_EQ(byteFile(360006), 2);
    EXPECT_EQ(byteFile(540006), 20);
    EXPECT_EQ(byteFile(720006), 0);
    // Cell k goes to row k/5+1, position k%5+1. Cell 0 is row 1 position 1, at 6+15000. Cell 54 is
    // row 11 position 5.
    EXPECT_EQ(byteFile(15006), 33) << "first Bari number";
    EXPECT_EQ(byteFile(6 + 15000 * 11 + 180000 * 4), 88) << "fifth Nazionale number";
}

TEST_F(ArchivioTest, CenturyAndDateTextRoundTrip) {
    // 13/12/1999 is stored in slot 1 as year byte 99 at offset 360000 and century byte 19 at
    // offset 540000. The label is rebuilt from these bytes without leading zeros, as 7/3/2005
    // shows for slot 2.
    aggiungi({QDate(1999, 12, 13), QDate(2005, 3, 7)});
    FintaFinestra w;
    clsGestione().Visualizza(w, 1);
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("13/12/1999"));
    EXPECT_EQ(byteFile(540000), 19);
    EXPECT_EQ(byteFile(360000), 99);
    clsGestione().Visualizza(w, 2);
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("7/3/2005"));
    EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
}

TEST_F(ArchivioTest, VisualizzaShowsNumbersUnpaddedAndLiftsTheMask) {
    FintaFinestra in;
    in.data = QDate(2003, 3, 12);
    // Cell k holds k%9+1, so cell 10 holds 2 and is shown as "2" with no padding.
    for (int k = 0; k < 55; ++k)
        in.testi[k] = QString::number(k % 9 + 1);
    ASSERT_TRUE(clsGestione().salva(in).ok);

    FintaFinestra w;
    clsGestione().Visualizza(w, 1);
    EXPECT_EQ(w.testi[0], QStringLiteral("1"));
    EXPECT_EQ(w.testi[10], QStringLiteral("2"));
    // Displaying a draw clears the mask of every cell.
    EXPECT_EQ(w.maschere[0], QString());
    EXPECT_EQ(w.maschere[54], QString());

    clsGestione().Visualizza(w, 2); // a free slot
    // With all date bytes zero the label reads "0/0/000" and every cell reads "0", while lblnestr
    // still names the slot.
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("0/0/000"));
    EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
    EXPECT_EQ(w.testi, QStringList(55, QStringLiteral("0")));
}

TEST_F(ArchivioTest, OverwriteKeepsTheDateShownAndReplacesAllNumbers) {
    aggiungi({QDate(2002, 1, 5), QDate(2002, 1, 8)});
    FintaFinestra w;
    // Displaying slot 2 puts its date in the label. salva with slot 2 keeps that date rather than
    // anything in w.data.
    clsGestione().Visualizza(w, 2);
    for (int k = 0; k < 55; ++k)
        w.testi[k] = QString::number(90 - k);
    // Cell k gets 90-k. Row 1 position 1 then holds 90, and cell 54, which is row 11 position 5,
    // holds 36. The count stays 2 because an overwrite adds no slot.
    ASSERT_TRUE(clsGestione().salva(w, 2).ok);

    const ArchivioEstr a = ArchivioEstr::carica();
    EXPECT_EQ(a.testoData(2), QStringLiteral("8/1/2002"));
    EXPECT_EQ(a.byte(2, 1, 1), 90);
    EXPECT_EQ(a.byte(2, 11, 5), 36);
    EXPECT_EQ(a.conta(), 2);
}

TEST_F(ArchivioTest, HalvesRoundToEven) {
    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    // Halves round to even: 12.5 is stored as 12 and 13.5 as 14.
    w.testi[0] = "12.5";
    w.testi[1] = "13.5";
    ASSERT_TRUE(clsGestione().salva(w).ok);
    EXPECT_EQ(ArchivioEstr::carica().byte(1, 1, 1), 12);
    EXPECT_EQ(ArchivioEstr::carica().byte(1, 1, 2), 14);
}

TEST_F(ArchivioTest, RefusedSavesLeaveTheFileByteForByte) {
    aggiungi({QDate(2002, 1, 5)});
    // These are the file's bytes after one append; every refused case below must leave exactly
    // these bytes.
    const QByteArray before = leggi("archivion71.dat");

    const struct {
        const char* what;
        QString cell;
        std::optional<int> slot;
        QString dateLabel;
    } cases[] = {
        {"empty cell", QString(), std::nullopt, {}},
        {"letters", QStringLiteral("ab"), std::nullopt, {}},
        {"above 255", QStringLiteral("256"), std::nullopt, {}},
        {"negative", QStringLiteral("-1"), std::nullopt, {}},
        {"overwrite of the free slot", QStringLiteral("5"), 2, QStringLiteral("0/0/000")},
        {"unreadable label", QStringLiteral("5"), 1, QStringLiteral("abc")},
    };
    for (const auto& c : cases) {
        FintaFinestra w;
        // Each case starts from a filled window and spoils one thing: cell 17, or the target slot,
        // or the label. Slot 2 is free because only one draw exists, and an overwrite of slot 1
        // needs a label that reads as a date.
        w.riempi(3);
        w.testi[17] = c.cell;
        w.lbldataestrTesto = c.dateLabel;
        // With no slot the draw is appended; with a slot number that slot is overwritten.
        const EsitoArchivio r = clsGestione().salva(w, c.slot);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.messaggio.isEmpty()) << c.what;
        EXPECT_EQ(leggi("archivion71.dat"), before) << c.what;
    }
}

TEST_F(ArchivioTest, FullArchiveRefusesAppendAndCountsFifteenThousand) {
    // Setting only the day byte of every slot makes all 15000 slots count as used. An append then
    // finds no free slot, is refused, and leaves the file untouched.
    QByteArray full(900000, '\0');
    for (int s = 1; s <= 15000; ++s)
        full[ArchivioEstr::offset(s, 0, 1)] = 1;
    scrivi("archivion71.dat", full);
    EXPECT_EQ(ArchivioEstr::carica().conta(), 15000);

    FintaFinestra w;
    w.riempi(0);
    EXPECT_FALSE(clsGestione().salva(w).ok);
    EXPECT_EQ(leggi("archivion71.dat"), full);
}

TEST_F(ArchivioTest, ShortFileIsZeroPaddedLongFileKeepsItsTail) {
    // A 20-byte file covers only offsets 0 to 19, which are the day bytes of slots 1 to 20.
    // Everything beyond reads as zero, so only slot 1 counts.
    QByteArray shortFile(20, '\0');
    shortFile[0] = 3; // day of slot 1 only
    scrivi("archivion71.dat", shortFile);
    EXPECT_EQ(ArchivioEstr::carica().conta(), 1);

    QByteArray longFile(900000, '\0');
    const QByteArray tail("TAIL-BYTES");
    longFile += tail;
    scrivi("archivion71.dat", longFile);
    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    // The save writes slot 1, with day 5 at offset 0, and leaves the bytes past 900000 as they
    // were.
    ASSERT_TRUE(clsGestione().salva(w).ok);
    const QByteArray after = leggi("archivion71.dat");
    EXPECT_EQ(after.size(), 900000 + tail.size());
    EXPECT_EQ(after.mid(900000), tail);
    EXPECT_EQ(quint8(after[0]), 5);
}

TEST_F(ArchivioTest, DeleteInTheMiddleMovesLaterDrawsDown) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3), QDate(2002, 1, 5), QDate(2002, 1, 8), QDate(2002, 1, 10)});
    const ArchivioEstr before = ArchivioEstr::carica();
    FintaFinestra w;
    // Deleting slot 3 moves slots 4 and 5 down one place and zeroes slot 5. The loops check this
    // in all 12 rows and 5 positions.
    ASSERT_TRUE(clsGestione().cancella(w, 3).ok);

    const ArchivioEstr after = ArchivioEstr::carica();
    EXPECT_EQ(after.conta(), 4);
    for (int r = 0; r < 12; ++r)
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(after.byte(3, r, p), before.byte(4, r, p));
            EXPECT_EQ(after.byte(4, r, p), before.byte(5, r, p));
            EXPECT_EQ(after.byte(5, r, p), 0);
        }
    // The scroll bar's maximum becomes the count plus one, 4+1. The window shows slot 3, which now
    // holds the former fourth draw, 8/1/2002.
    EXPECT_EQ(w.scrollMax, 5);
    EXPECT_EQ(w.lblnestr, QStringLiteral("3"));
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("8/1/2002"));
}

TEST_F(ArchivioTest, DeleteTheLastDrawShowsTheFreeSlot) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    FintaFinestra w;
    // Deleting the last draw leaves slot 2 free, with a maximum of 1+1, and the window shows that
    // free slot.
    ASSERT_TRUE(clsGestione().cancella(w, 2).ok);
    EXPECT_EQ(ArchivioEstr::carica().conta(), 1);
    EXPECT_EQ(w.scrollMax, 2);
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("0/0/000"));
}

TEST_F(ArchivioTest, DeleteInAFullArchiveClearsTheLastSlot) {
    QByteArray full(900000, '\0');
    for (int s = 1; s <= 15000; ++s) {
        full[ArchivioEstr::offset(s, 0, 1)] = 1;
        // Each slot's first Bari number is s%90+1. The draw that moves from slot 15000 to slot
        // 14999 is therefore recognised by 15000%90+1 = 61.
        full[ArchivioEstr::offset(s, 1, 1)] = char(s % 90 + 1);
    }
    scrivi("archivion71.dat", full);
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().cancella(w, 14999).ok);
    const ArchivioEstr a = ArchivioEstr::carica();
    EXPECT_EQ(a.conta(), 14999);
    EXPECT_EQ(a.byte(14999, 1, 1), 15000 % 90 + 1);
    // Slot 15000 has no later slot to take from, so it is zeroed.
    EXPECT_EQ(a.byte(15000, 0, 1), 0);
    EXPECT_EQ(a.byte(15000, 1, 1), 0);
}

TEST_F(ArchivioTest, TrovaFindsTheFirstDrawOnOrAfterTheDate) {
    aggiungi({QDate(2003, 2, 27), QDate(2003, 3, 3), QDate(2003, 3, 6), QDate(2003, 3, 29), QDate(2003, 4, 2),
              QDate(2003, 4, 5)});
    // The six draws are slots 1 to 6 in date order. Each case gives the day, month, century and
    // two-digit year.
    const struct {
        int g, m, s, a;
        std::optional<int> slot;
    } cases[] = {
        {4, 3, 20, 3, 3},             // between the 3rd and the 6th: the 6th
        {1, 3, 20, 3, 2},             // before the month's first draw: that draw
        {3, 3, 20, 3, 2},             // the day itself
        {28, 2, 20, 3, 4},            // past February's last draw: runs on to the first later day >= 28 (29 March)
        {30, 3, 20, 3, std::nullopt}, // past March's last draw and no later day >= 30
        {1, 4, 20, 3, 5},             // the next month
        {1, 5, 20, 3, std::nullopt},  // month not in the archive
        {1, 1, 20, 4, std::nullopt},  // year not in the archive
        {1, 1, 19, 99, std::nullopt}, // century not in the archive
    };
    const ArchivioEstr a = ArchivioEstr::carica();
    for (const auto& c : cases) {
        // A month and year with no draw give nothing. Otherwise the search runs forward to the
        // first draw whose day is at least the given day, even into later months. For 28/2 it
        // skips 3 and 6 March and stops at 29 March, slot 4.
        const auto r = clsGestione::cercaData(a, c.g, c.m, c.s, c.a);
        EXPECT_EQ(r, c.slot) << c.g << "/" << c.m << "/" << c.s << c.a;
    }
}

TEST_F(ArchivioTest, TrovaShowsTheDrawAndMovesTheScrollBarOrReportsNotFound) {
    aggiungi({QDate(2003, 3, 3), QDate(2003, 3, 6)});
    FintaFinestra w;
    // 6 March is slot 2, and the scroll bar is set to one more than the slot, 3.
    ASSERT_TRUE(clsGestione().Trova(w, 4, 3, 20, 3).ok);
    EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
    EXPECT_EQ(w.scrollValue, 3);

    FintaFinestra other;
    // 1930 is not in the archive, so the window keeps its untouched values.
    const EsitoArchivio r = clsGestione().Trova(other, 1, 1, 19, 30);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messaggio, QStringLiteral("Inserisci una data corretta"));
    EXPECT_EQ(other.scrollValue, -1);
    EXPECT_TRUE(other.lblnestr.isEmpty());

    // A window without a grid only gets its scroll bar moved.
    FintaFinestra sums;
    sums.griglia = false;
    ASSERT_TRUE(clsGestione().Trova(sums, 1, 3, 20, 3).ok);
    // 1 March finds slot 1 and the scroll value becomes 2. With griglia false, no slot number is
    // written.
    EXPECT_EQ(sums.scrollValue, 2);
    EXPECT_TRUE(sums.lblnestr.isEmpty());
}

TEST_F(ArchivioTest, WriteThatFailsMidwayLeavesTheOldArchive) {
    aggiungi({QDate(2002, 1, 1)});
    const QByteArray before = leggi("archivion71.dat");

    FintaFinestra w;
    w.data = QDate(2002, 1, 3);
    w.riempi(1);
    EsitoArchivio r;
    {
        // While limite lives, writing the 900000-byte archive cannot complete. The failure must be
        // reported with a message naming the archive, and the old file must remain. The braces end
        // the limit before the file is read back.
        LimiteFile limite(100000);
        ASSERT_TRUE(limite.attivo());
        r = clsGestione().salva(w);
    }

    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.messaggio.contains("archivio"));
    EXPECT_EQ(leggi("archivion71.dat"), before);
}
