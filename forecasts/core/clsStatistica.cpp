// The statistics engine and its three reports.
#include "forecasts/core/clsStatistica.h"

#include "app/archivio/Globals.h"
#include "app/archivio/NumeriLotto.h"
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/TestiEsito.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// A blank and 47 underscores end a record of Vincite.txt; a blank and 37 one of PrevGioco.txt.
const QString SeparatoreVincite = QLatin1Char(' ') + QString(47, QLatin1Char('_'));
const QString SeparatorePrevGioco = QLatin1Char(' ') + QString(37, QLatin1Char('_'));

QString numero(qint64 n) {
    return QString::number(n);
}

// How many numbers of the group a sorti-superiori hit matched, and the tag that names its kind.
struct Gruppo {
    int quanti;
    QLatin1String sigla;
};
Gruppo gruppo(TipoColpito tipo) {
    switch (tipo) {
    case TipoColpito::AmboSorti:
        return {2, QLatin1String(" Al")};
    case TipoColpito::TernoSorti:
        return {3, QLatin1String(" Tl")};
    case TipoColpito::QuaternaSorti:
        return {4, QLatin1String(" Ql")};
    default:
        return {5, QLatin1String(" Cl")};
    }
}

// The summary can date only draws that have a slot in the archive.
bool haSlot(int estrazione) {
    return estrazione >= 1 && estrazione <= ArchivioEstr::Slot;
}

} // namespace

clsStatistica::clsStatistica()
    : m_archivio(ArchivioEstr::carica()), m_prevGioco(Globals::FileProgramma(NomePrevGioco())),
      m_vincite(Globals::FileProgramma(NomeVincite())), m_stat(Globals::FileProgramma(NomeStat())) {}

clsStatistica::~clsStatistica() {
    m_stat.chiudi();
    m_prevGioco.chiudi();
    m_vincite.chiudi();
}

double clsStatistica::Arrotonda(double x, int decimali) {
    const double scala = std::pow(10.0, decimali);
    // nearbyint follows the current rounding mode, round-half-to-even unless someone changed it.
    return std::nearbyint(x * scala) / scala;
}

QString clsStatistica::TestoPercentuale(double valore) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valore, 'g', 15);
}

QString clsStatistica::erroreReport() const {
    const std::pair<const ReportTesto*, QString> report[] = {
        {&m_prevGioco, NomePrevGioco()}, {&m_vincite, NomeVincite()}, {&m_stat, NomeStat()}};
    for (const auto& [r, nome] : report)
        if (!r->ok())
            return QStringLiteral("Impossibile scrivere il file %1: %2").arg(nome, r->errore());
    return {};
}

RisultatoStatistica clsStatistica::Inizia(qint16 inizio, qint16 fine, const DatiStatistica& dati,
                                          FormStatistica& form) {
    m_r.interrotta = false;
    m_r.metodiEsclusi.clear();
    m_r.errore = m_archivio.ok() ? erroreReport() : m_archivio.errore();
    if (!m_r.errore.isEmpty())
        return m_r; // nothing can be counted or reported: the window is left as it was

    // Nor without the list of its methods: a run of no method would pass for one whose methods hold nothing.
    m_percorso.emplace(dati.tutti, dati.metodo, MetodoIlleggibile::Escludi);
    if (!m_percorso->elenco().ok()) {
        m_r.errore = m_percorso->elenco().errore();
        return m_r;
    }

    const int n = int(fine) - int(inizio) + 1;
    form.setPrgbarValue(0);
    form.setBtnStopEnabled(true);
    form.setBtnElaboraEnabled(false);
    form.setBtnCancellaEnabled(false);
    form.setInterrompi(false);
    m_r.cntAmbate = m_r.cntAmbiSecchiRuota = m_r.cntAmbiSecchiTutte = 0;
    m_r.cntAmbiSS = m_r.cntTerniSS = m_r.cntQuaterneSS = m_r.cntCinquineSS = 0;
    m_regole.emplace(archivio(), archivio().conta());

    if (dati.NumMetodo == 1) {
        form.setPrgbarMax(n);
        const bool unaVolta = dati.lettura == LetturaMetodi::UnaVoltaPerRun;
        m_fine = fine;
        if (unaVolta && n > 0)
            CaricaMetodi(inizio);
        int fatti = 1;
        for (int i = inizio; i <= fine; ++i) {
            if (form.Interrompi()) {
                form.setPrgbarVisible(false);
                form.setBtnStopEnabled(false);
                form.setBtnElaboraEnabled(true);
                form.setBtnCancellaEnabled(true);
                m_r.interrotta = true;
                return m_r;
            }
            EstrVis = i;
            // A draw without a slot in the archive cannot be dated, so nothing is evaluated there; the window
            // never asks for one.
            if (haSlot(i) && !(unaVolta ? StatMetodo1(i) : StatMetodo1Letterale(i))) {
                m_r.errore = erroreReport();
                return m_r;
            }
            form.setPrgbarValue(fatti++);
            form.cedi();
        }
    }

    // The records are handed to the system before the summary, so that a failure shows now rather than when the
    // reports are closed, and a run whose records are incomplete leaves no summary.
    m_prevGioco.scarica();
    m_vincite.scarica();
    m_r.errore = erroreReport();
    if (!m_r.errore.isEmpty())
        return m_r;
    ScriviRiepilogo(inizio, fine);
    m_stat.scarica();
    m_r.errore = erroreReport();
    return m_r;
}

