// Archive file layout and the store's operations, the sums-and-distances table among them.
#include "app/archivio/clsGestione.h"
#include "platform/core/SalvaAtomico.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/DiscoSolaLettura.h"
#include "tests/support/FintaFinestra.h"
#include "tests/support/LimiteFile.h"
#include "tests/support/SenzaPrivilegi.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <sys/stat.h>

class clsGestioneTest : public CartellaTemporanea {
protected:
    // Every test works on this one file inside the fixture's temporary folder, so the store and
    // the checks see the same archive.
    QString archivio() const { return percorso("archivion71.dat"); }

    // Appends draws dated from the list, with cells filled from a different base each.
    void aggiungi(const QList<QDate>& date) {
        // Each date gets a fresh window and a fresh store, and salva is called without a slot, so
        // the draws land in slots 1, 2, 3… in list order when the archive starts empty.
        for (int i = 0; i < date.size(); ++i) {
            FintaFinestra w;
            w.data = date[i];
            w.riempi(i * 7);
            // A fatal failure here ends only this helper; the calling test goes on, and its later
            // checks then fail on the shorter archive.
            ASSERT_TRUE(clsGestione().salva(w).ok());
        }
    }
    // Reads the whole file again on each call, so every check sees the bytes as they are on disk
    // right then.
    quint8 byteFile(int offset) const { return quint8(leggi("archivion71.dat").at(offset)); }
};

// Loading a missing archive creates it as an empty file; the first append then writes the full
// 900000 bytes, which is 15000 slots times 12 rows times 5 positions, and not just one slot.
TEST_F(clsGestioneTest, MissingFileIsCreatedEmptyAndFirstAppendWritesWholeFile) {
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 0);
    EXPECT_TRUE(QFileInfo::exists(archivio()));
    EXPECT_EQ(QFileInfo(archivio()).size(), 0);

    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    ASSERT_TRUE(clsGestione().salva(w).ok());
    EXPECT_EQ(QFileInfo(archivio()).size(), 900000);
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 1);
}

TEST_F(clsGestioneTest, AppendIntoSlotSevenUsesThePlaneLayout) {
    // Six appends fill slots 1 to 6, so this save goes into slot 7, whose byte is at offset 6 in
    // every block of the file.
    aggiungi(QList<QDate>(6, QDate(2001, 12, 1)));
    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    w.testi[0] = "33";
    w.testi[54] = "88";
    ASSERT_TRUE(clsGestione().salva(w).ok());
    // Row 0 holds the date, one 180000-byte block per position: day at 6, month at 180006,
    // two-digit year at 360006, century at 540006, and position 5 at 720006 is left 0.
    EXPECT_EQ(byteFile(6), 5);
    EXPECT_EQ(byteFile(180006), 1);
    EXPECT_EQ(byteFile(360006), 2);
    EXPECT_EQ(byteFile(540006), 20);
    EXPECT_EQ(byteFile(720006), 0);
    // Each of the 12 rows takes 15000 bytes inside a position's block, so offset = (slot−1) +
    // 15000·row + 180000·(position−1); Bari is row 1, which gives 6 + 15000 = 15006.
    EXPECT_EQ(byteFile(15006), 33) << "first Bari number";
    // Nazionale is row 11 and position 5 is block 4: 6 + 165000 + 720000 = 885006.
    EXPECT_EQ(byteFile(6 + 15000 * 11 + 180000 * 4), 88) << "fifth Nazionale number";
}

TEST_F(clsGestioneTest, CenturyAndDateTextRoundTrip) {
    aggiungi({QDate(1999, 12, 13), QDate(2005, 3, 7)});
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().Visualizza(w, 1).ok());
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("13/12/1999"));
    // Slot 1 is at offset 0 of each block, so these bytes show 1999 stored as century 19 plus year
    // 99.
    EXPECT_EQ(byteFile(540000), 19);
    EXPECT_EQ(byteFile(360000), 99);
    ASSERT_TRUE(clsGestione().Visualizza(w, 2).ok());
    // Day and month are not padded, while the year is written as the century followed by the
    // two-digit year: 20 and 05 give "2005".
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("7/3/2005"));
    EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
}

TEST_F(clsGestioneTest, VisualizzaShowsNumbersUnpaddedAndLiftsTheMask) {
    FintaFinestra in;
    in.data = QDate(2003, 3, 12);
    for (int k = 0; k < 55; ++k)
        in.testi[k] = QString::number(k % 9 + 1);
    // Every cell holds k % 9 + 1, so cell 10 holds 10 % 9 + 1 = 2 and cell 0 holds 1.
    ASSERT_TRUE(clsGestione().salva(in).ok());

    FintaFinestra w;
    ASSERT_TRUE(clsGestione().Visualizza(w, 1).ok());
    EXPECT_EQ(w.testi[0], QStringLiteral("1"));
    EXPECT_EQ(w.testi[10], QStringLiteral("2"));
    // Visualizza clears each cell's input mask, so a number shows as stored without being forced
    // into a fixed width.
    EXPECT_EQ(w.maschere[0], QString());
    EXPECT_EQ(w.maschere[54], QString());

    ASSERT_TRUE(clsGestione().Visualizza(w, 2).ok()); // a free slot
    // The slot after the last draw is all zeros: day 0, month 0, then century 0 followed by year
    // "00", which gives "0/0/000". Every cell shows "0".
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("0/0/000"));
    EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
    EXPECT_EQ(w.testi, QStringList(55, QStringLiteral("0")));
}

