// Method files: layout, listing, reading and writing, decoding of a slot and encoding of a forecast.
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/CodificaPrevisione.h"
#include "platform/core/ErroriFile.h"
#include "platform/core/SalvaAtomico.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/SenzaPrivilegi.h"
#include "tests/support/Tubo.h"

#include <QFileInfo>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using R = RecordMetodo;

namespace {
// Loads one slot into a new PrevCorrente and hands back, through the optional pointer, the colpi
// that CaricaPrevisione returns.
PrevCorrente carica(const RecordMetodo& r, int slot = 1, int* colpi = nullptr) {
    PrevCorrente p;
    const int c = CaricaPrevisione(r, slot, p);
    if (colpi)
        *colpi = c;
    return p;
}
// Decodes a sorti row written into slot 1 into its groups.
std::vector<std::vector<int>> gruppi(std::initializer_list<int> riga) {
    RecordMetodo r;
    scriviRiga(r, 1, R::RigaSorti, riga);
    return carica(r).colSortiSup;
}
// Decodes an ambi secchi row written into slot 1 into its pairs.
std::vector<AmboSecco> coppie(std::initializer_list<int> riga) {
    RecordMetodo r;
    scriviRiga(r, 1, R::RigaAmbi, riga);
    return carica(r).colAmbiSecchi;
}
} // namespace

class FileMetodiTest : public CartellaTemporanea {
protected:
    QString metodo(const QString& nome) const { return percorso(QStringLiteral("Metodi/") + nome); }
};

TEST(RecordMetodoTest, SlotVariesFastestInTheFileLayout) {
    // A record is 10 slots by 7 rows by 180 positions, 12600 bytes. The slot varies fastest, then
    // the row, then the position: offset = (slot-1) + 10*row + 70*(pos-1). Slot 1 row 0 position 2
    // is at 70, and slot 3 row 1 position 4 is at 2+10+210 = 222. Slot 10 row 6 position 180 is
    // the last byte, 12599.
    RecordMetodo r;
    r.setByte(1, 0, 2, 7);
    r.setByte(3, 1, 4, 9);
    r.setByte(10, 6, 180, 5);
    const QByteArray b = r.bytes();
    ASSERT_EQ(b.size(), 12600);
    EXPECT_EQ(b[70], 7);
    EXPECT_EQ(b[222], 9);
    EXPECT_EQ(b[12599], 5);
    // Reading the bytes back gives an equal record.
    EXPECT_EQ(RecordMetodo::daByte(b), r);
}

TEST(CaricaPrevisioneTest, TelephoneText) {
    const struct {
        std::initializer_list<int> riga0; // from position 3
        const char* testo;
    } casi[] = {
        {{89, 9, 50, 60, 66}, "899.50.60.66"},
        {{89, 9}, "899"},
        {{0, 5, 50, 60}, ".50.60"},     // a first group below 10 is not shown
        {{89, 9, 50, 0, 60}, "899.50"}, // nothing after the first 0 counts...
        {{89, 9, 0, 60}, "899.00.60"},  // ...except a 0 at position 5 that a group follows
        {{89, 9, 0, 0}, "899"},
        {{89, 9, 5, 255}, "899.05.255"},
        {{}, ""},
    };
    // The telephone starts at position 3 of row 0. Positions 3 and 4 are the first group's tens
    // and units: 89 and 9 give 899. Each later position is one group of at least two digits,
    // joined with dots.
    for (const auto& c : casi) {
        RecordMetodo r;
        // Positions 1 and 2 of row 0 hold the draw, 0 and 1 here, ahead of the telephone.
        scriviRiga(r, 1, 0, {0, 1});
        int pos = 3;
        for (const int v : c.riga0)
            r.setByte(1, 0, pos++, quint8(v));
        EXPECT_EQ(carica(r).Telefono, QString::fromUtf8(c.testo)) << c.testo;
    }
}

TEST(CaricaPrevisioneTest, TelephoneRowFullToTheLastPosition) {
    RecordMetodo r;
    for (int pos = 3; pos <= 180; ++pos)
        r.setByte(1, 0, pos, 7);
    // The first group is 7*10+7 = 77. Positions 5 to 180 then add 176 groups of "07", each with
    // its dot.
    const QString tel = carica(r).Telefono;
    EXPECT_TRUE(tel.startsWith(QStringLiteral("77.07.07")));
    EXPECT_EQ(tel.count(QLatin1Char('.')), 176) << "positions 5 to 180, none beyond";
}

TEST(CaricaPrevisioneTest, WheelRow) {
    const struct {
        std::initializer_list<int> riga;
        std::vector<int> ruote;
        bool tutte;
    } casi[] = {
        {{12}, {}, true},        {{1, 12, 5}, {1, 5}, true}, {{1, 2, 3}, {1, 2, 3}, false},
        {{8, 8}, {8, 8}, false}, {{}, {0}, false}, // position 1 is taken whatever it holds
        {{1, 0, 5}, {1}, false},
    };
    // Wheel 12 is not listed but sets Tutte. The list ends at the first 0 after position 1, and
    // repeated wheels are kept.
    for (const auto& c : casi) {
        RecordMetodo r;
        scriviRiga(r, 1, R::RigaRuote, c.riga);
        const PrevCorrente p = carica(r);
        EXPECT_EQ(p.colRuote, c.ruote);
        EXPECT_EQ(p.Tutte, c.tutte);
    }
}

