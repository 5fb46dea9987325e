// The text report writer: why a report could not be made or written, in Italian, and a report that takes its
// file's place only whole.
#include "forecasts/core/ReportTesto.h"
#include "platform/core/ErroriFile.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/LimiteFile.h"

#include <QFileInfo>
#include <cerrno>
#include <functional>

using ReportTestoTest = CartellaTemporanea;

TEST_F(ReportTestoTest, AReportThatCannotBeMadeOrWrittenSaysWhy) {
    QDir().mkpath(percorso("Esiti.txt"));
    ReportTesto cartella(percorso("Esiti.txt"));
    EXPECT_FALSE(cartella.ok());
    EXPECT_EQ(cartella.errore(), motivoErrno(EISDIR));

    // The lines fill the write buffer, whose flush stops partway at the limit: the reason must still come.
    bool scritto = true;
    {
        const LimiteFile limite(4096);
        ASSERT_TRUE(limite.attivo());
        ReportTesto lungo(percorso("Stat.txt"));
        for (int i = 0; i < 2000 && scritto; ++i)
            scritto = lungo.riga(QStringLiteral("Riga numero %1 del riepilogo").arg(i));
        scritto = lungo.chiudi() && scritto;
        EXPECT_EQ(lungo.errore(), motivoErrno(EFBIG));
    }
    EXPECT_FALSE(scritto);
}

// A report made beside its file takes the file's place whole, when it is closed, and only then: abandoned, dropped
// or failed, it leaves the file as it was and nothing beside it.
TEST_F(ReportTestoTest, AReportMadeBesideItsFileTakesItsPlaceOnlyWhole) {
    const struct {
        const char* caso;
        std::function<bool(ReportTesto&)> fine; // what ends the report; false when it is not closed on purpose
        QByteArray atteso;
    } casi[] = {
        {"chiuso", [](ReportTesto& r) { return r.chiudi(); }, "nuova\r\nriga\r\n"},
        {"abbandonato",
         [](ReportTesto& r) {
             r.abbandona();
             return false;
         },
         "vecchio"},
        {"distrutto", [](ReportTesto&) { return false; }, "vecchio"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        scrivi("Vincenti.txt", "vecchio");
        bool chiuso = false;
        {
            ReportTesto r(percorso("Vincenti.txt"), ReportTesto::Consegna::AllaFine);
            ASSERT_TRUE(r.ok());
            EXPECT_TRUE(r.righe({"nuova", "riga"}));
            EXPECT_TRUE(r.scarica());
            EXPECT_EQ(leggi("Vincenti.txt"), "vecchio") << "the old report stays while the new one is written";
            chiuso = c.fine(r);
        }
        EXPECT_EQ(chiuso, c.atteso != "vecchio");
        EXPECT_EQ(leggi("Vincenti.txt"), c.atteso);
        EXPECT_EQ(QDir(percorso(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Vincenti.txt"});
    }

    // A write that fails: the report says why and the old one stays.
    {
        const LimiteFile limite(4096);
        ASSERT_TRUE(limite.attivo());
        ReportTesto lungo(percorso("Vincenti.txt"), ReportTesto::Consegna::AllaFine);
        for (int i = 0; i < 2000 && lungo.ok(); ++i)
            lungo.riga(QStringLiteral("Riga numero %1 del riepilogo").arg(i));
        EXPECT_FALSE(lungo.chiudi());
        EXPECT_EQ(lungo.errore(), motivoErrno(EFBIG));
    }
    EXPECT_EQ(leggi("Vincenti.txt"), "vecchio");

    // A folder in its place cannot be replaced.
    QDir().mkpath(percorso("PrevGioco.txt"));
    ReportTesto cartella(percorso("PrevGioco.txt"), ReportTesto::Consegna::AllaFine);
    EXPECT_FALSE(cartella.ok());
    EXPECT_EQ(cartella.errore(), motivoErrno(EISDIR));

    // A link in its place is replaced, as the report made at once replaces it; what it leads to is never written.
    scrivi("altrove.txt", "di un altro");
    ASSERT_TRUE(QFile::link(percorso("altrove.txt"), percorso("Esiti.txt")));
    {
        ReportTesto r(percorso("Esiti.txt"), ReportTesto::Consegna::AllaFine);
        r.riga(QStringLiteral("nuovo"));
        EXPECT_TRUE(r.chiudi());
    }
    EXPECT_FALSE(QFileInfo(percorso("Esiti.txt")).isSymLink());
    EXPECT_EQ(leggi("Esiti.txt"), "nuovo\r\n");
    EXPECT_EQ(leggi("altrove.txt"), "di un altro");
}
