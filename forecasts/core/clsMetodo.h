// The check engine: the forecasts calculated at one draw, checked over their colpi, written to Esiti.txt.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/ReportTesto.h"

#include <QString>
#include <optional>

// What the check window passes: its method choice, the method name, the draw it shows.
struct DatiRicerca {
    bool tutti = true;             // "Tutti" chosen; otherwise "Scegli" with the name below
    QString metodo;                // the text of the method box, as typed (the report prints it so)
    int estrazione = 0;            // the draw shown: the forecasts calculated there are checked
    std::optional<int> ultimaEstr; // the draw count the window holds; the loaded archive's own when absent
};

struct RisultatoRicerca {
    qint32 NumPrevisione = 0; // blocks written
    qint32 NumGiocabili = 0;  // forecasts checked (always NumPrevisione here)
    qint16 NumNonGiocabili = 0;
    qint32 NumVincenti = 0;
    qint32 NumInGioco = 0;
    bool completa = true;      // false: the check ended early; the report keeps what was written
    bool reportCreato = true;  // false: Esiti.txt could not be created, so nothing was checked
    bool archivioLetto = true; // false: the archive could not be read, so nothing was checked
    QString errore;            // Italian text when !completa
};

// One engine per check: creating it reads the archive and empties Esiti.txt; ricerca() runs the check once;
// the destructor closes the report. Nothing here touches a window or shows a message.
class clsMetodo : private ReporterEsito {
public:
    clsMetodo();
    ~clsMetodo() override;

    RisultatoRicerca ricerca(const DatiRicerca& dati);

    static QString NomeReport() { return QStringLiteral("Esiti.txt"); }

private:
    bool EsaminaMetodi(const DatiRicerca& dati);
    bool ValutaPrevisione(int colpi, const QString& metodo);
    void colpito(const Colpito& c) override;
    // Both end the check: the result records why; they return false for the caller to pass on.
    bool fallisce(const QString& errore);
    bool fallisceReport();

    Esito<ArchivioEstr> m_archivio;
    ReportTesto m_report;
    std::optional<RegoleEsito> m_regole;
    PrevCorrente m_prev;
    RisultatoRicerca m_risultato;
};