TEST(CaricaPrevisioneTest, AmbiSecchiPairFirstAndLastOfEachGroup) {
    using V = std::vector<AmboSecco>;
    // Each group closed by 99 gives one pair, its first and last number. A second 99 in a row
    // repeats the pair before it. A one-number group keeps the previous pair's second number, so
    // 25 after 15-50 gives 25-50.
    EXPECT_EQ(coppie({15, 50, 99, 25, 12, 99}), (V{{15, 50}, {25, 12}}));
    EXPECT_EQ(coppie({15, 50, 99, 99}), (V{{15, 50}, {15, 50}}));
    EXPECT_EQ(coppie({1, 2, 3, 99}), (V{{1, 3}}));
    EXPECT_EQ(coppie({15, 50, 99, 25, 99}), (V{{15, 50}, {25, 50}})) << "one number keeps the last second";
    EXPECT_EQ(coppie({15, 50}), (V{})) << "no 99, no pair";
    EXPECT_EQ(coppie({}), (V{}));
}

// Loading a slot restarts that carry. Slot 2's one-number group pairs 25 with 0, not with slot 1's
// 50, even in the same PrevCorrente. That list is replaced, not extended.
TEST(CaricaPrevisioneTest, OneNumberPairDoesNotInheritFromTheForecastBefore) {
    RecordMetodo r;
    scriviRiga(r, 1, R::RigaAmbi, {15, 50, 99});
    scriviRiga(r, 2, R::RigaAmbi, {25, 99});
    PrevCorrente p;
    CaricaPrevisione(r, 1, p);
    CaricaPrevisione(r, 2, p);
    EXPECT_EQ(p.colAmbiSecchi, (std::vector<AmboSecco>{{25, 0}}));
}

TEST(CaricaPrevisioneTest, SortiSuperioriGroups) {
    using G = std::vector<std::vector<int>>;
    // Groups are closed by 99. A repeated 99 adds no empty group, and numbers after the last 99
    // are dropped.
    EXPECT_EQ(gruppi({1, 2, 3, 99, 99, 4, 5, 99}), (G{{1, 2, 3}, {4, 5}}));
    EXPECT_EQ(gruppi({1, 2, 3}), (G{})) << "a last group without its 99 is not loaded";
    EXPECT_EQ(gruppi({15, 50, 99, 99, 25, 12, 99}), (G{{15, 50}, {25, 12}}));
    EXPECT_EQ(gruppi({15, 50, 66, 71, 99, 25, 12, 10, 99}), (G{{15, 50, 66, 71}, {25, 12, 10}}));
    EXPECT_EQ(gruppi({15, 50, 99, 25}), (G{{15, 50}}));
}