void clsStatistica::CaricaMetodi(int da) {
    m_versioneMetodi = VersioneMetodi();
    m_voci.clear();
    m_prossima = 0;
    // Nothing here ends the walk and a method that cannot be read is left out: it always goes through the list.
    static_cast<void>(m_percorso->percorri(
        m_prev, [&](int estrazione, int) { return estrazione >= da && estrazione <= m_fine; },
        [this](int metodo, int colpi) {
            m_voci.push_back(Voce{m_prev.EstrCorrente, metodo, colpi, std::move(m_prev)});
            return true;
        }));
    m_r.metodiEsclusi = m_percorso->esclusi();
    std::stable_sort(m_voci.begin(), m_voci.end(),
                     [](const Voce& a, const Voce& b) { return a.estrazione < b.estrazione; });
}

bool clsStatistica::StatMetodo1(int p) {
    // The program writes method files only from windows whose opening ends this run, so this is a safeguard:
    // after any write the files are read as they now are, as a run reading them at every draw would see them.
    if (VersioneMetodi() != m_versioneMetodi)
        CaricaMetodi(p);
    while (m_prossima < m_voci.size() && m_voci[m_prossima].estrazione < p)
        ++m_prossima;
    for (; m_prossima < m_voci.size() && m_voci[m_prossima].estrazione == p; ++m_prossima) {
        Voce& v = m_voci[m_prossima];
        std::swap(m_prev, v.prev);
        if (!ValutaPrevisione(v.colpi, m_percorso->metodi()[v.metodo]))
            return false;
    }
    return true;
}

bool clsStatistica::StatMetodo1Letterale(int p) {
    const ::Esito<bool> fine = m_percorso->percorri(
        m_prev, [p](int estrazione, int) { return estrazione == p; },
        [this](int metodo, int colpi) { return ValutaPrevisione(colpi, m_percorso->metodi()[metodo]); });
    m_r.metodiEsclusi = m_percorso->esclusi();
    // Methods that cannot be read are left out, so the walk ends early only when a report failed.
    return fine.ok() && fine.valore();
}

bool clsStatistica::ValutaPrevisione(int colpi, const QString& metodo) {
    using namespace TestiEsito;
    ++m_r.NumPrevisione;
    const QString calcolo =
        QStringLiteral(" Estrazione n.") + numero(EstrVis) + QStringLiteral(" del ") + archivio().testoData(EstrVis);
    ++m_r.NumGiocabili;

    const Verdetto verdetto = VerificaEsito(colpi, metodo);
    if (verdetto == Verdetto::InGioco)
        return m_prevGioco.ok(); // its record is in PrevGioco.txt already

    const bool vinta = verdetto == Verdetto::Vincente;
    QStringList righe{rigaPrevisione(m_r.NumPrevisione), rigaMetodo(metodo)};
    if (vinta) {
        ++m_r.NumVincenti;
        if (!m_prev.Telefono.isEmpty())
            righe << rigaTelefono(m_prev.Telefono);
    }
    righe << QStringLiteral(" Data di Calcolo: ") + calcolo << righeGiocate(m_prev) << QString();
    if (vinta)
        righe << QStringLiteral(" Esito: ") + Esito << QString();
    else
        righe << QStringLiteral(" Esito: Negativo");
    righe << SeparatoreVincite;
    m_vincite.righe(righe);
    return m_vincite.ok();
}

Verdetto clsStatistica::VerificaEsito(int colpi, const QString& metodo) {
    using namespace TestiEsito;
    Esito.clear();
    const EsitoPrevisione esito = m_regole->VerificaEsito(m_prev, colpi, *this, Arresto::PrimoColpoVincente);
    if (esito.vinta()) {
        Esito += QLatin1Char(' ') + numero(esito.colpoVincente) + QStringLiteral("° colpo");
        return Verdetto::Vincente;
    }
    if (esito.verdetto == Verdetto::InGioco) {
        ++m_r.NumInGioco;
        QStringList righe{rigaPrevisione(m_r.NumInGioco), rigaMetodo(metodo)};
        if (!m_prev.Telefono.isEmpty())
            righe << rigaTelefono(m_prev.Telefono);
        righe << QStringLiteral(" Calcolata nell'estrazione n° ") + numero(EstrVis) + QStringLiteral(" del  ") +
                     archivio().testoData(EstrVis);
        if (esito.colpiDaGiocare > 0)
            righe << rigaColpiAncora(esito.colpiDaGiocare);
        righe << righeGiocate(m_prev) << SeparatorePrevGioco;
        m_prevGioco.righe(righe);
    }
    return esito.verdetto;
}

