// Check engine and its report.
#include "forecasts/core/clsMetodo.h"

#include "app/archivio/Globals.h"
#include "forecasts/core/PercorsoPrevisioni.h"
#include "forecasts/core/TestiEsito.h"

// The archive is loaded and the report opened here; their failures are kept and only reported when
// ricerca runs.
clsMetodo::clsMetodo() : m_archivio(ArchivioEstr::carica()), m_report(Globals::FileProgramma(NomeReport())) {}

clsMetodo::~clsMetodo() = default;

// Returns false so a caller can end with return fallisce(...), marking the run incomplete.
bool clsMetodo::fallisce(const QString& errore) {
    m_risultato.completa = false;
    m_risultato.errore = errore;
    return false;
}

bool clsMetodo::fallisceReport() {
    return fallisce(QStringLiteral("Impossibile scrivere il file %1: %2").arg(NomeReport(), m_report.errore()));
}

RisultatoRicerca clsMetodo::ricerca(const DatiRicerca& dati) {
    // The report is checked before the archive, so when both fail the message names the report.
    if (!m_report.ok()) {
        m_risultato.reportCreato = false;
        fallisce(QStringLiteral("Impossibile creare il file %1: %2").arg(NomeReport(), m_report.errore()));
        return m_risultato;
    }
    if (!m_archivio.ok()) {
        m_risultato.archivioLetto = false;
        fallisce(m_archivio.errore());
        return m_risultato;
    }
    const ArchivioEstr& archivio = m_archivio.valore();
    // The rules are built from this archive on every run; ValutaPrevisione dereferences m_regole,
    // so it must run only after this line.
    m_regole.emplace(archivio, archivio.conta());
    // The report is flushed only when the examination ended true; otherwise the error already set
    // by fallisce is kept.
    if (EsaminaMetodi(dati) && !m_report.scarica())
        fallisceReport();
    return m_risultato;
}

bool clsMetodo::EsaminaMetodi(const DatiRicerca& dati) {
    PercorsoPrevisioni percorso(dati.tutti, dati.metodo, MetodoIlleggibile::Termina);
    if (!percorso.elenco().ok()) {
        m_risultato.metodiElencati = false;
        return fallisce(percorso.elenco().errore());
    }
    // Only forecasts stored for the draw asked for are evaluated; each evaluation's result is
    // passed back to percorri, and a false ends the walk.
    const Esito<bool> fine = percorso.percorri(
        m_prev, [&](int estrazione, int) { return estrazione == dati.estrazione; },
        [&](int metodo, int colpi) { return ValutaPrevisione(colpi, percorso.metodi()[metodo]); });
    if (!fine.ok())
        return fallisce(fine.errore());
    return fine.valore();
}

bool clsMetodo::ValutaPrevisione(int colpi, const QString& metodo) {
    using namespace TestiEsito;
    // The counters are raised before the head is written, so the first block reads "Previsione
    // n.°1".
    ++m_risultato.NumPrevisione;
    ++m_risultato.NumGiocabili;

    const int ancora = RegoleEsito::ColpiDaGiocare(m_prev.EstrCorrente, colpi, m_regole->ultimaEstr());
    QStringList testa = righeTesta(m_risultato.NumPrevisione, metodo, m_prev, ancora);
    // A blank line and " Esito:" go before the hit lines, which colpito writes while VerificaEsito
    // runs with this object as reporter.
    testa << QString() << QStringLiteral(" Esito:");
    m_report.righe(testa);

    const EsitoPrevisione esito = m_regole->VerificaEsito(m_prev, colpi, *this, Arresto::TuttiIColpi);
    if (esito.verdetto == Verdetto::Negativo)
        m_report.riga(QStringLiteral(" Negativo"));
    // NumInGioco rises only when the " In gioco" line was actually written.
    if (esito.verdetto == Verdetto::InGioco && m_report.riga(QStringLiteral(" In gioco")))
        ++m_risultato.NumInGioco;
    // Any earlier failed write, including those in colpito whose result is ignored, shows up here.
    if (!m_report.ok())
        return fallisceReport();
    if (esito.vinta())
        ++m_risultato.NumVincenti;
    // The separator closes the block; if it cannot be written, fallisceReport records why and
    // returns false.
    return m_report.riga(Separatore) || fallisceReport();
}

void clsMetodo::colpito(const Colpito& c) {
    m_report.riga(TestiEsito::rigaColpito(c));
}