TEST(CaricaPrevisioneTest, FullRowsStopAtPosition180) {
    RecordMetodo r;
    scriviRiga(r, 1, R::RigaRuote, {1});
    for (int pos = 1; pos <= 180; ++pos) {
        // The ambate are pos%90+1, never 0, so all 180 are loaded.
        r.setByte(1, R::RigaAmbate, pos, quint8(pos % 90 + 1));
        r.setByte(1, R::RigaSorti, pos, pos % 4 == 0 ? 99 : 7); // 45 groups of three, the last closed at 180
        // A 99 at every third position makes 60 pairs; the last comes from positions 178 and 179.
        r.setByte(1, R::RigaAmbi, pos, pos % 3 == 0 ? 99 : quint8(pos));
    }
    r.setByte(2, R::RigaAmbate, 1, 44); // slot 2 sits right after slot 1's position 180 in no row
    // Nothing of slot 2 may enter slot 1's lists, even when slot 1's rows are full to position
    // 180.
    const PrevCorrente p = carica(r);
    EXPECT_EQ(p.colAmbate.size(), 180u);
    EXPECT_EQ(p.colSortiSup.size(), 45u);
    EXPECT_EQ(p.colSortiSup.back(), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(p.colAmbiSecchi.size(), 60u);
    EXPECT_EQ(p.colAmbiSecchi.back(), (AmboSecco{178, 179}));
}

TEST(CaricaPrevisioneTest, ColpiComeFromRowThree) {
    RecordMetodo r;
    // Colpi sit at position 1 of row 3 of the slot asked for.
    scriviRiga(r, 4, R::RigaColpi, {30});
    int colpi = 0;
    carica(r, 4, &colpi);
    EXPECT_EQ(colpi, 30);
}

TEST(ContaPrevisioniTest, UsedSlotsEndAtTheFirstFreeOne) {
    RecordMetodo r;
    EXPECT_EQ(ContaPrevisioni(r), 0);
    // The draw is position 1 times 100 plus position 2 of row 0: 69,0 is 6900 and 0,57 is 57.
    scriviRiga(r, 1, 0, {69, 0}); // draw 6900
    scriviRiga(r, 2, 0, {0, 57}); // draw 57
    scriviRiga(r, 3, 0, {1, 0});  // draw 100
    // Counting stops at the first slot whose draw is 0. Slot 5, beyond the free slot 4, is not
    // counted; filling all ten slots gives 10.
    EXPECT_EQ(ContaPrevisioni(r), 3);
    EXPECT_EQ(r.estrazione(1), 6900);
    EXPECT_EQ(r.estrazione(2), 57);
    PrevCorrente prev;
    CaricaPrevisione(r, 1, prev);
    EXPECT_EQ(prev.EstrCorrente, 6900) << "a loaded forecast carries its calculation draw";
    CaricaPrevisione(r, 2, prev);
    EXPECT_EQ(prev.EstrCorrente, 57);
    scriviRiga(r, 5, 0, {2, 0}); // beyond a gap: not counted
    EXPECT_EQ(ContaPrevisioni(r), 3);
    for (int k = 1; k <= 10; ++k)
        scriviRiga(r, k, 0, {0, k});
    EXPECT_EQ(ContaPrevisioni(r), 10);
}

TEST_F(FileMetodiTest, MissingMethodReadsEmptyAndLeavesAZeroByteFile) {
    // A missing method is created as a zero-byte file and read as an all-zero record.
    const Esito<RecordMetodo> l = LeggiMetodo(QStringLiteral("Nuovo"));
    ASSERT_TRUE(l.ok()) << l.errore().toStdString();
    EXPECT_EQ(l.valore(), RecordMetodo());
    EXPECT_TRUE(QFileInfo::exists(metodo("Nuovo.dat")));
    EXPECT_EQ(QFileInfo(metodo("Nuovo.dat")).size(), 0);
}

TEST_F(FileMetodiTest, ShortAndLongFiles) {
    // In these 71 bytes, byte 0 is slot 1 row 0 position 1, byte 1 is slot 2's, and byte 70 is
    // slot 1 position 2. Slot 1's draw is therefore 1*100+5 = 105, and the missing rest reads as
    // zero.
    scrivi("Metodi/Corto.dat", QByteArray("\x01\x02", 2) + QByteArray(68, '\0') + QByteArray(1, '\x05'));
    const Esito<RecordMetodo> corto = LeggiMetodo(QStringLiteral("Corto"));
    ASSERT_TRUE(corto.ok());
    EXPECT_EQ(corto.valore().estrazione(1), 105);
    EXPECT_EQ(corto.valore().byte(2, 0, 1), 2);
    EXPECT_EQ(corto.valore().byte(10, 6, 180), 0);
    EXPECT_EQ(leggi("Metodi/Corto.dat").size(), 71) << "reading changes nothing";

    // Only the first 12600 bytes are read. With 3 everywhere, every slot has draw 303 and all ten
    // count.
    scrivi("Metodi/Lungo.dat", QByteArray(12600, '\x03') + QByteArray(50, '\x07'));
    const Esito<RecordMetodo> lungo = LeggiMetodo(QStringLiteral("Lungo"));
    EXPECT_EQ(lungo.valore(), RecordMetodo::daByte(QByteArray(12600, '\x03')));
    EXPECT_EQ(ContaPrevisioni(lungo.valore()), 10);

    // An all-zero file has no used slot.
    scrivi("Metodi/Zero.dat", QByteArray(12600, '\0'));
    EXPECT_EQ(ContaPrevisioni(LeggiMetodo(QStringLiteral("Zero")).valore()), 0);
}

TEST_F(FileMetodiTest, UnreadableMethodIsAFailure) {
    // A folder named like the method's file cannot be read as a method.
    QDir().mkpath(metodo("Cartella.dat"));
    const Esito<RecordMetodo> l = LeggiMetodo(QStringLiteral("Cartella"));
    EXPECT_FALSE(l.ok());
    EXPECT_FALSE(l.errore().isEmpty());
}

TEST_F(FileMetodiTest, OnlyOrdinaryFilesAreReadAsMethods) {
    RecordMetodo r;
    scriviRiga(r, 1, 0, {0, 57});
    scrivi("Metodi/Vero.dat", r.bytes());
    const Tubo tubo(metodo("Tubo.dat"));
    ASSERT_TRUE(tubo.creato());
    QDir().mkpath(metodo("Cartella.dat"));
    ASSERT_TRUE(QFile::link("/dev/null", metodo("Nulla.dat")));
    ASSERT_TRUE(QFile::link(metodo("Vero.dat"), metodo("Collegato.dat")));

    // LeggiMetodo and EsisteMetodo give the same message for each refused entry. The name is
    // trimmed for the path but shown as given.
    const struct {
        const char* nome;
        const char* errore;
    } rifiutati[] = {
        {"Tubo", "Impossibile leggere il metodo Tubo: Metodi/Tubo.dat non è un file ordinario."},
        {" Tubo ", "Impossibile leggere il metodo  Tubo : Metodi/Tubo.dat non è un file ordinario."},
        {"Nulla", "Impossibile leggere il metodo Nulla: Metodi/Nulla.dat non è un file ordinario."},
        {"Cartella", "Impossibile leggere il metodo Cartella: Metodi/Cartella.dat è una cartella, non un file."},
    };
    for (const auto& c : rifiutati) {
        SCOPED_TRACE(c.nome);
        const Esito<RecordMetodo> l = LeggiMetodo(QString::fromUtf8(c.nome));
        EXPECT_FALSE(l.ok());
        EXPECT_EQ(l.errore().toStdString(), c.errore);
        const Esito<bool> esiste = EsisteMetodo(QString::fromUtf8(c.nome));
        EXPECT_FALSE(esiste.ok());
        EXPECT_EQ(esiste.errore().toStdString(), c.errore);
    }
    EXPECT_FALSE(tubo.aperto()) << "the FIFO is never opened, so nothing waits for a writer";

    // A link to an ordinary file is a method like any other; a missing method is no error.
    EXPECT_EQ(LeggiMetodo(QStringLiteral("Collegato")).valore(), r);
    const Esito<bool> collegato = EsisteMetodo(QStringLiteral("Collegato"));
    EXPECT_TRUE(collegato.ok() && collegato.valore());
    const Esito<bool> manca = EsisteMetodo(QStringLiteral("Manca"));
    EXPECT_TRUE(manca.ok()) << "no file is an answer, not a failure";
    EXPECT_FALSE(manca.valore());
    // The listing holds only the file and the link to it, sorted. The FIFO, the folder and the
    // link to /dev/null are left out.
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), (QStringList{"Collegato", "Vero"}));
}

