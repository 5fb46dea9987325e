// The check engine: the forecasts calculated at one draw, checked over their colpi, written to Esiti.txt.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/NumeriLotto.h"
#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/ReportTesto.h"
#include "forecasts/core/VerificheGruppi.h"

#include <QString>
#include <optional>
#include <vector>

// What the check window passes: its method choice, the method name, the draw it shows. The draw count is the
// archive's own as the check reads it, however long the window has been open.
struct DatiRicerca {
    bool tutti = true;  // "Tutti" chosen; otherwise "Scegli" with the name below
    QString metodo;     // the text of the method box, as typed (the report prints it so)
    int estrazione = 0; // the draw shown: the forecasts calculated there are checked
};

struct RisultatoRicerca {
    qint32 NumPrevisione = 0; // blocks written
    qint32 NumGiocabili = 0;  // forecasts checked (always NumPrevisione here)
    qint16 NumNonGiocabili = 0;
    qint32 NumVincenti = 0;
    qint32 NumInGioco = 0;
    bool completa = true;       // false: the check ended early; the report keeps what was written
    bool reportCreato = true;   // false: Esiti.txt could not be created, so nothing was checked
    bool archivioLetto = true;  // false: the archive could not be read, so nothing was checked
    bool metodiElencati = true; // false: the methods could not be listed (see errore), so nothing was checked
    QString errore;             // Italian text when !completa
};

// One engine per check: creating it reads the archive and empties Esiti.txt; ricerca() runs the check once;
// the destructor closes the report. Nothing here touches a window or shows a message.
class clsMetodo : private ReporterEsito {
public:
    clsMetodo();
    ~clsMetodo() override;

    RisultatoRicerca ricerca(const DatiRicerca& dati);

    static QString NomeReport() { return QStringLiteral("Esiti.txt"); }

    // The date of a draw of this engine's archive as the windows show it, e.g. 3/1/2000; the empty text for a
    // draw outside the archive's slots.
    QString get_data(qint32 estrazione) const;
    // The vertibile of n (NumeriLotto::vert).
    static qint64 vert(qint32 n) { return NumeriLotto::vert(n); }

private:
    friend class clsMetodoProva; // the tests reach the helpers below, which nothing in the program calls yet

    // Checkers of a cinquina, and of the terzina at a position (1, 2, ...) of m_terzine, at a draw: their lines go
    // to the report with the current colpo; true when they wrote a hit.
    bool VerificaCinquina(const Cinquina& numeri, int ruota, int estrazione);
    bool VerificaTerzina(int ruota, int posizione, int estrazione);
    // The cyclometric distances of neighbouring positions (1-2, 2-3, 3-4, 4-5, 5-1) of a draw into m_distCiclo,
    // and the mathematical distances of all ten pairs into m_distMat, for the wheels Bari to Venezia.
    void CalcolaDistCicloConsecutive(int estrazione);
    void CalcolaDistMat(int estrazione);
    void inizioColpo(int colpo) override { m_colpo = qint16(colpo); }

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

    qint16 m_colpo = 0;             // the colpo the rules are examining (the last one, after the check)
    std::vector<Terzina> m_terzine; // read by VerificaTerzina; nothing fills it
    NumeriLotto::TabellaCoppie<5> m_distCiclo{};
    NumeriLotto::TabellaCoppie<10> m_distMat{};
};
