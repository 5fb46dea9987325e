// The in-play and winners scans: the forecasts whose colpi reach past the last archived draw, reported to
// PrevGioco.txt (no hit yet) or Vincenti.txt (first hit within the last N draws).
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "forecasts/core/FormScansione.h"
#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/ReportTesto.h"

#include <QString>
#include <QStringList>
#include <optional>

// The window's choices, read once when the scan starts.
struct DatiScansione {
    bool tutti = true; // "Tutti" chosen; otherwise "Scegli" with the name below
    QString metodo;    // the text of the method box, as typed (the report prints it so)
    int ultime = 1;    // N, the winners scan's last draws (the window's spinner keeps it within 1..5)
};

struct RisultatoScansione {
    qint32 NumPrevisione = 0;    // blocks written
    int NumMetodi = 0;           // method files in the list
    bool completa = true;        // false: the scan ended early; the report is the last whole one, as it was
    bool finestraChiusa = false; // the window went away during a yield and was not touched again
    QString errore;              // Italian text when a file could not be read or the report written
};

// One object per scan: creating it loads its own copy of the archive; PrevInGioco or PrevVincenti runs the scan
// once. The scan owns everything it works on (method list, current forecast, counters, the open report), so
// whatever runs during its yields cannot disturb it. It never touches a widget or shows a message.
class ScansioneGestione : private ReporterEsito {
public:
    ScansioneGestione();
    ~ScansioneGestione() override;

    RisultatoScansione PrevInGioco(const DatiScansione& dati, FormScansione& finestra);
    RisultatoScansione PrevVincenti(const DatiScansione& dati, FormScansione& finestra);

    static QString ReportInGioco() { return QStringLiteral("PrevGioco.txt"); }
    static QString ReportVincenti() { return QStringLiteral("Vincenti.txt"); }

private:
    RisultatoScansione scansione(const DatiScansione& dati, FormScansione& finestra);
    bool ValutaPrevisione(int colpi, const QString& metodo);
    // Winners scan: a draw among the last N.
    bool nelleUltime(int estrazione) const { return estrazione >= m_ultimaEstr - (m_NumUltime - 1); }
    void colpito(const Colpito& c) override;
    bool fallisce(const QString& errore);
    // The report of this scan's mode.
    QString nomeReport() const { return m_ModoVincenti ? ReportVincenti() : ReportInGioco(); }
    bool fallisceReport();

    Esito<ArchivioEstr> m_archivio;
    bool m_ModoVincenti = false;
    int m_NumUltime = 0;
    int m_ultimaEstr = 0;
    std::optional<RegoleEsito> m_regole;
    std::optional<ReportTesto> m_report;
    PrevCorrente m_prev;
    QStringList m_Esito; // the hit lines of the forecast under check (winners scan)
    RisultatoScansione m_risultato;
};