void clsStatistica::colpito(const Colpito& c) {
    const QString sigla = Globals::SiglaRuota(c.ruota);
    const QString coppia = numero(c.numeri[0]) + QLatin1Char('-') + numero(c.numeri[1]);
    switch (c.tipo) {
    case TipoColpito::Ambata:
        ++m_r.cntAmbate;
        Esito += QStringLiteral(" E ") + numero(c.numeri[0]) + QLatin1Char(' ') + sigla + QStringLiteral(" **");
        return;
    case TipoColpito::AmboSecco:
        ++m_r.cntAmbiSecchiRuota;
        Esito += QStringLiteral(" A ") + coppia + QLatin1Char(' ') + sigla + QStringLiteral(" **");
        return;
    case TipoColpito::AmboSeccoTutte:
        ++m_r.cntAmbiSecchiTutte;
        Esito += QStringLiteral(" A ") + coppia + QStringLiteral(" Tu(") + sigla + QStringLiteral(") **");
        return;
    default:
        break;
    }
    // A group hit also counts the smaller combinations inside it.
    const Gruppo g = gruppo(c.tipo);
    m_r.cntAmbiSS += NumeriLotto::Combinazioni(g.quanti, 2);
    m_r.cntTerniSS += NumeriLotto::Combinazioni(g.quanti, 3);
    m_r.cntQuaterneSS += NumeriLotto::Combinazioni(g.quanti, 4);
    m_r.cntCinquineSS += NumeriLotto::Combinazioni(g.quanti, 5);
    Esito += TestiEsito::etichettaGruppo(g.sigla, c.usciti(), c.ruota);
}

void clsStatistica::ScriviRiepilogo(int inizio, int fine) {
    const auto riga = [this](const QString& testo) { m_stat.riga(testo); };
    const auto estremo = [this](const QString& testo, int estrazione) {
        // A draw without a slot has no date: its line is left out.
        if (haSlot(estrazione))
            m_stat.riga(testo + QStringLiteral(" n° ") + numero(estrazione) + QStringLiteral(" del ") +
                        archivio().testoData(estrazione));
    };
    const auto conPercentuale = [](qint64 n, double percentuale) {
        return numero(n) + QStringLiteral(" (") + TestoPercentuale(percentuale) + QStringLiteral("%)");
    };

    estremo(QStringLiteral("Estrazione di Inizio statistica: "), inizio);
    estremo(QStringLiteral("Estrazione di fine statistica: "), fine);
    riga(QString());

    const qint64 G = m_r.NumGiocabili, V = m_r.NumVincenti, I = m_r.NumInGioco;
    const qint64 N = G - (V + I);
    const qint64 D = G - I;
    const double percentualeV = D == 0 ? 0.0 : Arrotonda(double(V) / double(D) * 100.0, 1);
    const double percentualeN = D == 0 ? 0.0 : Arrotonda(double(N) / double(D) * 100.0, 1);
    riga(QStringLiteral("Previsioni Giocabili: ") + numero(G));
    riga(QStringLiteral("Previsioni Non Giocabili: ") + numero(m_r.NumNonGiocabili));
    riga(QStringLiteral("Previsioni Vincenti: ") + conPercentuale(V, percentualeV));
    riga(QStringLiteral("Previsioni Negative: ") + conPercentuale(N, percentualeN));
    riga(QStringLiteral("Previsioni in gioco: ") + numero(I));
    riga(QString());

    const std::pair<QString, qint32> colpiti[] = {
        {QStringLiteral("Ambate vincenti: "), m_r.cntAmbate},
        {QStringLiteral("Ambi secchi vincenti a ruota: "), m_r.cntAmbiSecchiRuota},
        {QStringLiteral("Ambi secchi vincenti a tutte: "), m_r.cntAmbiSecchiTutte},
        {QStringLiteral("Ambi vincenti in sorti superiori: "), m_r.cntAmbiSS},
        {QStringLiteral("Terni vincenti in sorti superiori: "), m_r.cntTerniSS},
        {QStringLiteral("Quaterne vincenti in sorti superiori: "), m_r.cntQuaterneSS},
        {QStringLiteral("Cinquine vincenti in sorti superiori: "), m_r.cntCinquineSS},
    };
    qint64 totale = 0;
    for (const auto& [testo, n] : colpiti)
        totale += n;
    if (totale > 0)
        for (const auto& [testo, n] : colpiti)
            riga(testo + conPercentuale(n, Arrotonda(double(n) / double(totale), 3) * 100.0));
    riga(QString());
}
