// Printing on a machine without a default printer: a warning, and the program goes on.
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "tests/support/CartellaTemporanea.h"

#include <QPrinterInfo>

namespace {
// Before anything asks for printers, point the print system at a server that does not exist: this process then
// sees no printers at all, whatever the machine has, and the machine's printers stay as they are.
const bool senzaServer = qputenv("CUPS_SERVER", "/nonexistent/varnello-test/cups.sock");
} // namespace

class StampaSenzaStampanteTest : public CartellaTemporanea {};

TEST_F(StampaSenzaStampanteTest, WarnsAndGoesOn) {
    ASSERT_TRUE(senzaServer);
    ASSERT_TRUE(QPrinterInfo::defaultPrinterName().isEmpty());
    StampaSeam::suPdf(QString());
    scrivi("Stat.txt", "Metodo 1\r\nGiocabili 4\r\n");
    VisoreReport visore;
    visore.LoadFile(percorso("Stat.txt"));

    DialogSeam::rispondi(vb::vbYes);
    EXPECT_EQ(stampaReport(visore, QStringLiteral("Stampo la statistica?")), EsitoStampa::NessunaStampante);
    const auto mostrati = DialogSeam::mostrati();
    ASSERT_EQ(mostrati.size(), 2);
    EXPECT_EQ(mostrati[0].titolo, QStringLiteral("Zelvaro"));
    EXPECT_TRUE(mostrati[1].prompt.startsWith(QStringLiteral("Nessuna stampante predefinita")));
    EXPECT_EQ(mostrati[1].stile, vb::vbExclamation);

    // Nothing was lost and a second try behaves the same.
    EXPECT_EQ(visore.toPlainText(), QStringLiteral("Metodo 1\nGiocabili 4\n"));
    DialogSeam::rispondi(vb::vbYes);
    EXPECT_EQ(stampaReport(visore, QStringLiteral("Stampo la statistica?")), EsitoStampa::NessunaStampante);
}