TEST_F(FileMetodiTest, NamesInLatin1AreListedReadAndWrittenByTheirOwnBytes) {
    QDir().mkpath(metodo({}));
    const QByteArray cartella = QFile::encodeName(metodo({}));
    const auto scriviGrezzo = [&](const QByteArray& nome, const QByteArray& dati) {
        // These helpers write and read by raw byte names through open, so files whose names hold
        // Latin-1 bytes can be made and checked.
        const int fd = ::open((cartella + '/' + nome).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, dati.constData(), std::size_t(dati.size())), dati.size());
        ::close(fd);
    };
    const auto leggiGrezzo = [&](const QByteArray& nome) {
        QByteArray dati(12600, '\0');
        const int fd = ::open((cartella + '/' + nome).constData(), O_RDONLY);
        if (fd < 0)
            return QByteArray();
        // An empty array comes back when the file cannot be opened, so a missing file fails the
        // comparison.
        dati.resize(::read(fd, dati.data(), std::size_t(dati.size())));
        ::close(fd);
        return dati;
    };
    RecordMetodo a, b, c;
    scriviRiga(a, 1, 0, {0, 1});
    scriviRiga(b, 1, 0, {0, 2});
    scriviRiga(c, 1, 0, {0, 3});
    // Names written by an old system in Latin-1: "Metodo è", "Perù", and "Città" next to its UTF-8 twin.
    scriviGrezzo("Metodo \xe8.dat", a.bytes());
    scriviGrezzo("Per\xf9.dat", b.bytes());
    scriviGrezzo("Citt\xe0.dat", a.bytes());
    scrivi(QStringLiteral("Metodi/Città.dat"), c.bytes());

    // Città.dat exists in both encodings but is listed once. Reading it takes the UTF-8 file,
    // which holds c.
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), (QStringList{"Città", "Metodo è", "Perù"})) << "the twin is listed once";
    EXPECT_EQ(LeggiMetodo(QStringLiteral("Metodo è")).valore(), a);
    EXPECT_EQ(LeggiMetodo(QStringLiteral("Città")).valore(), c) << "the UTF-8 name comes first";
    EXPECT_TRUE(EsisteMetodo(QStringLiteral("Perù")).valore());

    // Writing Perù goes to its existing Latin-1 file, and no UTF-8 file of that name is made.
    ASSERT_TRUE(ScriviMetodo(QStringLiteral("Perù"), c).ok());
    EXPECT_EQ(leggiGrezzo("Per\xf9.dat"), c.bytes()) << "the method keeps its file and its name";
    EXPECT_FALSE(QFileInfo::exists(metodo("Perù.dat")));
    EXPECT_FALSE(QFileInfo::exists(metodo("Metodo è.dat")));
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), (QStringList{"Città", "Metodo è", "Perù"}));
}

// On a first start the messages name what could not be made by its name in the program folder.
TEST_F(FileMetodiTest, WhatCannotBeCreatedAtTheFirstStartIsNamedWithItsReason) {
    // A plain file named Metodi stands where the folder should be.
    scrivi("Metodi", "un file");
    Esito<void> r = CreaMetodiIniziali();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), QStringLiteral("Impossibile creare la cartella Metodi: al suo posto c'è un file."));

    // A link to nothing where the folder should be.
    ASSERT_TRUE(QFile::remove(percorso("Metodi")));
    ASSERT_EQ(::symlink(QFile::encodeName(percorso("Altrove")).constData(),
                        QFile::encodeName(percorso("Metodi")).constData()),
              0);
    r = CreaMetodiIniziali();
    EXPECT_EQ(r.errore(), QStringLiteral("Impossibile creare la cartella Metodi: il collegamento simbolico rimanda a "
                                         "una cartella che non esiste."));
    ASSERT_TRUE(QFile::remove(percorso("Metodi")));
    scrivi("Metodi", "un file");

    // A file where the program folder should be.
    Globals::setCartellaProgramma(percorso("Metodi/Varnello"));
    r = CreaMetodiIniziali();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errore(), QStringLiteral("Impossibile creare la cartella del programma: al posto della cartella Metodi "
                                         "c'è un file."));
    Globals::setCartellaProgramma(m_dir.path());
    QFile::remove(percorso("Metodi"));

    // A program folder the user may not write to.
    ASSERT_TRUE(SenzaPrivilegi::affida(m_dir.path(), 0500));
    // The check runs inside SenzaPrivilegi::esegui and reports 0 when the message matched. Mode
    // 0700 is restored afterwards so the folder can be written again.
    const int fine = SenzaPrivilegi::esegui([] {
        const Esito<void> r = CreaMetodiIniziali();
        return r.errore() == QStringLiteral("Impossibile creare la cartella Metodi: permesso negato.") ? 0 : 1;
    });
    EXPECT_EQ(fine, 0);
    ASSERT_TRUE(SenzaPrivilegi::affida(m_dir.path(), 0700));

    // A method file that cannot be made: the last step, in a Metodi folder that may not be written to.
    QDir().mkpath(metodo({}));
    // Only the method file itself is left to make here, in a Metodi folder with mode 0500.
    ASSERT_TRUE(SenzaPrivilegi::affida(metodo({}), 0500));
    const int nuovo = SenzaPrivilegi::esegui([] {
        const Esito<RecordMetodo> l = LeggiMetodo(QStringLiteral("Nuovo"));
        return l.errore() == QStringLiteral("Impossibile creare il file del metodo Nuovo: permesso negato") ? 0 : 1;
    });
    EXPECT_EQ(nuovo, 0);
}

TEST_F(FileMetodiTest, NamesAreTrimmedOfBlanksForTheFileOnly) {
    RecordMetodo r;
    scriviRiga(r, 1, 0, {0, 57});
    QDir().mkpath(metodo({}));
    // The blanks around the name are dropped only for the file name. " Metodo 1 " writes Metodo
    // 1.dat, and "  Metodo 1" reads it. A single-name listing returns the name exactly as given.
    ASSERT_TRUE(ScriviMetodo(QStringLiteral(" Metodo 1 "), r).ok());
    EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), r.bytes());
    EXPECT_EQ(LeggiMetodo(QStringLiteral("  Metodo 1")).valore(), r);
    EXPECT_EQ(ElencaMetodi(false, QStringLiteral(" Metodo 1 ")).valore(), QStringList{QStringLiteral(" Metodo 1 ")});
}

