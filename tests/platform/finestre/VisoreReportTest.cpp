// Report viewer: a report file shown whole as plain text, replacing what was there.
#include "platform/finestre/VisoreReport.h"
#include "tests/support/CartellaTemporanea.h"

#include <QTest>

class VisoreReportTest : public CartellaTemporanea {};

TEST_F(VisoreReportTest, LoadsUtf8ReportsWholeAndReplacesTheOldContent) {
    const struct {
        const char* caso;
        QByteArray contenuto;
        QString atteso;
    } casi[] = {
        {"CRLF lines and accents", "Estrazione n\xc2\xb0 6900 del 12/03/2005\r\n  Ambata 12 su Ba\r\n Negativo\r\n",
         QStringLiteral("Estrazione n° 6900 del 12/03/2005\n  Ambata 12 su Ba\n Negativo\n")},
        {"no final line end", "In gioco", QStringLiteral("In gioco")},
        {"empty file", "", QString()},
    };
    VisoreReport visore;
    for (const auto& c : casi) {
        // Each case first fills the viewer with leftover text, so an equal result also shows the
        // load replaced the text rather than adding to it. CRLF line ends turn into LF, the UTF-8
        // degree sign is decoded and a missing final line end is not added.
        visore.setPlainText(QStringLiteral("resto di una verifica precedente"));
        scrivi("Esiti.txt", c.contenuto);
        visore.LoadFile(percorso("Esiti.txt"));
        EXPECT_EQ(visore.toPlainText(), c.atteso) << c.caso;
        EXPECT_EQ(visore.file(), percorso("Esiti.txt"));
    }
}

TEST_F(VisoreReportTest, MissingFileEmptiesTheViewer) {
    VisoreReport visore;
    scrivi("Esiti.txt", "Previsione n. 1\r\n");
    visore.LoadFile(percorso("Esiti.txt"));
    ASSERT_FALSE(visore.toPlainText().isEmpty());
    // Loading a file that does not exist leaves the viewer empty rather than showing the earlier
    // report.
    visore.LoadFile(percorso("NonCe.txt"));
    EXPECT_TRUE(visore.toPlainText().isEmpty());
}

TEST_F(VisoreReportTest, IsReadOnly) {
    VisoreReport visore;
    scrivi("Esiti.txt", "Previsione n. 1\r\n");
    visore.LoadFile(percorso("Esiti.txt"));
    // Shown and focused so that the typed keys reach the viewer the way a person's would.
    visore.show();
    visore.setFocus();
    QTest::keyClicks(&visore, "xyz");
    EXPECT_EQ(visore.toPlainText(), QStringLiteral("Previsione n. 1\n"));
}
