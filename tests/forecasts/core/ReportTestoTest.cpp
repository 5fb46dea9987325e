// The text report writer: why a report could not be made or written, in Italian.
#include "forecasts/core/ReportTesto.h"
#include "platform/core/ErroriFile.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/LimiteFile.h"

#include <cerrno>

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