// A name that is blank, "." or "..", or leads out of the folder, names no method wherever it comes from: it is
// refused with its message before any file is looked at, and files whose names would give one are not listed.
TEST_F(FileMetodiTest, InvalidNamesAreRefusedEverywhereAndNeverListed) {
    QDir().mkpath(metodo({}));
    const struct {
        QString nome;
        const char* errore;
    } casi[] = {
        {QString(), "Il nome del metodo è vuoto."},
        {QStringLiteral("   "), "Il nome del metodo è vuoto."},
        {QStringLiteral("."), "Il nome del metodo \".\" non è valido."},
        {QStringLiteral(".."), "Il nome del metodo \"..\" non è valido."},
        {QStringLiteral(" .. "), "Il nome del metodo \" .. \" non è valido."},
        {QStringLiteral("../fuori"), "Il nome del metodo \"../fuori\" non è valido."},
        {QStringLiteral("a/b"), "Il nome del metodo \"a/b\" non è valido."},
    };
    // Every entry point gives the same message for the name, and FileMetodo gives no path.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        EXPECT_EQ(ControllaNomeMetodo(c.nome).errore().toStdString(), c.errore);
        EXPECT_EQ(LeggiMetodo(c.nome).errore().toStdString(), c.errore);
        EXPECT_EQ(ScriviMetodo(c.nome, RecordMetodo()).errore().toStdString(), c.errore);
        EXPECT_EQ(EsisteMetodo(c.nome).errore().toStdString(), c.errore);
        EXPECT_EQ(ElencaMetodi(false, c.nome).errore().toStdString(), c.errore);
        EXPECT_TRUE(FileMetodo(c.nome).isEmpty());
    }
    EXPECT_EQ(QDir(metodo({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "nothing was created";
    EXPECT_FALSE(QFileInfo::exists(percorso("fuori.dat")));

    // Names that only look odd are methods like any other.
    for (const char* nome : {"...", ".a", "a.", " . x"})
        EXPECT_TRUE(ControllaNomeMetodo(QString::fromLatin1(nome)).ok()) << nome;

    // Files left by older versions under such names.
    for (const char* f : {".dat", "..dat", "...dat", "   .dat", "Metodo 1.dat", "....dat"})
        scrivi(QStringLiteral("Metodi/") + QString::fromLatin1(f), {});
    // The listing drops ".dat" and then refuses invalid names. ".dat" and "   .dat" give blank
    // names, while "..dat" and "...dat" give "." and "..". Only "..." and "Metodo 1" remain.
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), (QStringList{"...", "Metodo 1"}));
}

// Only a folder Metodi that is not there means no methods; one that cannot be read is a failure that names it.
TEST_F(FileMetodiTest, AMethodFolderThatCannotBeReadIsAFailureNamingIt) {
    // With no Metodi folder at all, the listing is an empty success.
    const Esito<QStringList> mancante = ElencaMetodi(true, {});
    ASSERT_TRUE(mancante.ok()) << mancante.errore().toStdString();
    EXPECT_TRUE(mancante.valore().isEmpty());

    scrivi("Metodi/Metodo 1.dat", {});
    ASSERT_TRUE(SenzaPrivilegi::affida(m_dir.path(), 0700));
    // Mode 0300 lets the folder be entered and written but not listed. The checks run without
    // privileges so that the mode applies.
    ASSERT_TRUE(SenzaPrivilegi::affida(metodo({}), 0300)); // may be entered and written, not listed
    ASSERT_TRUE(SenzaPrivilegi::affida(metodo("Metodo 1.dat"), 0600));
    const int illeggibile = SenzaPrivilegi::esegui([] {
        const Esito<QStringList> l = ElencaMetodi(true, {});
        const bool detto =
            !l.ok() && l.errore() == QStringLiteral("Impossibile leggere la cartella Metodi: permesso negato");
        // A method named by the user is still read: the folder may be entered.
        return detto && LeggiMetodo(QStringLiteral("Metodo 1")).ok() ? 0 : 1;
    });
    EXPECT_EQ(illeggibile, 0);
    ASSERT_TRUE(SenzaPrivilegi::affida(metodo({}), 0700));

    // A file in the folder's place, and a link to nothing.
    QDir(metodo({})).removeRecursively();
    scrivi("Metodi", "un file");
    Esito<QStringList> l = ElencaMetodi(true, {});
    ASSERT_FALSE(l.ok());
    // A file in the folder's place gives ENOTDIR's reason; a link to a missing folder gives
    // ENOENT's reason.
    EXPECT_EQ(l.errore(), QStringLiteral("Impossibile leggere la cartella Metodi: ") + motivoErrno(ENOTDIR));
    ASSERT_TRUE(QFile::remove(percorso("Metodi")));
    ASSERT_EQ(::symlink(QFile::encodeName(percorso("Altrove")).constData(),
                        QFile::encodeName(percorso("Metodi")).constData()),
              0);
    l = ElencaMetodi(true, {});
    ASSERT_FALSE(l.ok());
    EXPECT_EQ(l.errore(), QStringLiteral("Impossibile leggere la cartella Metodi: ") + motivoErrno(ENOENT));
}

// A link that loops or leads nowhere is no method of the list: no ordinary file stands there. Named all the same,
// reading it, looking for it and writing it agree: such a link is a method that cannot be read, never an empty one,
// and nothing is made through it.
TEST_F(FileMetodiTest, ALinkThatCannotBeFollowedIsNotListedAndReadingItSaysWhy) {
    scrivi("Metodi/Vero.dat", {});
    const auto collega = [&](const char* a, const char* da) {
        return ::symlink(QFile::encodeName(metodo(a)).constData(), QFile::encodeName(metodo(da)).constData()) == 0;
    };
    // Anello.dat links to itself, and Vuoto.dat links to the missing Nessuno.dat.
    ASSERT_TRUE(collega("Anello.dat", "Anello.dat"));
    ASSERT_TRUE(collega("Nessuno.dat", "Vuoto.dat"));
    // The name x of x.dat.dat is read from x.dat: when that is such a link, x is no method either.
    scrivi("Metodi/Vuoto.dat.dat", {});
    scrivi("Metodi/Nuovo.dat.dat", {});
    // Vuoto.dat.dat gives Vuoto, whose file is the broken link, so it is not listed. Nuovo.dat.dat
    // gives Nuovo, which is listed although no Nuovo.dat exists. Anello is not listed either.
    EXPECT_EQ(ElencaMetodi(true, {}).valore(), (QStringList{"Nuovo", "Vero"}));
    const struct {
        const char* nome;
        QString motivo;
    } casi[] = {
        {"Anello", motivoErrno(ELOOP)},
        {"Vuoto", QStringLiteral("il collegamento simbolico rimanda a un file che non esiste")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.nome);
        // Reading and looking up give the same message, and writing gives the same reason. The
        // link is still a link afterwards.
        const QString leggere = QStringLiteral("Impossibile leggere il metodo %1: %2").arg(nome, c.motivo);
        EXPECT_EQ(LeggiMetodo(nome).errore(), leggere);
        EXPECT_EQ(EsisteMetodo(nome).errore(), leggere);
        EXPECT_FALSE(EsisteMetodo(nome).ok());
        EXPECT_EQ(ScriviMetodo(nome, RecordMetodo()).errore(),
                  QStringLiteral("Impossibile scrivere il metodo %1: %2").arg(nome, c.motivo));
        EXPECT_TRUE(QFileInfo(metodo(nome + QStringLiteral(".dat"))).isSymLink());
    }
    EXPECT_FALSE(QFileInfo::exists(metodo("Nessuno.dat"))) << "nothing is made where the link leads";
}

// A write that read the file first replaces it only while it still holds what was read.
TEST_F(FileMetodiTest, AWriteIsCalledOffWhenTheMethodChangedAfterItWasRead) {
    RecordMetodo letto, altro, nuovo;
    scriviRiga(letto, 1, 0, {3, 0});
    scriviRiga(altro, 1, 0, {2, 98});
    scriviRiga(nuovo, 1, 0, {0, 7});
    scrivi("Metodi/Metodo 1.dat", letto.bytes());
    // MetodoCambiato compares the file with the record passed in; equal bytes mean no change.
    EXPECT_FALSE(MetodoCambiato(QStringLiteral("Metodo 1"), letto));
    // Passing &letto makes the write conditional on the file still holding letto. It does here, so
    // altro is written, and letto no longer matches the file.
    ASSERT_TRUE(ScriviMetodo(QStringLiteral("Metodo 1"), altro, &letto).ok());
    EXPECT_TRUE(MetodoCambiato(QStringLiteral("Metodo 1"), letto));

    // The next conditional write finds altro where letto was expected and is refused, so altro
    // stays.
    EXPECT_EQ(
        ScriviMetodo(QStringLiteral("Metodo 1"), nuovo, &letto).errore(),
        QStringLiteral("Impossibile scrivere il metodo Metodo 1: un altro programma lo ha cambiato nel frattempo"));
    EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), altro.bytes());
    EXPECT_EQ(QDir(metodo({})).entryList(QDir::Files | QDir::Hidden), QStringList{"Metodo 1.dat"})
        << "no temporary file is left";

    // A file gone, or a folder or a link that leads nowhere or loops in its place, is a change too; a file that
    // cannot be read is not known to be one.
    ASSERT_TRUE(QFile::remove(metodo("Metodo 1.dat")));
    EXPECT_TRUE(MetodoCambiato(QStringLiteral("Metodo 1"), letto));
    EXPECT_FALSE(ScriviMetodo(QStringLiteral("Metodo 1"), nuovo, &letto).ok());
    EXPECT_FALSE(QFileInfo::exists(metodo("Metodo 1.dat")));
    QDir().mkpath(metodo("Metodo 1.dat"));
    EXPECT_TRUE(MetodoCambiato(QStringLiteral("Metodo 1"), letto));
    ASSERT_EQ(::symlink("Anello.dat", QFile::encodeName(metodo("Anello.dat")).constData()), 0);
    EXPECT_TRUE(MetodoCambiato(QStringLiteral("Anello"), letto));
    ASSERT_EQ(::symlink("Nessuno.dat", QFile::encodeName(metodo("Rotto.dat")).constData()), 0);
    EXPECT_TRUE(MetodoCambiato(QStringLiteral("Rotto"), letto));
    // The link leads to a file that exists but cannot be read. Such a file is not reported as
    // changed.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), metodo("Memoria.dat")));
    EXPECT_FALSE(MetodoCambiato(QStringLiteral("Memoria"), letto));
}

