// The check engine's number helpers and checkers of cinquine and terzine.
#include "forecasts/core/clsMetodo.h"

namespace {

using NumeriLotto::CoppiaPosizioni;

// Neighbouring positions, the last with the first.
constexpr std::array<CoppiaPosizioni, 5> CoppieConsecutive{{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}};
// Every pair of positions: the neighbours first, then the others.
constexpr std::array<CoppiaPosizioni, 10> CoppieTutte{
    {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 5}}};

// Writes the lines of a checker; true when there were any (a failed write shows in the report's state).
bool scrivi(ReportTesto& report, const QStringList& righe) {
    report.righe(righe);
    return !righe.isEmpty();
}

} // namespace

QString clsMetodo::get_data(qint32 estrazione) const {
    if (estrazione < 1 || estrazione > ArchivioEstr::Slot)
        return {};
    return VerificheGruppi::archivioLetto(m_archivio).testoData(estrazione);
}

bool clsMetodo::VerificaCinquina(const Cinquina& numeri, int ruota, int estrazione) {
    return scrivi(m_report, VerificheGruppi::righeCinquina(VerificheGruppi::archivioLetto(m_archivio), numeri, ruota,
                                                           estrazione, m_colpo));
}

bool clsMetodo::VerificaTerzina(int ruota, int posizione, int estrazione) {
    const Terzina* terzina = VerificheGruppi::voce(m_terzine, posizione);
    return terzina && scrivi(m_report, VerificheGruppi::righeTerzina(VerificheGruppi::archivioLetto(m_archivio),
                                                                     *terzina, ruota, estrazione, m_colpo));
}

void clsMetodo::CalcolaDistCicloConsecutive(int estrazione) {
    m_distCiclo = NumeriLotto::MisuraCoppie(VerificheGruppi::archivioLetto(m_archivio), estrazione, CoppieConsecutive,
                                            NumeriLotto::DistanzaCiclo);
}

void clsMetodo::CalcolaDistMat(int estrazione) {
    m_distMat = NumeriLotto::MisuraCoppie(VerificheGruppi::archivioLetto(m_archivio), estrazione, CoppieTutte,
                                          NumeriLotto::Differenza);
}