TEST_F(clsGestioneTest, OverwriteKeepsTheDateShownAndReplacesAllNumbers) {
    aggiungi({QDate(2002, 1, 5), QDate(2002, 1, 8)});
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().Visualizza(w, 2).ok());
    for (int k = 0; k < 55; ++k)
        w.testi[k] = QString::number(90 - k);
    // Saving with a slot overwrites that slot and takes the date from the label that Visualizza
    // filled, not from w.data, so the count stays 2.
    ASSERT_TRUE(clsGestione().salva(w, 2).ok());

    const ArchivioEstr a = ArchivioEstr::carica().valore();
    EXPECT_EQ(a.testoData(2), QStringLiteral("8/1/2002"));
    EXPECT_EQ(a.byte(2, 1, 1), 90);
    EXPECT_EQ(a.byte(2, 11, 5), 36);
    EXPECT_EQ(a.conta(), 2);
}

TEST_F(clsGestioneTest, HalvesRoundToEven) {
    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    // Decimal text is rounded to the nearest integer with halves going to the even one: 12.5
    // becomes 12 and 13.5 becomes 14.
    w.testi[0] = "12.5";
    w.testi[1] = "13.5";
    ASSERT_TRUE(clsGestione().salva(w).ok());
    EXPECT_EQ(ArchivioEstr::carica().valore().byte(1, 1, 1), 12);
    EXPECT_EQ(ArchivioEstr::carica().valore().byte(1, 1, 2), 14);
}

TEST_F(clsGestioneTest, RefusedSavesLeaveTheFileByteForByte) {
    aggiungi({QDate(2002, 1, 5)});
    const QByteArray before = leggi("archivion71.dat");

    // Each case spoils one save: a bad text in cell 17, or an overwrite whose slot or date label
    // cannot be used. With only one draw stored, slot 2 is the free slot.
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
        {"beyond every integer", QStringLiteral("1e300"), std::nullopt, {}},
        {"below every integer", QStringLiteral("-1e300"), std::nullopt, {}},
        {"beyond 64 bits", QStringLiteral("1e19"), std::nullopt, {}},
        {"infinity", QStringLiteral("inf"), std::nullopt, {}},
        {"not a number", QStringLiteral("nan"), std::nullopt, {}},
        {"overwrite of the free slot", QStringLiteral("5"), 2, QStringLiteral("0/0/000")},
        {"unreadable label", QStringLiteral("5"), 1, QStringLiteral("abc")},
    };
    // Each case starts from a window filled from base 3 and changes only the cell, the slot and
    // the label under test.
    for (const auto& c : cases) {
        FintaFinestra w;
        w.riempi(3);
        w.testi[17] = c.cell;
        w.lbldataestrTesto = c.dateLabel;
        // An empty optional appends; a number overwrites that slot. Every refusal must come with a
        // message and must leave the file exactly as it was.
        const Esito<void> r = clsGestione().salva(w, c.slot);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_FALSE(r.errore().isEmpty()) << c.what;
        EXPECT_EQ(leggi("archivion71.dat"), before) << c.what;
    }
}

TEST_F(clsGestioneTest, FullArchiveRefusesAppendAndCountsFifteenThousand) {
    // The file is written by hand so that all 15000 slots look used without making 15000 appends.
    QByteArray full(900000, '\0');
    for (int s = 1; s <= 15000; ++s)
        full[ArchivioEstr::offset(s, 0, 1)] = 1;
    scrivi("archivion71.dat", full);
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 15000);

    FintaFinestra w;
    w.riempi(0);
    // With no free slot the append is refused, and the file must stay unchanged.
    EXPECT_FALSE(clsGestione().salva(w).ok());
    EXPECT_EQ(leggi("archivion71.dat"), full);
}

TEST_F(clsGestioneTest, ShortFileIsZeroPaddedLongFileKeepsItsTail) {
    QByteArray shortFile(20, '\0');
    // A 20-byte file is filled out with zeros when loaded, so only slot 1, which has a day, counts
    // as a draw.
    shortFile[0] = 3; // day of slot 1 only
    scrivi("archivion71.dat", shortFile);
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 1);

    QByteArray longFile(900000, '\0');
    const QByteArray tail("TAIL-BYTES");
    // Ten bytes past the 900000 that belong to the archive; a write must carry them over
    // unchanged.
    longFile += tail;
    scrivi("archivion71.dat", longFile);
    FintaFinestra w;
    w.data = QDate(2002, 1, 5);
    w.riempi(0);
    ASSERT_TRUE(clsGestione().salva(w).ok());
    const QByteArray after = leggi("archivion71.dat");
    EXPECT_EQ(after.size(), 900000 + tail.size());
    EXPECT_EQ(after.mid(900000), tail);
    // The empty long file takes the append into slot 1, so its day byte at offset 0 becomes 5.
    EXPECT_EQ(quint8(after[0]), 5);
}