// Another program changes the method while the write is under way: after the new content is complete and before it
// takes the old file's place. The last look at the file, just before the replacement, finds the change: nothing is
// written, the other program's content stays, and no temporary file is left.
TEST_F(FileMetodiTest, AChangeMadeWhileTheWriteIsUnderWayIsNotWrittenOver) {
    RecordMetodo letto, altro, nuovo;
    scriviRiga(letto, 1, 0, {3, 0});
    scriviRiga(altro, 1, 0, {2, 98});
    scriviRiga(nuovo, 1, 0, {0, 7});
    QByteArray unByte = letto.bytes();
    // unByte differs from letto only in the last byte, 12599, so the final check must compare the
    // whole file.
    unByte[12599] = 1;
    const QString file = metodo("Metodo 1.dat");
    const QByteArray disco = QFile::encodeName(file);
    const struct {
        const char* caso;
        std::function<void()> cambia;
        std::function<void()> verifica;
    } casi[] = {
        {"rewritten", [&] { scrivi("Metodi/Metodo 1.dat", altro.bytes()); },
         [&] { EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), altro.bytes()); }},
        {"one byte changed", [&] { scrivi("Metodi/Metodo 1.dat", unByte); },
         [&] { EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), unByte); }},
        {"removed", [&] { ASSERT_EQ(::unlink(disco.constData()), 0); }, [&] { EXPECT_FALSE(QFileInfo::exists(file)); }},
        {"a link to nothing in its place",
         [&] {
             ASSERT_EQ(::unlink(disco.constData()), 0);
             ASSERT_EQ(::symlink("Nessuno.dat", disco.constData()), 0);
         },
         [&] {
             EXPECT_TRUE(QFileInfo(file).isSymLink());
             EXPECT_FALSE(QFileInfo::exists(metodo("Nessuno.dat")));
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ::unlink(disco.constData());
        // Each case starts from a fresh file, since the case before may have left a link or
        // nothing at all.
        scrivi("Metodi/Metodo 1.dat", letto.bytes());
        int volte = 0;
        // The hook runs once, with the file's path, after the new content is ready and before the
        // final comparison. The case's change is made at exactly that moment.
        ScritturaSeam::primaDelControllo([&](const QString& path) {
            ++volte;
            EXPECT_EQ(path, file);
            EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), letto.bytes()) << "the write has not touched the file yet";
            c.cambia();
        });
        const Esito<void> scritto = ScriviMetodo(QStringLiteral("Metodo 1"), nuovo, &letto);
        // Clearing the hook keeps it out of later writes.
        ScritturaSeam::primaDelControllo({});
        EXPECT_EQ(volte, 1);
        EXPECT_EQ(scritto.errore(), QStringLiteral("Impossibile scrivere il metodo Metodo 1: un altro programma lo ha "
                                                   "cambiato nel frattempo"));
        c.verifica();
        // Temporary files are named after the method file plus a dot, and none may remain.
        EXPECT_TRUE(
            QDir(metodo({})).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Metodo 1.dat.")).isEmpty())
            << "no temporary file is left";
    }

    // A change made and undone within the write is no change.
    ::unlink(disco.constData());
    scrivi("Metodi/Metodo 1.dat", letto.bytes());
    // The file is changed and then put back before the check, which compares content, so the write
    // goes through.
    ScritturaSeam::primaDelControllo([&](const QString&) {
        scrivi("Metodi/Metodo 1.dat", altro.bytes());
        scrivi("Metodi/Metodo 1.dat", letto.bytes());
    });
    const Esito<void> scritto = ScriviMetodo(QStringLiteral("Metodo 1"), nuovo, &letto);
    ScritturaSeam::primaDelControllo({});
    EXPECT_TRUE(scritto.ok()) << scritto.errore().toStdString();
    EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), nuovo.bytes());
}

