// The in-play and winners scans and their reports.
#include "forecasts/core/ScansioneGestione.h"

#include "app/archivio/Globals.h"
#include "forecasts/core/PercorsoPrevisioni.h"
#include "forecasts/core/TestiEsito.h"

ScansioneGestione::ScansioneGestione() : m_archivio(ArchivioEstr::carica()) {}

ScansioneGestione::~ScansioneGestione() = default;

RisultatoScansione ScansioneGestione::PrevInGioco(const DatiScansione& dati, FormScansione& finestra) {
    m_ModoVincenti = false;
    m_NumUltime = 0;
    return scansione(dati, finestra);
}

RisultatoScansione ScansioneGestione::PrevVincenti(const DatiScansione& dati, FormScansione& finestra) {
    m_ModoVincenti = true;
    m_NumUltime = dati.ultime;
    return scansione(dati, finestra);
}

bool ScansioneGestione::fallisce(const QString& errore) {
    m_risultato.completa = false;
    m_risultato.errore = errore;
    return false;
}

bool ScansioneGestione::fallisceReport() {
    return fallisce(QStringLiteral("Impossibile scrivere il file %1: %2").arg(nomeReport(), m_report->errore()));
}

RisultatoScansione ScansioneGestione::scansione(const DatiScansione& dati, FormScansione& finestra) {
    m_risultato = {};
    const QString nome = nomeReport();

    // A scan that cannot run leaves the report of the last one as it was and nothing to print.
    if (!m_archivio.ok()) {
        fallisce(m_archivio.errore());
        finestra.setBtnStampaEnabled(false);
        return m_risultato;
    }
    // Nor does one whose methods cannot be listed.
    PercorsoPrevisioni percorso(dati.tutti, dati.metodo, MetodoIlleggibile::Termina);
    if (!percorso.elenco().ok()) {
        fallisce(percorso.elenco().errore());
        finestra.setBtnStampaEnabled(false);
        return m_risultato;
    }
    // The report is written beside the last one, which stays whole until this one is: a scan cut short, by the
    // window closing during a yield or by a failure, leaves the last whole report in place.
    m_report.reset();
    m_report.emplace(Globals::FileProgramma(nome), ReportTesto::Consegna::AllaFine);
    if (!m_report->ok()) {
        fallisce(QStringLiteral("Impossibile creare il file %1: %2").arg(nome, m_report->errore()));
        finestra.setBtnStampaEnabled(false);
        return m_risultato;
    }
    m_ultimaEstr = m_archivio.valore().conta();
    m_regole.emplace(m_archivio.valore(), m_ultimaEstr);

    m_risultato.NumMetodi = int(percorso.metodi().size());
    finestra.setPrgbarValue(0);
    finestra.setPrgbarMax(m_risultato.NumMetodi);

    const Esito<bool> fine = percorso.percorri(
        m_prev,
        // Only a forecast whose last colpo lies beyond the last archived draw is still open; every other one has
        // its outcome settled and neither report lists it. (Three bytes keep the sum far inside 16 bits.)
        [this](int estrazione, int colpi) { return estrazione + colpi > m_ultimaEstr; },
        [&](int metodo, int colpi) { return ValutaPrevisione(colpi, percorso.metodi()[metodo]); },
        [&](int) {
            finestra.setPrgbarValue(finestra.prgbarValue() + 1);
            // A disk that fills up is told at the method that filled it, not after the whole scan.
            if (!m_report->scarica())
                return fallisceReport();
            if (finestra.cedi())
                return true;
            m_risultato.completa = false;
            m_risultato.finestraChiusa = true;
            return false;
        });
    if (!fine.ok())
        fallisce(fine.errore());
    if (!m_risultato.completa) {
        m_report->abbandona();
        if (m_risultato.finestraChiusa)
            return m_risultato;
    } else if (!m_report->chiudi()) {
        fallisceReport();
    }
    if (!m_risultato.completa) {
        finestra.setBtnStampaEnabled(false);
    } else if (m_risultato.NumPrevisione < 1) {
        finestra.setLblPrevVisible(true);
        finestra.setBtnStampaEnabled(false);
    } else {
        finestra.setRichTextBox1Visible(true);
        finestra.setBtnStampaEnabled(true);
    }
    return m_risultato;
}

bool ScansioneGestione::ValutaPrevisione(int colpi, const QString& metodo) {
    using namespace TestiEsito;
    m_Esito.clear();
    const EsitoPrevisione esito = m_regole->VerificaEsito(m_prev, colpi, *this, Arresto::PrimoColpoVincente);

    QStringList righe;
    if (m_ModoVincenti) {
        if (!esito.vinta() || !nelleUltime(esito.estrazioneVincente))
            return true;
        ++m_risultato.NumPrevisione;
        righe = righeTesta(m_risultato.NumPrevisione, metodo, m_prev, 0);
        righe << QString() << rigaEsito() << m_Esito << Separatore;
    } else {
        if (esito.vinta())
            return true;
        ++m_risultato.NumPrevisione;
        righe = righeTesta(m_risultato.NumPrevisione, metodo, m_prev, esito.colpiDaGiocare);
        righe << QString() << Separatore;
    }
    m_report->righe(righe);
    return m_report->ok() || fallisceReport();
}

void ScansioneGestione::colpito(const Colpito& c) {
    // Hits are only written in the winners report, and only those of the last N draws.
    if (m_ModoVincenti && nelleUltime(c.estrazione))
        m_Esito << TestiEsito::rigaColpito(c);
}