// Mode 0200 to an ordinary user: the file may be replaced but not read. Every write over it would lose the draws
// it holds, so every operation stops at the reading and says why.
TEST_F(clsGestioneTest, AnArchiveThatCannotBeReadIsNeverWrittenOver) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3), QDate(2002, 1, 5)});
    const QByteArray prima = leggi("archivion71.dat");
    // The folder and the file are handed over with these modes, and esegui runs the lambda under
    // them, so the archive can be written but not read.
    ASSERT_TRUE(SenzaPrivilegi::affida(m_dir.path(), 0700));
    ASSERT_TRUE(SenzaPrivilegi::affida(archivio(), 0200));

    const QString esiti = percorso("esiti.txt");
    // esegui only returns an int, so the lambda writes every result to esiti.txt, and the test
    // reads that file back afterwards.
    const int fine = SenzaPrivilegi::esegui([&] {
        FintaFinestra w;
        w.data = QDate(2002, 1, 8);
        w.riempi(5);
        w.lbldataestrTesto = QStringLiteral("3/1/2002");
        FintaFinestra vista;
        QStringList righe;
        for (const Esito<void>& e : {clsGestione().salva(w), clsGestione().salva(w, 2), clsGestione().cancella(w, 2),
                                     clsGestione().Visualizza(vista, 1), clsGestione().Trova(vista, 1, 1, 20, 2)})
            righe << (e.ok() ? QStringLiteral("ok") : e.errore());
        // The last line joins what the window shows; it must be empty, because neither Visualizza
        // nor Trova may fill the window from an archive it could not read.
        righe << vista.lblnestr + vista.lbldataestrTesto + vista.testi.join(QString());
        QFile f(esiti);
        // Returns 0 only if the results were written, so a failure to report cannot pass for
        // success.
        return f.open(QIODevice::WriteOnly) && f.write(righe.join(QStringLiteral("\n--\n")).toUtf8()) > 0 ? 0 : 1;
    });
    ASSERT_EQ(fine, 0);

    // The archive holds the three draws it held before, even though each save and the delete had
    // write access to it.
    EXPECT_EQ(leggi("archivion71.dat"), prima);
    const QString motivo = QStringLiteral("Impossibile leggere l'archivio archivion71.dat: permesso negato.");
    EXPECT_EQ(
        QString::fromUtf8(leggi("esiti.txt")).split(QStringLiteral("\n--\n")),
        (QStringList{motivo + QStringLiteral("\nL'estrazione non è stata salvata."),
                     motivo + QStringLiteral("\nL'estrazione non è stata salvata."),
                     motivo + QStringLiteral("\nL'estrazione non è stata cancellata."), motivo, motivo, QString()}));
}

// Files that are there but give no archive: a folder, a file whose reading fails, a pipe (which would block).
TEST_F(clsGestioneTest, AnArchiveThatExistsButCannotBeOpenedOrReadIsAnError) {
    // Each case puts something other than a readable file at the archive's path, and gives the
    // reason that the error message must name.
    const struct {
        const char* cosa;
        std::function<bool(const QString&)> crea;
        QString motivo;
    } casi[] = {
        {"folder", [](const QString& p) { return QDir().mkdir(p); }, QStringLiteral("al suo posto c'è una cartella")},
        {"failing read", [](const QString& p) { return QFile::link(QStringLiteral("/proc/self/mem"), p); },
         QStringLiteral("errore di lettura o scrittura sul disco")},
        {"pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         QStringLiteral("non è un file ordinario")},
        {"link to itself", [](const QString& p) { return QFile::link(QStringLiteral("archivion71.dat"), p); },
         QStringLiteral("il collegamento simbolico rimanda a se stesso")},
        {"link to nothing", [](const QString& p) { return QFile::link(QStringLiteral("manca.dat"), p); },
         QStringLiteral("il collegamento simbolico rimanda a un file che non esiste")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        // The folder is emptied and made again, so each case starts with only what its crea puts
        // there.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        ASSERT_TRUE(c.crea(archivio()));
        const QFileInfo prima(archivio());

        // The load fails with the full message; every operation below must fail with that same
        // message, and saves and deletes add a line saying what was not done.
        const Esito<ArchivioEstr> letto = ArchivioEstr::carica();
        EXPECT_FALSE(letto.ok());
        const QString errore = letto.errore();
        EXPECT_EQ(errore, QStringLiteral("Impossibile leggere l'archivio archivion71.dat: %1.").arg(c.motivo));
        FintaFinestra w;
        w.data = QDate(2002, 1, 8);
        w.riempi(5);
        w.lbldataestrTesto = QStringLiteral("3/1/2002");
        EXPECT_EQ(clsGestione().salva(w).errore(), errore + QStringLiteral("\nL'estrazione non è stata salvata."));
        // An overwrite of slot 1 must fail as well, because the archive behind it could not be
        // read.
        EXPECT_FALSE(clsGestione().salva(w, 1).ok());
        EXPECT_EQ(clsGestione().cancella(w, 1).errore(),
                  errore + QStringLiteral("\nL'estrazione non è stata cancellata."));
        EXPECT_EQ(clsGestione().Visualizza(w, 1).errore(), errore);
        // The scroll range must be −1 afterwards, the same value checked after a Trova that found
        // nothing, so a failed display sets nothing.
        EXPECT_EQ(w.scrollMax, -1);

        const QFileInfo dopo(archivio());
        EXPECT_EQ(dopo.isDir(), prima.isDir());
        EXPECT_EQ(dopo.isSymLink(), prima.isSymLink());
        // System entries are listed as well, so a leftover pipe or temporary file beside the
        // archive would show up; the path must also keep its kind, whether folder or link.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("archivion71.dat")})
            << "nothing written beside it";
    }
}

// A link to an archive kept elsewhere is the archive: read through it, written through it, left a link.
TEST_F(clsGestioneTest, ALinkToTheArchiveIsReadAndWrittenThrough) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    QDir().mkpath(percorso("altrove"));
    ASSERT_TRUE(QFile::rename(archivio(), percorso("altrove/vero.dat")));
    // The link is relative, so it points to altrove/vero.dat next to itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("altrove/vero.dat"), archivio()));

    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 2);
    aggiungi({QDate(2002, 1, 5)});
    FintaFinestra w;
    // Three draws are reached through the link; deleting slot 1 leaves two, and the 5 January draw
    // moves down into slot 2.
    ASSERT_TRUE(clsGestione().cancella(w, 1).ok());
    // After the write the path must still be a link: the new content goes into the target, and no
    // plain file takes the link's place.
    EXPECT_TRUE(QFileInfo(archivio()).isSymLink());
    const ArchivioEstr vero = ArchivioEstr::daFile(percorso("altrove/vero.dat")).valore();
    EXPECT_EQ(vero.conta(), 2);
    EXPECT_EQ(vero.testoData(2), QStringLiteral("5/1/2002"));
}