TEST_F(FileMetodiTest, ListingOfAllMethods) {
    // With true the name argument is not used, and a missing Metodi folder lists nothing.
    EXPECT_TRUE(ElencaMetodi(true, QStringLiteral("ignored")).valore().isEmpty()) << "no Metodi folder";
    for (const char* f :
         {"b.dat", "a.dat", "x.dat.dat", "LEGGIMI", "c.DAT", "Z.dat", "ä.dat", "Metodo 2.dat", "Metodo 1.dat"})
        scrivi(QStringLiteral("Metodi/") + QString::fromUtf8(f), {});
    QDir().mkpath(metodo("sotto.dat.d"));
    // Only files ending in lowercase .dat are listed, with capitals before lowercase and ä last.
    // x.dat.dat gives x, while c.DAT, LEGGIMI and the folder sotto.dat.d are left out.
    EXPECT_EQ(ElencaMetodi(true, QStringLiteral("ignored")).valore(),
              (QStringList{"Metodo 1", "Metodo 2", "Z", "a", "b", "x", QString::fromUtf8("ä")}));
}

TEST(CodificaPrevisioneTest, EncodesEveryRowAndLoadsBack) {
    PrevisioneDaSalvare p;
    p.estrazione = 6877;
    p.giorno = 3, p.mese = 1, p.anno = 2000;
    p.telefono = {899, 50, 60, 66};
    p.ruote = {1, 2, 12};
    p.colpi = 10;
    p.ambate = {21, 36};
    p.ambiSecchi = {{15, 50}, {25, 12}};
    p.sortiSuperiori = {{15, 50, 66, 71}, {25, 12, 10}};
    RecordMetodo r;
    scriviRiga(r, 2, R::RigaAmbate, {1, 2, 3, 4}); // an old forecast in the slot is cleared first
    ASSERT_TRUE(CodificaPrevisione(r, 2, p).ok());

    const auto riga = [&](int j, int n) {
        std::vector<int> v;
        for (int pos = 1; pos <= n; ++pos)
            v.push_back(r.byte(2, j, pos));
        return v;
    };
    // Draw 6877 becomes 68 and 77. The telephone's 899 becomes 89 and 9, followed by one byte per
    // later group.
    EXPECT_EQ(riga(0, 7), (std::vector<int>{68, 77, 89, 9, 50, 60, 66}));
    // Row 1 holds the day, the month, the century and the year within the century: 3, 1, 20, 0 for
    // 3/1/2000.
    EXPECT_EQ(riga(1, 4), (std::vector<int>{3, 1, 20, 0}));
    // Wheels are stored as given, 12 included, and closed with a 0. The ambi and sorti groups each
    // end with 99, and each row ends with 0.
    EXPECT_EQ(riga(2, 4), (std::vector<int>{1, 2, 12, 0}));
    EXPECT_EQ(riga(3, 2), (std::vector<int>{10, 0}));
    // Positions 3 and 4 are 0, so the slot's old ambate 3 and 4 were cleared.
    EXPECT_EQ(riga(4, 4), (std::vector<int>{21, 36, 0, 0}));
    EXPECT_EQ(riga(5, 7), (std::vector<int>{15, 50, 99, 25, 12, 99, 0}));
    EXPECT_EQ(riga(6, 10), (std::vector<int>{15, 50, 66, 71, 99, 25, 12, 10, 99, 0}));

    int colpi = 0;
    const PrevCorrente l = carica(r, 2, &colpi);
    EXPECT_EQ(l.Telefono, QStringLiteral("899.50.60.66"));
    // Loading turns the stored 12 into Tutte.
    EXPECT_EQ(l.colRuote, (std::vector<int>{1, 2}));
    EXPECT_TRUE(l.Tutte);
    EXPECT_EQ(colpi, 10);
    EXPECT_EQ(l.colAmbate, (std::vector<int>{21, 36}));
    EXPECT_EQ(l.colAmbiSecchi, (std::vector<AmboSecco>{{15, 50}, {25, 12}}));
    EXPECT_EQ(l.colSortiSup, (std::vector<std::vector<int>>{{15, 50, 66, 71}, {25, 12, 10}}));
}

