// Checkers of cinquine, terzine and ambate at chosen positions.
#include "forecasts/core/VerificheGruppi.h"

#include "app/archivio/Globals.h"
#include "app/archivio/NumeriLotto.h"
#include "forecasts/core/RegoleEsito.h"
#include "forecasts/core/TestiEsito.h"

#include <algorithm>

namespace {

// The groups are matched on the wheels Bari to Venezia; Nazionale is not among them.
constexpr int UltimaRuota = 10;

// Wheels 1 to 10 only; Nazionale and any out-of-range code give no group hit.
bool ruotaDeiGruppi(int ruota) {
    return ruota >= 1 && ruota <= UltimaRuota;
}

// Counters stop at their largest value rather than turn negative.
template <typename T> void aggiungi(T& contatore, qint32 quanti) {
    // The sum is taken in qint64 so the addition itself cannot overflow a qint16 or qint32 counter
    // before NumeriLotto::Entro brings it back into T.
    contatore = NumeriLotto::Entro<T>(qint64(contatore) + quanti);
}

// A hit of k numbers of a group counts with the smaller combinations inside it.
void contaGruppo(VerificheGruppi::ContatoriGruppi& c, int k) {
    // With k = 3 this adds three ambi and one terno, as the header's "a terno is also three ambi"
    // states.
    aggiungi(c.ambi, NumeriLotto::Combinazioni(k, 2));
    aggiungi(c.terni, NumeriLotto::Combinazioni(k, 3));
    aggiungi(c.quaterne, NumeriLotto::Combinazioni(k, 4));
    aggiungi(c.cinquine, NumeriLotto::Combinazioni(k, 5));
}

} // namespace

namespace VerificheGruppi {

const ArchivioEstr& archivioLetto(const Esito<ArchivioEstr>& letto) {
    // The empty archive is static, so the reference stays valid; when the read succeeded the
    // reference points into letto, which the caller must keep alive.
    static const ArchivioEstr vuoto;
    return letto.ok() ? letto.valore() : vuoto;
}

QStringList righeCinquina(const ArchivioEstr& archivio, const Cinquina& numeri, int ruota, int estrazione, int colpo) {
    // Indexed by the count out minus 2: 2 numbers give the ambo line, 5 the cinquina line.
    static const QString tipi[] = {QStringLiteral(" Ambo in cinquina"), QStringLiteral(" Terno in cinquina"),
                                   QStringLiteral(" Quaterna in cinquina"), QStringLiteral(" Cinquina secca ")};
    if (!ruotaDeiGruppi(ruota))
        return {};
    const NumeriSegnati s = RegoleEsito::SegnaGruppo(archivio, numeri, ruota, estrazione);
    // Fewer than two numbers out is no hit and no line.
    if (s.quanti < 2)
        return {};
    return {TestiEsito::rigaGruppo(tipi[s.quanti - 2], s.segnati(), ruota, colpo)};
}

QStringList righeTerzina(const ArchivioEstr& archivio, const Terzina& numeri, int ruota, int estrazione, int colpo) {
    QStringList righe;
    // Every wheel is scanned, not only the given one, because three numbers out on another wheel
    // still make a line.
    for (int w = 1; w <= UltimaRuota; ++w) {
        const NumeriSegnati s = RegoleEsito::SegnaGruppo(archivio, numeri, w, estrazione);
        // Two numbers out count only on the given wheel; on another wheel they give nothing.
        if (s.quanti == 2 && w == ruota)
            righe << TestiEsito::rigaGruppo(QStringLiteral(" Ambo in terzina"), s.segnati(), w, colpo);
        // This line does not depend on whether the forecast plays all wheels, unlike
        // VerificaTerzina's " TT".
        if (s.quanti == 3)
            righe << TestiEsito::rigaGruppo(w == ruota ? QStringLiteral(" Terno secco")
                                                       : QStringLiteral(" Terno secco a tutte "),
                                            s.segnati(), w, colpo);
    }
    return righe;
}

void GruppiStatistica::IncrementaFrequenza(qint32 n) {
    if (n >= 1 && n <= 90)
        aggiungi(frequenze[std::size_t(n)], 1);
}

bool VerificaCinquina(const ArchivioEstr& archivio, const Cinquina& numeri, int ruota, int estrazione,
                      ContatoriGruppi& contatori, QString& esito) {
    // Indexed by the count out minus 2, as in righeCinquina's kinds.
    static const QLatin1String sigle[] = {QLatin1String(" Ac"), QLatin1String(" Tc"), QLatin1String(" Qc"),
                                          QLatin1String(" C")};
    if (!ruotaDeiGruppi(ruota))
        return false;
    const NumeriSegnati s = RegoleEsito::SegnaGruppo(archivio, numeri, ruota, estrazione);
    if (s.quanti < 2)
        return false;
    contaGruppo(contatori, s.quanti);
    esito += TestiEsito::etichettaGruppo(sigle[s.quanti - 2], s.segnati(), ruota);
    return true;
}

bool VerificaTerzina(const ArchivioEstr& archivio, const Terzina& numeri, int ruota, int estrazione, bool tutte,
                     ContatoriGruppi& contatori, QString& esito) {
    bool vinto = false;
    for (int w = 1; w <= UltimaRuota; ++w) {
        const NumeriSegnati s = RegoleEsito::SegnaGruppo(archivio, numeri, w, estrazione);
        QLatin1String sigla;
        // Only the given wheel counts an ambo, and there a terno is counted with its three ambi.
        if (w == ruota && (s.quanti == 2 || s.quanti == 3)) {
            contaGruppo(contatori, s.quanti);
            // A terno on the given wheel also counts among the terni on all wheels when the
            // forecast plays them.
            if (s.quanti == 3 && tutte)
                aggiungi(contatori.terniTutte, 1);
            sigla = s.quanti == 2 ? QLatin1String(" At") : QLatin1String(" T");
        } else if (s.quanti == 3 && tutte) {
            aggiungi(contatori.terniTutte, 1);
            sigla = QLatin1String(" TT");
        } else {
            continue;
        }
        esito += TestiEsito::etichettaGruppo(sigla, s.segnati(), w);
        // Several wheels may each append a tag; the result is true once any of them hit.
        vinto = true;
    }
    return vinto;
}

bool VerificaAmbataElenco(const ArchivioEstr& archivio, std::span<const int> posizioni, int numero, int ruota,
                          int estrazione, qint32& cntAmbate, QString& esito) {
    // Here the wheel may be 1 to 11, Nazionale included, unlike the group checkers; the draw must
    // lie within the archive's slots.
    if (ruota < 1 || ruota > 11 || estrazione < 1 || estrazione > ArchivioEstr::Slot)
        return false;
    for (const int p : posizioni) {
        if (p < 1 || p > ArchivioEstr::Posizioni || archivio.byte(estrazione, ruota, p) != numero)
            continue;
        aggiungi(cntAmbate, 1);
        esito += QStringLiteral(" E ") + QString::number(numero) + QStringLiteral(" (") + QString::number(p) +
                 QStringLiteral(") ") + Globals::SiglaRuota(ruota) + QStringLiteral(" **");
        // Stops at the first matching position, so one call adds at most one ambata and one tag.
        return true;
    }
    return false;
}

} // namespace VerificheGruppi