// A link into a folder the user may not enter hides an archive that is there: it is no empty archive.
TEST_F(clsGestioneTest, ALinkIntoAFolderThatMayNotBeEnteredIsAnError) {
    aggiungi({QDate(2002, 1, 1)});
    QDir().mkpath(percorso("chiusa"));
    ASSERT_TRUE(QFile::rename(archivio(), percorso("chiusa/vero.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("chiusa/vero.dat"), archivio()));
    const QByteArray prima = leggi("chiusa/vero.dat");
    ASSERT_TRUE(SenzaPrivilegi::affida(m_dir.path(), 0700));
    // Mode 0 on the folder means the unprivileged run cannot follow the link, although the archive
    // is there.
    ASSERT_TRUE(SenzaPrivilegi::affida(percorso("chiusa"), 0));

    const int fine = SenzaPrivilegi::esegui([&] {
        const QString motivo = QStringLiteral("Impossibile leggere l'archivio archivion71.dat: permesso negato.");
        FintaFinestra w;
        w.data = QDate(2002, 1, 8);
        w.riempi(5);
        // The bits give the reason for a failure: 1 if Visualizza did not refuse or filled the
        // date, 2 if salva did not refuse with the same reason.
        return (clsGestione().Visualizza(w, 1).errore() == motivo && w.lbldataestrTesto.isEmpty() ? 0 : 1) |
               (clsGestione().salva(w).errore() == motivo + QStringLiteral("\nL'estrazione non è stata salvata.") ? 0
                                                                                                                  : 2);
    });
    // The folder is opened again before any check, so leggi can read it and the folder can be
    // removed at the end, whatever the result.
    ASSERT_TRUE(SenzaPrivilegi::affida(percorso("chiusa"), 0700));
    EXPECT_EQ(fine, 0) << "1: shown as a draw, 2: saved";
    EXPECT_TRUE(QFileInfo(archivio()).isSymLink());
    EXPECT_EQ(leggi("chiusa/vero.dat"), prima);
}

// Window B shows draw 4; meanwhile A deletes draw 2, so that slot 4 holds another draw. B's save and delete would
// put its stale draw over that one, or delete it: both are refused until B reads the archive again.
TEST_F(clsGestioneTest, AWindowThatReadTheArchiveBeforeAnotherChangedItWritesNothing) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3), QDate(2002, 1, 5), QDate(2002, 1, 8), QDate(2002, 1, 10)});
    FintaFinestra b;
    // B reads slot 4, the 8 January draw, and records the archive as it saw it, so cambiato is
    // false right after.
    ASSERT_TRUE(clsGestione().Visualizza(b, 4).ok());
    EXPECT_FALSE(clsGestione::cambiato(b));
    FintaFinestra a;
    // After A deletes slot 2, the draws of the 10th and later move down, so slot 4 now holds 10
    // January.
    ASSERT_TRUE(clsGestione().cancella(a, 2).ok());
    const QByteArray dopoA = leggi("archivion71.dat");

    b.testi[0] = QStringLiteral("77");
    // cambiato now reports A's change, which the store uses to refuse B's writes below.
    EXPECT_TRUE(clsGestione::cambiato(b));
    EXPECT_EQ(clsGestione().salva(b, 4).errore(),
              QStringLiteral("L'archivio archivion71.dat è cambiato dopo che questa finestra lo ha letto: "
                             "l'estrazione non è stata salvata."));
    EXPECT_EQ(clsGestione().cancella(b, 4).errore(),
              QStringLiteral("L'archivio archivion71.dat è cambiato dopo che questa finestra lo ha letto: "
                             "l'estrazione non è stata cancellata."));
    EXPECT_EQ(leggi("archivion71.dat"), dopoA);

    // Read again, B writes; and again, since it holds what it wrote.
    ASSERT_TRUE(clsGestione().Visualizza(b, 4).ok());
    EXPECT_FALSE(clsGestione::cambiato(b));
    b.testi[0] = QStringLiteral("77");
    // After reading again B may write; the second save also goes through, because after the first
    // save B holds what it wrote.
    ASSERT_TRUE(clsGestione().salva(b, 4).ok());
    b.testi[1] = QStringLiteral("78");
    ASSERT_TRUE(clsGestione().salva(b, 4).ok());
    const ArchivioEstr ora = ArchivioEstr::carica().valore();
    EXPECT_EQ(ora.conta(), 4);
    // The overwrite keeps the date that Visualizza showed, so slot 4 keeps 10 January and gets
    // only the new numbers.
    EXPECT_EQ(ora.testoData(4), QStringLiteral("10/1/2002")) << "the draw now at slot 4 keeps its date";
    EXPECT_EQ(ora.byte(4, 1, 1), 77);
    EXPECT_EQ(ora.byte(4, 1, 2), 78);
}

