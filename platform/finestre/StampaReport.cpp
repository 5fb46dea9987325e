// Printing a report on the default printer, or on a PDF file for the tests.
#include "platform/finestre/StampaReport.h"

#include "platform/finestre/MessageBox.h"
#include "platform/finestre/VisoreReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
QString& pdfDiProva() {
    static QString percorso;
    return percorso;
}

const QString TitoloStampa = QStringLiteral("Zelvaro");
const QString TitoloAvviso = QStringLiteral("Attenzione");
} // namespace

void StampaSeam::suPdf(const QString& percorso) {
    pdfDiProva() = percorso;
}
QString StampaSeam::pdf() {
    return pdfDiProva();
}

EsitoStampa stampaReport(const VisoreReport& visore, const QString& domanda, QWidget* parent) {
    if (MsgBox(domanda, vb::vbYesNo, TitoloStampa, parent) != vb::vbYes)
        return EsitoStampa::NonRichiesta;

    QPrinter printer(QPrinter::HighResolution);
    QString destinazione;
    if (!pdfDiProva().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfDiProva());
        destinazione = pdfDiProva();
    } else {
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull()) {
            MsgBox(QStringLiteral("Nessuna stampante predefinita: impossibile stampare.\n"
                                  "Imposta una stampante predefinita nel sistema e riprova."),
                   vb::vbExclamation, TitoloAvviso, parent);
            return EsitoStampa::NessunaStampante;
        }
        printer.setPrinterName(predefinita.printerName());
        destinazione = predefinita.printerName();
    }
    // The job carries the report's name, so that it can be told apart in the printer's queue; a viewer with no file
    // gives the program's name.
    const QString nome = QFileInfo(visore.file()).completeBaseName();
    printer.setDocName(nome.isEmpty() ? QCoreApplication::applicationName() : nome);

    if (!visore.stampaTutto(printer)) {
        MsgBox(QStringLiteral("La stampa su \"%1\" non è riuscita.").arg(destinazione), vb::vbExclamation, TitoloAvviso,
               parent);
        return EsitoStampa::Fallita;
    }
    return EsitoStampa::Stampata;
}
