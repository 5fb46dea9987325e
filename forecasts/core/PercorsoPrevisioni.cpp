// The walk over the forecasts of a run's methods.
#include "forecasts/core/PercorsoPrevisioni.h"

#include "forecasts/core/FileMetodi.h"

// The folder is taken once here and handed to the listing and to every read, so one walk never
// asks CartellaMetodi again.
PercorsoPrevisioni::PercorsoPrevisioni(bool tutti, const QString& testoCombo, MetodoIlleggibile seIlleggibile)
    : m_cartella(CartellaMetodi()), m_seIlleggibile(seIlleggibile) {
    Esito<QStringList> elencati = ElencaMetodi(tutti, testoCombo, m_cartella);
    if (elencati.ok())
        m_metodi = std::move(elencati).valore();
    else
        m_elenco = Fallimento{elencati.errore()};
}

Esito<bool> PercorsoPrevisioni::percorri(PrevCorrente& corrente, const Applica& applica, const Valuta& valuta,
                                         const DopoMetodo& dopoMetodo) {
    // A list that could not be made fails every walk with its message before any file is read.
    if (!m_elenco.ok())
        return Fallimento{m_elenco.errore()};
    for (int metodo = 0; metodo < m_metodi.size(); ++metodo) {
        const Esito<RecordMetodo> letto = LeggiMetodo(m_metodi[metodo], m_cartella);
        if (!letto.ok()) {
            if (m_seIlleggibile == MetodoIlleggibile::Termina)
                return Fallimento{letto.errore()};
            // insert reports false for a name already noted, so a method listed twice or met again
            // on a later walk adds one message only.
            if (m_giaEsclusi.insert(m_metodi[metodo]).second)
                m_esclusi << letto.errore();
            continue;
        }
        const RecordMetodo& r = letto.valore();
        const int n = ContaPrevisioni(r);
        for (int k = 1; k <= n; ++k) {
            // A slot that does not apply is skipped before CaricaPrevisione, so corrente keeps the
            // last forecast that applied.
            if (!applica(r.estrazione(k), r.byte(k, RecordMetodo::RigaColpi, 1)))
                continue;
            const int colpi = CaricaPrevisione(r, k, corrente);
            if (!valuta(metodo, colpi))
                return false;
        }
        // An empty dopoMetodo is never called; a method left out never reaches it.
        if (dopoMetodo && !dopoMetodo(metodo))
            return false;
    }
    return true;
}