// Two appends at once, in two programs: each read the archive of two draws; the one that writes second would put
// its draw over the other's. The file is looked at again just before it is replaced.
TEST_F(clsGestioneTest, AWriteIsCalledOffWhenTheFileChangedAfterTheWriteReadIt) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    // This copy is loaded before the third append, so it still holds two draws.
    Esito<ArchivioEstr> lettoPrima = ArchivioEstr::carica();
    ASSERT_TRUE(lettoPrima.ok());
    aggiungi({QDate(2002, 1, 5)});
    const QByteArray dopoAltro = leggi("archivion71.dat");

    ArchivioEstr& mio = lettoPrima.valore();
    // Gives slot 3 day 8 in the stale copy; if this were written, it would replace the third draw
    // made by the other append.
    mio.setByte(3, 0, 1, 8);
    EXPECT_EQ(mio.scrivi().errore(), QStringLiteral("un altro programma lo ha cambiato nel frattempo"));
    EXPECT_EQ(leggi("archivion71.dat"), dopoAltro);
    // Hidden files are listed too, so a dot-named temporary file left behind by the write would
    // fail the test.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"archivion71.dat"});
}

// The other program appends its draw while this one's write is under way: with the new content complete, before it
// takes the old file's place. The last look just before the replacement finds the change, and the draw stays.
TEST_F(clsGestioneTest, AChangeMadeWhileTheWriteIsUnderWayIsNotWrittenOver) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    Esito<ArchivioEstr> lettoPrima = ArchivioEstr::carica();
    ASSERT_TRUE(lettoPrima.ok());
    const QByteArray prima = leggi("archivion71.dat");
    // The other program's archive: a third draw, dated 5/1/2002.
    ArchivioEstr altro = ArchivioEstr::daByte(prima);
    altro.setByte(3, 0, 1, 5);
    altro.setByte(3, 0, 2, 1);
    altro.setByte(3, 0, 3, 2);
    altro.setByte(3, 0, 4, 20);
    const QByteArray dopoAltro = altro.bytes();
    int volte = 0;
    // This hook runs after the new content is ready but before the last check of the file. It
    // checks the file is still untouched, then puts the other program's archive in its place.
    ScritturaSeam::primaDelControllo([&](const QString& path) {
        ++volte;
        EXPECT_EQ(path, archivio());
        EXPECT_EQ(leggi("archivion71.dat"), prima) << "the write has not touched the file yet";
        scrivi("archivion71.dat", dopoAltro);
    });
    ArchivioEstr& mio = lettoPrima.valore();
    mio.setByte(3, 0, 1, 8);
    const Esito<void> scritto = mio.scrivi();
    // The hook is cleared at once, so no later write in this process calls it.
    ScritturaSeam::primaDelControllo({});
    // The hook runs exactly once, so the write checks the file exactly once before replacing it.
    EXPECT_EQ(volte, 1);
    EXPECT_EQ(scritto.errore(), QStringLiteral("un altro programma lo ha cambiato nel frattempo"));
    // The other program's third draw survives; the refused write has replaced nothing.
    EXPECT_EQ(leggi("archivion71.dat"), dopoAltro);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"archivion71.dat"});
}

// On a read-only disk the message names the disk, and nothing changes.
TEST_F(clsGestioneTest, AWriteOnAReadOnlyDiskSaysSo) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    const QByteArray prima = leggi("archivion71.dat");
    // The first lambda puts the archive on the disk, the second saves against it and returns 0
    // only if both the message and the file are as expected.
    const int fine = DiscoSolaLettura::esegui(
        m_dir.path(),
        [&] {
            QFile f(archivio());
            return f.open(QIODevice::WriteOnly) && f.write(prima) == prima.size();
        },
        [&] {
            FintaFinestra w;
            w.data = QDate(2002, 1, 8);
            w.riempi(5);
            const QString atteso = QStringLiteral("Impossibile scrivere l'archivio archivion71.dat: il disco è di "
                                                  "sola lettura.\nL'archivio non è stato modificato.");
            return clsGestione().salva(w).errore() == atteso && leggi("archivion71.dat") == prima ? 0 : 1;
        });
    // When the system cannot provide the disk, the test is skipped instead of failing.
    if (fine == DiscoSolaLettura::NonDisponibile)
        GTEST_SKIP() << "the system allows no read-only disk of the test's own";
    EXPECT_EQ(fine, 0);
}

TEST_F(clsGestioneTest, OnlyTheFirst900000BytesOfAVeryLongArchiveAreRead) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    {
        // A terabyte that takes no room: reading it whole would need a terabyte of memory.
        QFile f(archivio());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Enlarging the file leaves a hole, so a terabyte file takes almost no room; a loader that
        // reads it whole would run out of memory.
        if (!f.resize(qint64(1) << 40))
            GTEST_SKIP() << "the file system holds no file this long";
    }
    // Only the first 900000 bytes are read, so the two draws are still there and are shown.
    const Esito<ArchivioEstr> a = ArchivioEstr::carica();
    ASSERT_TRUE(a.ok()) << a.errore().toStdString();
    EXPECT_EQ(a.valore().conta(), 2);
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().Visualizza(w, 2).ok());
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("3/1/2002"));
}

