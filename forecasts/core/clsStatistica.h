// The statistics engine: the forecasts calculated over a range of draws, counted, with Stat.txt, Vincite.txt and
// PrevGioco.txt.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/NumeriLotto.h"
#include "forecasts/core/FormStatistica.h"
#include "forecasts/core/PercorsoPrevisioni.h"
#include "forecasts/core/PrevCorrente.h"
#include "forecasts/core/RecordMetodo.h"
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/ReportTesto.h"
#include "forecasts/core/VerificheGruppi.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// How the run reads the method files: once when it starts (read again whenever the program writes a method
// during the run), or all of them afresh at every draw of the range.
enum class LetturaMetodi { UnaVoltaPerRun, AOgniEstrazione };

// What the window passes when it starts a run.
struct DatiStatistica {
    bool tutti = true; // "Tutti" chosen; otherwise the method named below
    QString metodo;    // the text of the method box, as typed
    int NumMetodo = 1; // the frame's method number: only 1 computes
    LetturaMetodi lettura = LetturaMetodi::UnaVoltaPerRun;
};

struct RisultatoStatistica {
    qint32 NumPrevisione = 0; // forecasts evaluated, numbering the records of Vincite.txt
    qint32 NumGiocabili = 0;
    qint16 NumNonGiocabili = 0;
    qint32 NumVincenti = 0;
    qint32 NumInGioco = 0;

    // Hits of the winning colpi; a group hit also counts the smaller combinations inside it.
    qint32 cntAmbate = 0;
    qint32 cntAmbiSecchiRuota = 0;
    qint32 cntAmbiSecchiTutte = 0;
    qint32 cntAmbiSS = 0;
    qint32 cntTerniSS = 0;
    qint32 cntQuaterneSS = 0;
    qint32 cntCinquineSS = 0;

    bool interrotta = false; // the stop flag ended the run before a draw: no summary was written
    QString errore;          // Italian text: the run could not start, or a report could not be written
    // Methods that could not be read, one Italian line each naming the method and why; the run went on with
    // the others, and neither the summary nor the records count their forecasts.
    QStringList metodiEsclusi;
};

// One engine per run: creating it reads the archive and empties the three reports; Inizia() runs once, with the
// draw count of the archive it read; the destructor closes the reports. It touches no widget: the window is reached
// through FormStatistica.
class clsStatistica : private ReporterEsito {
public:
    clsStatistica();
    ~clsStatistica() override;

    clsStatistica(const clsStatistica&) = delete;
    clsStatistica& operator=(const clsStatistica&) = delete;

    // The run over the draws inizio..fine (none when fine < inizio).
    RisultatoStatistica Inizia(qint16 inizio, qint16 fine, const DatiStatistica& dati, FormStatistica& form);

    // x rounded to `decimali` decimals, a value exactly halfway going to the even digit.
    static double Arrotonda(double x, int decimali);
    // A percentage as the summary writes it: at most 15 significant digits, no trailing zeros, the decimal
    // separator of the user's locale.
    static QString TestoPercentuale(double valore);

    static QString NomeStat() { return QStringLiteral("Stat.txt"); }
    static QString NomeVincite() { return QStringLiteral("Vincite.txt"); }
    static QString NomePrevGioco() { return QStringLiteral("PrevGioco.txt"); }

    // The vertibile of n (NumeriLotto::vert).
    static qint64 vert(qint32 n) { return NumeriLotto::vert(n); }

private:
    friend class clsStatisticaProva; // the tests reach the helpers below, which nothing in the program calls yet

    // Checkers of the group at a position (1, 2, ...) of m_gruppi's lists and of an ambata at m_gruppi's positions,
    // at a draw: their tags go to Esito and their counts to m_gruppi's counters (the ambata to cntAmbate); true when
    // they found a hit. The third argument of VerificaAmbataElenco is not used.
    bool VerificaCinquina(int posizione, int ruota, int estrazione);
    bool VerificaTerzina(int posizione, int ruota, int estrazione);
    bool VerificaAmbataElenco(int numero, int ruota, int, int estrazione);
    void IncrementaFrequenza(qint32 n) { m_gruppi.IncrementaFrequenza(n); }

    // A forecast of the run, loaded from its slot.
    struct Voce {
        int estrazione; // calculation draw
        int metodo;     // index in the run's method list
        int colpi;
        PrevCorrente prev;
    };

    // Reads the methods of the list in order, skipping (and noting) any that cannot be read, and loads their
    // forecasts calculated in da..m_fine, by draw, then method, then slot.
    void CaricaMetodi(int da);
    // Evaluate the forecasts calculated at draw p, from the methods read for the run or from the files read
    // now; false when a report could not be written.
    bool StatMetodo1(int p);
    bool StatMetodo1Letterale(int p);
    // Counts and reports the forecast in m_prev; false when a report could not be written.
    bool ValutaPrevisione(int colpi, const QString& metodo);
    // The colpo loop, stopping after the first winning colpo; writes the record of a forecast still in play.
    Verdetto VerificaEsito(int colpi, const QString& metodo);
    void colpito(const Colpito& c) override;
    void ScriviRiepilogo(int inizio, int fine);
    // The first report that failed, as an Italian message; empty when all three are fine.
    QString erroreReport() const;

    ::Esito<ArchivioEstr> m_archivio;
    // The archive read for the run; asked only after Inizia found it read.
    const ArchivioEstr& archivio() const { return m_archivio.valore(); }
    ReportTesto m_prevGioco;
    ReportTesto m_vincite;
    ReportTesto m_stat;

    std::optional<RegoleEsito> m_regole;
    std::optional<PercorsoPrevisioni> m_percorso; // the run's methods, listed when it starts
    PrevCorrente m_prev;
    int EstrVis = 0;
    QString Esito;
    RisultatoStatistica m_r;

    // The forecasts of the range, read once for the run, in evaluation order.
    std::vector<Voce> m_voci;
    std::size_t m_prossima = 0; // the first entry of m_voci not yet reached by the draw loop
    int m_fine = 0;
    quint64 m_versioneMetodi = 0;

    VerificheGruppi::GruppiStatistica m_gruppi;
};