TEST(CodificaPrevisioneTest, DrawsAndCenturies) {
    const struct {
        int estrazione, anno;
        std::vector<int> attesi; // row 0 positions 1, 2 then row 1 positions 3, 4
    } casi[] = {{57, 1871, {0, 57, 18, 71}}, {6900, 1950, {69, 0, 19, 50}}, {15000, 2099, {150, 0, 20, 99}}};
    for (const auto& c : casi) {
        PrevisioneDaSalvare p;
        p.estrazione = c.estrazione;
        p.giorno = 1, p.mese = 2, p.anno = c.anno;
        p.ruote = {1};
        p.ambate = {5};
        RecordMetodo r;
        ASSERT_TRUE(CodificaPrevisione(r, 1, p).ok());
        EXPECT_EQ((std::vector<int>{r.byte(1, 0, 1), r.byte(1, 0, 2), r.byte(1, 1, 3), r.byte(1, 1, 4)}), c.attesi);
        EXPECT_EQ(r.estrazione(1), c.estrazione);
    }
}

TEST(CodificaPrevisioneTest, EmptyPartsAndFullRows) {
    PrevisioneDaSalvare p;
    p.estrazione = 10;
    p.ruote = {1};
    p.ambiSecchi = {{15, 50}, {}}; // the text 15-50; with its trailing ";"
    RecordMetodo r;
    ASSERT_TRUE(CodificaPrevisione(r, 1, p).ok());
    // The empty group still writes its 99.
    EXPECT_EQ((std::vector<int>{r.byte(1, 5, 1), r.byte(1, 5, 2), r.byte(1, 5, 3), r.byte(1, 5, 4)}),
              (std::vector<int>{15, 50, 99, 99}));

    // 60 pairs take exactly 180 bytes and fill the row with no closing 0; one more number is refused.
    p.ambiSecchi = QList<QList<int>>(60, {1, 2});
    ASSERT_TRUE(CodificaPrevisione(r, 1, p).ok());
    // 60 pairs of two numbers plus a 99 take 60*3 = 180 positions, and the next slot's row 5 stays
    // 0.
    EXPECT_EQ(r.byte(1, 5, 180), 99);
    EXPECT_EQ(r.byte(2, 5, 1), 0);
    p.ambiSecchi.last() << 3;
    // A copy of the record, to compare with after the refused encoding.
    const RecordMetodo prima = r;
    EXPECT_FALSE(CodificaPrevisione(r, 1, p).ok());
    EXPECT_EQ(r, prima) << "a refused forecast leaves the record as it was";
}

TEST(CodificaPrevisioneTest, ValuesThatDoNotFitAreRefused) {
    const auto prova = [](auto cambia) {
        PrevisioneDaSalvare p;
        p.estrazione = 10;
        p.ruote = {1};
        p.ambate = {5};
        cambia(p);
        RecordMetodo r;
        return CodificaPrevisione(r, 1, p).ok();
    };
    // Any value up to 255 fits a byte, 91 included; 256 and 300 are refused.
    EXPECT_TRUE(prova([](PrevisioneDaSalvare& p) { p.ambate = {255, 91}; }));
    EXPECT_FALSE(prova([](PrevisioneDaSalvare& p) { p.ambate = {256}; }));
    EXPECT_FALSE(prova([](PrevisioneDaSalvare& p) { p.sortiSuperiori = {{1, 300}}; }));
    // The first telephone group must split into tens of at most 255. 2559 gives 255 and 9, while
    // 2560 would need 256.
    EXPECT_TRUE(prova([](PrevisioneDaSalvare& p) { p.telefono = {2559, 255}; }));
    EXPECT_FALSE(prova([](PrevisioneDaSalvare& p) { p.telefono = {2560}; }));
    EXPECT_FALSE(prova([](PrevisioneDaSalvare& p) { p.telefono = {899, 256}; }));
    // 181 wheels need more than the 180 positions in the row.
    EXPECT_FALSE(prova([](PrevisioneDaSalvare& p) { p.ruote = QList<int>(181, 1); }));
    // Draw 0 is refused; ContaPrevisioni ends its count at the first slot whose draw is 0.
    EXPECT_FALSE(prova([](PrevisioneDaSalvare& p) { p.estrazione = 0; }));
}