TEST_F(clsGestioneTest, WritesKeepTheTailOfALongArchiveByteForByte) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3), QDate(2002, 1, 5)});
    // A tail of many blocks, mostly a hole, marked where a copy in blocks could slip: its first byte, both sides
    // of block boundaries, its last byte.
    const qint64 coda = 40 * 1024 * 1024 + 7;
    // The marks are the first tail byte, the bytes on either side of the first 1 MiB boundary
    // counted from 900000, a point in the middle of a block, and the last byte.
    const qint64 segni[] = {900000, 900000 + (1 << 20) - 1, 900000 + (1 << 20), 900000 + 17 * (1 << 20) + 3,
                            900000 + coda - 1};
    {
        QFile f(archivio());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(900000 + coda));
        for (const qint64 s : segni) {
            ASSERT_TRUE(f.seek(s));
            // The value is s % 251 + 1, from 1 to 251, never 0, so a mark cannot be confused with
            // the zeros of the hole.
            ASSERT_EQ(f.write(QByteArray(1, char(s % 251 + 1))), 1);
        }
    }
    // Checks the size, each mark, and one full MiB of the hole, which must still be zeros and not
    // a copy of some other block.
    const auto codaIntatta = [&] {
        QFile f(archivio());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.size(), 900000 + coda);
        for (const qint64 s : segni) {
            f.seek(s);
            EXPECT_EQ(f.read(1), QByteArray(1, char(s % 251 + 1))) << s;
        }
        f.seek(900000 + 5 * (1 << 20));
        EXPECT_EQ(f.read(1 << 20), QByteArray(1 << 20, '\0'));
    };

    FintaFinestra w;
    w.data = QDate(2002, 1, 8);
    w.riempi(9);
    // Both an append and a delete rewrite the archive; the 40 MiB tail must come through each of
    // them unchanged.
    ASSERT_TRUE(clsGestione().salva(w).ok());
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 4);
    codaIntatta();
    ASSERT_TRUE(clsGestione().cancella(w, 1).ok());
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 3);
    codaIntatta();
}

TEST_F(clsGestioneTest, DeleteInTheMiddleMovesLaterDrawsDown) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3), QDate(2002, 1, 5), QDate(2002, 1, 8), QDate(2002, 1, 10)});
    const ArchivioEstr before = ArchivioEstr::carica().valore();
    FintaFinestra w;
    // Deleting slot 3 of 5 moves slots 4 and 5 down by one and clears slot 5 in all 12 rows.
    ASSERT_TRUE(clsGestione().cancella(w, 3).ok());

    const ArchivioEstr after = ArchivioEstr::carica().valore();
    EXPECT_EQ(after.conta(), 4);
    for (int r = 0; r < 12; ++r)
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(after.byte(3, r, p), before.byte(4, r, p));
            EXPECT_EQ(after.byte(4, r, p), before.byte(5, r, p));
            EXPECT_EQ(after.byte(5, r, p), 0);
        }
    // The scroll range becomes the count plus one, so the free slot can be reached: 4 + 1 = 5.
    EXPECT_EQ(w.scrollMax, 5);
    // The window shows the slot that was deleted, which now holds the former fourth draw of 8
    // January.
    EXPECT_EQ(w.lblnestr, QStringLiteral("3"));
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("8/1/2002"));
}

TEST_F(clsGestioneTest, DeleteTheLastDrawShowsTheFreeSlot) {
    aggiungi({QDate(2002, 1, 1), QDate(2002, 1, 3)});
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().cancella(w, 2).ok());
    EXPECT_EQ(ArchivioEstr::carica().valore().conta(), 1);
    // With one draw left the range is 1 + 1 = 2, and slot 2, now free, is shown with the free-slot
    // date.
    EXPECT_EQ(w.scrollMax, 2);
    EXPECT_EQ(w.lbldataestrTesto, QStringLiteral("0/0/000"));
}

TEST_F(clsGestioneTest, DeleteInAFullArchiveClearsTheLastSlot) {
    QByteArray full(900000, '\0');
    for (int s = 1; s <= 15000; ++s) {
        full[ArchivioEstr::offset(s, 0, 1)] = 1;
        // Each slot's Bari first number is s % 90 + 1, so each moved value can be followed.
        full[ArchivioEstr::offset(s, 1, 1)] = char(s % 90 + 1);
    }
    scrivi("archivion71.dat", full);
    FintaFinestra w;
    ASSERT_TRUE(clsGestione().cancella(w, 14999).ok());
    const ArchivioEstr a = ArchivioEstr::carica().valore();
    EXPECT_EQ(a.conta(), 14999);
    // Slot 15000's value moves down into 14999: 15000 % 90 = 60, so the value is 61.
    EXPECT_EQ(a.byte(14999, 1, 1), 15000 % 90 + 1);
    // With no slot after it, the last slot is filled with zeros instead of a copy.
    EXPECT_EQ(a.byte(15000, 0, 1), 0);
    EXPECT_EQ(a.byte(15000, 1, 1), 0);
}

