// The statistics engine's checkers of cinquine, terzine and ambate at chosen positions.
#include "forecasts/core/clsStatistica.h"

// Looks up the cinquina at a 1-based position of m_gruppi.cinquine; when voce finds no entry the
// answer is false and nothing is checked, otherwise hits add to m_gruppi.contatori and their tags
// to Esito.
bool clsStatistica::VerificaCinquina(int posizione, int ruota, int estrazione) {
    const Cinquina* cinquina = VerificheGruppi::voce(m_gruppi.cinquine, posizione);
    return cinquina && VerificheGruppi::VerificaCinquina(VerificheGruppi::archivioLetto(m_archivio), *cinquina, ruota,
                                                         estrazione, m_gruppi.contatori, Esito);
}

bool clsStatistica::VerificaTerzina(int posizione, int ruota, int estrazione) {
    // Same lookup as for cinquine; the check also receives m_prev.Tutte from the current forecast.
    const Terzina* terzina = VerificheGruppi::voce(m_gruppi.terzine, posizione);
    return terzina && VerificheGruppi::VerificaTerzina(VerificheGruppi::archivioLetto(m_archivio), *terzina, ruota,
                                                       estrazione, m_prev.Tutte, m_gruppi.contatori, Esito);
}

bool clsStatistica::VerificaAmbataElenco(int numero, int ruota, int, int estrazione) {
    // Hits are counted straight into m_r.cntAmbate, so they reach the summary's ambate line.
    return VerificheGruppi::VerificaAmbataElenco(VerificheGruppi::archivioLetto(m_archivio), m_gruppi.posizioni, numero,
                                                 ruota, estrazione, m_r.cntAmbate, Esito);
}
