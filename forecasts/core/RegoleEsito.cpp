// The outcome rules.
#include "forecasts/core/RegoleEsito.h"

#include <algorithm>

namespace {

// Wheels are numbered 1 to 11; 0 stands for "no wheel" in the callers below.
bool ruotaValida(int ruota) {
    return ruota >= 1 && ruota <= 11;
}

// Counts 2 to 4 map to their kind, and every other count gives a cinquina. VerificaSortiSuperiori
// passes only 2 to 5.
TipoColpito tipoSorti(int quanti) {
    switch (quanti) {
    case 2:
        return TipoColpito::AmboSorti;
    case 3:
        return TipoColpito::TernoSorti;
    case 4:
        return TipoColpito::QuaternaSorti;
    default:
        return TipoColpito::CinquinaSorti;
    }
}

} // namespace

// The clamp keeps the colpo loop from asking for a draw past the archive's last slot.
RegoleEsito::RegoleEsito(const ArchivioEstr& archivio, int ultimaEstr)
    : m_archivio(archivio), m_ultima(std::clamp(ultimaEstr, 0, int(ArchivioEstr::Slot))) {}

// Example: a forecast calculated at 100 with 5 colpi and 103 archived draws leaves 2 to play
// (draws 104 and 105). With 110 archived draws it leaves 0.
int RegoleEsito::ColpiDaGiocare(int estrazione, int colpi, int ultimaEstr) {
    return std::max(0, estrazione + colpi - ultimaEstr);
}

bool RegoleEsito::uscito(const ArchivioEstr& archivio, int estrazione, int ruota, int numero) {
    for (int pos = 1; pos <= ArchivioEstr::Posizioni; ++pos)
        if (archivio.byte(estrazione, ruota, pos) == numero)
            return true;
    return false;
}

NumeriSegnati RegoleEsito::SegnaGruppo(const ArchivioEstr& archivio, std::span<const int> gruppo, int ruota,
                                       int estrazione) {
    NumeriSegnati s;
    // A wheel or draw out of range returns quanti 0, which matches no sorti kind.
    if (!ruotaValida(ruota) || estrazione < 1 || estrazione > ArchivioEstr::Slot)
        return s;
    for (const int n : gruppo) {
        if (!uscito(archivio, estrazione, ruota, n))
            continue;
        // The count keeps growing past five while only the first five numbers are stored, so a
        // group repeating an out number counts it once per position.
        if (s.quanti < int(s.numeri.size()))
            s.numeri[std::size_t(s.quanti)] = n;
        ++s.quanti;
    }
    return s;
}

bool RegoleEsito::VerificaAmbata(int numero, int ruota, int secondaRuota, int estrazione, int colpo,
                                 ReporterEsito& reporter) const {
    bool vinto = false;
    // Each hit is reported with the wheel where the number actually came out.
    const auto prova = [&](int w) {
        if (!ruotaValida(w) || !uscito(m_archivio, estrazione, w, numero))
            return;
        Colpito c{TipoColpito::Ambata, w, colpo, estrazione, {numero}, 1};
        reporter.colpito(c);
        vinto = true;
    };
    prova(ruota);
    if (secondaRuota != 0)
        prova(secondaRuota);
    return vinto;
}

bool RegoleEsito::VerificaAmboSecco(int primo, int secondo, int ruota, int secondaRuota, int estrazione, bool tutte,
                                    int colpo, ReporterEsito& reporter) const {
    bool vinto = false;
    // Example: with ruota 3 and tutte set, both numbers out on wheel 3 give two hits there,
    // AmboSecco and then AmboSeccoTutte. Other wheels give only AmboSeccoTutte.
    for (int w = 1; w <= 11; ++w) {
        const bool suRuota = w == ruota || w == secondaRuota;
        if (!suRuota && !tutte)
            continue; // nothing could be reported for this wheel
        if (!uscito(m_archivio, estrazione, w, primo) || !uscito(m_archivio, estrazione, w, secondo))
            continue;
        if (suRuota) {
            reporter.colpito({TipoColpito::AmboSecco, w, colpo, estrazione, {primo, secondo}, 2});
            vinto = true;
        }
        if (tutte) {
            reporter.colpito({TipoColpito::AmboSeccoTutte, w, colpo, estrazione, {primo, secondo}, 2});
            vinto = true;
        }
    }
    return vinto;
}

bool RegoleEsito::VerificaSortiSuperiori(const std::vector<int>& gruppo, int ruota, int estrazione, int colpo,
                                         ReporterEsito& reporter) const {
    const NumeriSegnati s = SegnaGruppo(m_archivio, gruppo, ruota, estrazione);
    if (s.quanti < 2 || s.quanti > 5)
        return false;
    reporter.colpito({tipoSorti(s.quanti), ruota, colpo, estrazione, s.numeri, s.quanti});
    return true;
}

EsitoPrevisione RegoleEsito::VerificaEsito(const PrevCorrente& prev, int colpi, ReporterEsito& reporter,
                                           Arresto arresto) const {
    EsitoPrevisione esito;
    for (int c = 1; c <= colpi; ++c) {
        // Example: EstrCorrente 100, colpi 3 and 101 archived draws. Colpo 1 examines draw 101;
        // colpo 2 reaches draw 102 and stops the loop.
        const int d = prev.EstrCorrente + c;
        if (d > m_ultima)
            break; // this colpo and every later one lie beyond the archive
        // Draws before the first archived one are skipped, and later colpi still run.
        if (d < 1)
            continue;
        // The reporter hears only of colpi that are actually examined.
        reporter.inizioColpo(c);
        bool vinto = false;
        for (const int n : prev.colAmbate)
            for (const int w : prev.colRuote)
                vinto |= VerificaAmbata(n, w, 0, d, c, reporter);
        // The all-wheels check of a pair runs once per colpo, with the first wheel, or alone when the
        // forecast names no single wheel.
        if (!prev.colRuote.empty() || prev.Tutte) {
            for (const AmboSecco& a : prev.colAmbiSecchi) {
                if (prev.colRuote.empty()) {
                    // With wheel 0, no wheel counts as the forecast's own, so only all-wheels hits
                    // can come out.
                    vinto |= VerificaAmboSecco(a.primo, a.secondo, 0, 0, d, true, c, reporter);
                    continue;
                }
                for (std::size_t i = 0; i < prev.colRuote.size(); ++i)
                    vinto |= VerificaAmboSecco(a.primo, a.secondo, prev.colRuote[i], 0, d, i == 0 && prev.Tutte, c,
                                               reporter);
            }
        }
        for (const auto& g : prev.colSortiSup)
            for (const int w : prev.colRuote)
                vinto |= VerificaSortiSuperiori(g, w, d, c, reporter);

        // Only the first winning colpo is kept. With TuttiIColpi, later winning colpi still report
        // their hits but leave this unchanged.
        if (vinto && esito.colpoVincente == 0) {
            esito.colpoVincente = c;
            esito.estrazioneVincente = d;
        }
        if (vinto && arresto == Arresto::PrimoColpoVincente)
            break;
    }
    // This is computed from the whole window, whatever colpo the loop stopped at.
    esito.colpiDaGiocare = ColpiDaGiocare(prev.EstrCorrente, colpi, m_ultima);
    // A hit decides the verdict even when colpi remain to be played.
    if (esito.colpoVincente != 0)
        esito.verdetto = Verdetto::Vincente;
    else
        esito.verdetto = esito.colpiDaGiocare > 0 ? Verdetto::InGioco : Verdetto::Negativo;
    return esito;
}