TEST_F(clsGestioneTest, TrovaFindsTheFirstDrawOnOrAfterTheDate) {
    aggiungi({QDate(2003, 2, 27), QDate(2003, 3, 3), QDate(2003, 3, 6), QDate(2003, 3, 29), QDate(2003, 4, 2),
              QDate(2003, 4, 5)});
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
    const ArchivioEstr a = ArchivioEstr::carica().valore();
    for (const auto& c : cases) {
        // The arguments are day, month, century and the two-digit year; the result is the slot
        // found, or none.
        const auto r = clsGestione::cercaData(a, c.g, c.m, c.s, c.a);
        EXPECT_EQ(r, c.slot) << c.g << "/" << c.m << "/" << c.s << c.a;
    }
}

TEST_F(clsGestioneTest, TrovaShowsTheDrawAndMovesTheScrollBarOrReportsNotFound) {
    aggiungi({QDate(2003, 3, 3), QDate(2003, 3, 6)});
    FintaFinestra w;
    // 4 March 2003 finds 6 March in slot 2, and the scroll bar is set to the slot plus one, 3.
    ASSERT_TRUE(clsGestione().Trova(w, 4, 3, 20, 3).ok());
    EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
    EXPECT_EQ(w.scrollValue, 3);

    FintaFinestra other;
    // A date not in the archive is an error with this message, and the window is left as it was.
    const Esito<void> r = clsGestione().Trova(other, 1, 1, 19, 30);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), QStringLiteral("Inserisci una data corretta"));
    EXPECT_EQ(other.scrollValue, -1);
    EXPECT_TRUE(other.lblnestr.isEmpty());

    // A window without a grid only gets its scroll bar moved.
    FintaFinestra sums;
    sums.griglia = false;
    // 1 March finds slot 1, so the scroll value is 2, but nothing else in the window is filled.
    ASSERT_TRUE(clsGestione().Trova(sums, 1, 3, 20, 3).ok());
    EXPECT_EQ(sums.scrollValue, 2);
    EXPECT_TRUE(sums.lblnestr.isEmpty());
}

TEST_F(clsGestioneTest, WriteThatFailsMidwayLeavesTheOldArchive) {
    aggiungi({QDate(2002, 1, 1)});
    const QByteArray before = leggi("archivion71.dat");

    FintaFinestra w;
    w.data = QDate(2002, 1, 3);
    w.riempi(1);
    Esito<void> r;
    {
        // While the limit is in scope, no file may grow past 100000 bytes, so writing the
        // 900000-byte archive fails partway. The limit ends with the block.
        LimiteFile limite(100000);
        ASSERT_TRUE(limite.attivo());
        r = clsGestione().salva(w);
    }

    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(),
              QStringLiteral("Impossibile scrivere l'archivio archivion71.dat: il file supera la dimensione "
                             "massima consentita.\nL'archivio non è stato modificato."));
    // The failed write must leave the old archive in place byte for byte.
    EXPECT_EQ(leggi("archivion71.dat"), before);
}

namespace {
// The sums-and-distances window without widgets: what the store writes into it, with the measure it asks for.
struct FintaSomDif : FormSomDif {
    // Colors start silver, as the window sets them before each display, so gialle can flag any
    // cell the store painted with another color.
    FintaSomDif() { argento(); }
    void setLblnestr(const QString& t) override { lblnestr = t; }
    void setLbldataestr(const QString& t) override { lbldataestr = t; }
    // Exactly one of the three options reads true for misura 0, 1 or 2; any other value leaves all
    // three false.
    bool optdistcicloValue() const override { return misura == 0; }
    bool optdistmatValue() const override { return misura == 1; }
    bool optsommatValue() const override { return misura == 2; }
    void setCellaMask(int k, int r, const QString& m) override { maschera[k][r] = m; }
    void setCellaText(int k, int r, const QString& t) override { testo[k][r] = t; }
    void setCellaBackColor(int k, int r, quint32 c) override { colore[k][r] = c; }

    // What the window does before each display.
    void argento() {
        for (auto& colonna : colore)
            colonna.fill(Argento);
    }
    // The ten texts that row r shows, one per column, in column order.
    QStringList riga(int r) const {
        QStringList out;
        for (int k = 0; k < Colonne; ++k)
            out << testo[k][r];
        return out;
    }
    // The wheels (0 Bari .. 9 Venezia) whose cell of column k is yellow.
    QList<int> gialle(int k) const {
        QList<int> out;
        for (int r = 0; r < Righe; ++r)
            if (colore[k][r] == Giallo)
                out << r;
            else
                EXPECT_EQ(colore[k][r], Argento) << k << "," << r;
        return out;
    }

    int misura = 0; // 0 cyclometric, 1 mathematical, 2 sum, other: none chosen
    QString lblnestr, lbldataestr;
    // Indexed by column first, then by wheel row, as the store's setCella calls give them.
    std::array<std::array<QString, Righe>, Colonne> testo, maschera;
    std::array<std::array<quint32, Righe>, Colonne> colore;
};
} // namespace

