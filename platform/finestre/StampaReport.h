// Printing a report: the question, then the viewer's whole content on the default printer.
#pragma once

#include <QString>

class QWidget;
class VisoreReport;

enum class EsitoStampa {
    NonRichiesta,     // the answer was No
    Stampata,         // the job went to the printer
    NessunaStampante, // the system has no default printer
    Fallita,          // the job could not be printed
};

// Asks `domanda` (Yes and No, title "Zelvaro"); on Yes sends the viewer's whole content to the system's default
// printer, with no print dialog and no preview. No default printer or a failed job shows a warning; nothing ends
// the program.
EsitoStampa stampaReport(const VisoreReport& visore, const QString& domanda, QWidget* parent = nullptr);

// Lets tests print to a PDF file in place of the default printer.
class StampaSeam {
public:
    static void suPdf(const QString& percorso); // an empty path goes back to the default printer
    static QString pdf();
};