class VisualizzaSomDifTest : public clsGestioneTest {
protected:
    // Draw 2 of 3 January 2000, its first two positions per wheel chosen so that column 0 repeats 35 twice and 1
    // three times in the cyclometric distance; Bari reads 5 60 12 88 47.
    void SetUp() override {
        // The draw 2 bytes of numeri are the table in the comment above; slots 1 and 3 and
        // Nazionale get (w·5 + p) % 90 + 1 so they differ from it.
        clsGestioneTest::SetUp();
        ArchivioEstr a;
        const int numeri[10][5] = {{5, 60, 12, 88, 47},  {1, 90, 2, 3, 4},     {45, 90, 5, 6, 7},
                                   {10, 45, 8, 9, 11},   {20, 21, 13, 14, 15}, {50, 51, 16, 17, 18},
                                   {30, 33, 19, 22, 23}, {40, 44, 24, 25, 26}, {60, 65, 27, 28, 29},
                                   {70, 76, 31, 32, 34}};
        for (int s = 1; s <= 3; ++s) {
            // The date of slot s is day s+1, month 1, year 0, century 20, so slot 2 reads
            // 3/1/2000.
            a.setByte(s, 0, 1, quint8(s + 1));
            a.setByte(s, 0, 2, 1);
            a.setByte(s, 0, 3, 0);
            a.setByte(s, 0, 4, 20);
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    a.setByte(s, w, p, quint8(s == 2 && w <= 10 ? numeri[w - 1][p - 1] : (w * 5 + p) % 90 + 1));
        }
        // The archive is written directly to the file, bypassing salva.
        ASSERT_TRUE(a.scriviIn(archivio()).ok());
    }
};

TEST_F(VisualizzaSomDifTest, BariInTheThreeMeasuresWithTheDrawsLabels) {
    const struct {
        int misura;
        // The ten columns take the pairs of positions in the order (1,2), (1,3), (1,4), (1,5),
        // (2,3), (2,4), (2,5), (3,4), (3,5), (4,5). For 5 and 60, the difference is 55, the
        // cyclometric distance is min(55, 90−55) = 35, and the sum is 65. Sums above 90 lose 90: 5
        // + 88 = 93 becomes 3.
        QStringList bari;
    } casi[] = {{0, {"35", "7", "7", "42", "42", "28", "13", "14", "35", "41"}},
                {1, {"55", "7", "83", "42", "48", "28", "13", "76", "35", "41"}},
                {2, {"65", "17", "3", "52", "72", "58", "17", "10", "59", "45"}},
                {9, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.misura);
        FintaSomDif w;
        w.misura = c.misura;
        clsGestione g;
        ASSERT_TRUE(g.VisualizzaSomDif(w, 2).ok());
        EXPECT_EQ(w.lblnestr, QStringLiteral("2"));
        EXPECT_EQ(w.lbldataestr, QStringLiteral("3/1/2000"));
        EXPECT_EQ(w.riga(0), c.bari);
        // The store keeps the values it showed; SomDif(0, 1) gives Bari's first column, the same
        // number as the text.
        EXPECT_EQ(g.SomDif(0, 1), c.bari[0].toInt());
        EXPECT_EQ(w.maschera[9][9], QString()) << "the mask is lifted so that any number shows";
    }
}

// 1 and 90, 45 and 90 at the first two positions: each measure's edge.
TEST_F(VisualizzaSomDifTest, OneAndNinetyAndFortyFiveAndNinety) {
    const struct {
        int misura;
        const char *cagliari, *firenze;
    } casi[] = {{0, "1", "45"}, {1, "89", "45"}, {2, "1", "45"}};
    for (const auto& c : casi) {
        FintaSomDif w;
        w.misura = c.misura;
        ASSERT_TRUE(clsGestione().VisualizzaSomDif(w, 2).ok());
        EXPECT_EQ(w.testo[0][1], QLatin1String(c.cagliari)) << c.misura;
        EXPECT_EQ(w.testo[0][2], QLatin1String(c.firenze)) << c.misura;
    }
}

TEST_F(VisualizzaSomDifTest, ValuesRepeatedInAColumnTurnYellowTheOthersStaySilver) {
    FintaSomDif w;
    // misura keeps its default 0, the cyclometric distance.
    ASSERT_TRUE(clsGestione().VisualizzaSomDif(w, 2).ok());
    // Column 0: 35 at Bari and Genova, 1 at Cagliari, Milano and Napoli; 45, 3, 4, 5, 6 once each.
    EXPECT_EQ(w.gialle(0), (QList<int>{0, 1, 3, 4, 5}));

    // Nothing chosen: every value is 0, so every cell is yellow.
    FintaSomDif nessuna;
    // No measure is chosen, so all 100 values are 0, and every cell repeats a value in its column.
    nessuna.misura = 9;
    ASSERT_TRUE(clsGestione().VisualizzaSomDif(nessuna, 2).ok());
    for (int k = 0; k < FormSomDif::Colonne; ++k)
        EXPECT_EQ(nessuna.gialle(k).size(), FormSomDif::Righe) << k;
}

TEST_F(VisualizzaSomDifTest, NoSlotOrAnUnreadableArchiveShowsNothing) {
    // Slot 0, a negative slot and one past the last slot are not an error: the call succeeds and
    // writes nothing into the window.
    for (int n : {0, -1, ArchivioEstr::Slot + 1}) {
        FintaSomDif w;
        EXPECT_TRUE(clsGestione().VisualizzaSomDif(w, n).ok()) << n;
        EXPECT_TRUE(w.lblnestr.isEmpty()) << n;
        EXPECT_TRUE(w.testo[0][0].isEmpty()) << n;
    }

    QFile::remove(archivio());
    archivioIlleggibile();
    FintaSomDif w;
    // An archive that cannot be read is reported with the shared message, and the window gets
    // neither labels nor cells.
    const Esito<void> r = clsGestione().VisualizzaSomDif(w, 2);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), MsgArchivioIlleggibile());
    EXPECT_TRUE(w.lblnestr.isEmpty());
    EXPECT_TRUE(w.testo[0][0].isEmpty());
}
