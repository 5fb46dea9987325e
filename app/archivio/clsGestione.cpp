// Archive store operations.
#include "app/archivio/clsGestione.h"

#include "app/archivio/Globals.h"
#include "app/archivio/NumeriLotto.h"

#include <QDate>
#include <cmath>

namespace {
const QString MsgDataNonTrovata = QStringLiteral("Inserisci una data corretta");

EsitoArchivio rifiuto(const QString& why) {
    return {false, why};
}

EsitoArchivio esitoScrittura(const RisultatoScrittura& r) {
    if (r.ok)
        return {};
    return rifiuto(QStringLiteral("Impossibile scrivere l'archivio %1: %2.\nL'archivio non è stato modificato.")
                       .arg(ArchivioEstr::NomeFile(), r.errore));
}

// The number a cell holds, rounded half to even, when it fits a byte; nullopt for anything else. The range is
// checked on the real number, since a typed 1e300 has no integer to become.
std::optional<quint8> numeroCella(const QString& text) {
    bool ok = false;
    const double v = std::nearbyint(text.trimmed().toDouble(&ok));
    if (!ok || !(v >= 0 && v <= 255))
        return std::nullopt;
    return quint8(v);
}

// The positions of the pair in each column of the sums-and-distances table, in drawing order.
constexpr std::array<NumeriLotto::CoppiaPosizioni, FormSomDif::Colonne> CoppieSomDif{
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};
} // namespace

// Every operation reads the file again and reports an archive it cannot read; this copy is only shown.
clsGestione::clsGestione() : m_archivio(ArchivioEstr::carica().value_or(ArchivioEstr())) {}

EsitoArchivio clsGestione::salva(FormEstrazione& w, std::optional<int> n) {
    QString errore;
    std::optional<ArchivioEstr> letto = ArchivioEstr::carica(&errore);
    if (!letto)
        return rifiuto(errore + QStringLiteral("\nL'estrazione non è stata salvata."));
    ArchivioEstr& a = *letto;
    int slot = 0;
    QDate data;
    if (n) {
        slot = *n;
        if (slot < 1 || slot > ArchivioEstr::Slot)
            return rifiuto(QStringLiteral("L'estrazione n° %1 non esiste nell'archivio.").arg(slot));
        data = QDate::fromString(w.lbldataestr().trimmed(), QStringLiteral("d/M/yyyy"));
        if (!data.isValid())
            return rifiuto(QStringLiteral("La data dell'estrazione mostrata non è valida: l'estrazione non è "
                                          "stata salvata."));
    } else {
        const int count = a.conta();
        if (count >= ArchivioEstr::Slot)
            return rifiuto(QStringLiteral("L'archivio è pieno: non è possibile aggiungere altre estrazioni."));
        slot = count + 1;
        data = w.mcdatecombo1Value().value_or(QDate::currentDate());
        if (!data.isValid())
            data = QDate::currentDate();
    }
    if (data.year() < 1 || data.year() > 25599)
        return rifiuto(QStringLiteral("La data dell'estrazione non è valida."));

    // Every cell is read before anything changes: one bad cell refuses the whole draw.
    quint8 numeri[FormEstrazione::Celle];
    for (int k = 0; k < FormEstrazione::Celle; ++k) {
        const std::optional<quint8> v = numeroCella(w.txtestrText(k));
        if (!v)
            return rifiuto(QStringLiteral("La ruota di %1, posizione %2, non contiene un numero valido: "
                                          "l'estrazione non è stata salvata.")
                               .arg(QStringList{"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo",
                                                "Roma", "Torino", "Venezia", "Nazionale"}[k / 5])
                               .arg(k % 5 + 1));
        numeri[k] = *v;
    }

    a.setByte(slot, 0, 1, quint8(data.day()));
    a.setByte(slot, 0, 2, quint8(data.month()));
    a.setByte(slot, 0, 3, quint8(data.year() % 100));
    a.setByte(slot, 0, 4, quint8(data.year() / 100));
    a.setByte(slot, 0, 5, 0);
    for (int k = 0; k < FormEstrazione::Celle; ++k)
        a.setByte(slot, k / 5 + 1, k % 5 + 1, numeri[k]);
    return esitoScrittura(a.scrivi());
}

EsitoArchivio clsGestione::Visualizza(FormEstrazione& w, int n) {
    if (n < 1 || n > ArchivioEstr::Slot)
        return {};
    QString errore;
    const std::optional<ArchivioEstr> letto = ArchivioEstr::carica(&errore);
    if (!letto)
        return rifiuto(errore);
    const ArchivioEstr& a = *letto;
    w.setLbldataestr(a.testoData(n));
    w.setLblnestr(QString::number(n));
    for (int k = 0; k < FormEstrazione::Celle; ++k) {
        w.setTxtestrMask(k, QString());
        w.setTxtestrText(k, QString::number(a.byte(n, k / 5 + 1, k % 5 + 1)));
    }
    return {};
}

EsitoArchivio clsGestione::cancella(FormEstrazione& w, qint16 n) {
    // The archive first: a window that could not read it shows no draw, and the reason is what the user needs.
    QString errore;
    std::optional<ArchivioEstr> letto = ArchivioEstr::carica(&errore);
    if (!letto)
        return rifiuto(errore + QStringLiteral("\nL'estrazione non è stata cancellata."));
    if (n < 1)
        return rifiuto(QStringLiteral("Nessuna estrazione da cancellare."));
    ArchivioEstr& a = *letto;
    const int c = a.conta();
    for (int i = n; i <= c; ++i) {
        for (int r = 0; r < ArchivioEstr::Righe; ++r)
            for (int p = 1; p <= ArchivioEstr::Posizioni; ++p)
                a.setByte(i, r, p, i < ArchivioEstr::Slot ? a.byte(i + 1, r, p) : 0);
    }
    const EsitoArchivio scritto = esitoScrittura(a.scrivi());
    if (!scritto.ok)
        return scritto;
    // Value v shows draw v - 1, so the maximum is the new count + 1.
    w.setVScroll1Max(a.conta() + 1);
    clsGestione().Visualizza(w, n);
    return {};
}

std::optional<int> clsGestione::cercaMese(const ArchivioEstr& a, int mese, int secolo, int anno) {
    int i = 1;
    // Each step compares its own byte only, from where the previous step stopped.
    auto avanza = [&](int pos, int voluto) {
        while (i <= ArchivioEstr::Slot && a.byte(i, 0, pos) != voluto)
            ++i;
        return i <= ArchivioEstr::Slot;
    };
    if (!avanza(4, secolo) || !avanza(3, anno) || !avanza(2, mese))
        return std::nullopt;
    return i;
}

std::optional<int> clsGestione::cercaData(const ArchivioEstr& a, int giorno, int mese, int secolo, int anno) {
    const std::optional<int> inizio = cercaMese(a, mese, secolo, anno);
    if (!inizio)
        return std::nullopt;
    int i = *inizio;
    while (i <= ArchivioEstr::Slot && a.byte(i, 0, 1) < giorno)
        ++i;
    if (i > ArchivioEstr::Slot)
        return std::nullopt;
    return i;
}

EsitoArchivio clsGestione::Trova(FormEstrazione& w, int giorno, int mese, int secolo, int anno) {
    QString errore;
    const std::optional<ArchivioEstr> letto = ArchivioEstr::carica(&errore);
    if (!letto)
        return rifiuto(errore);
    const auto found = cercaData(*letto, giorno, mese, secolo, anno);
    if (!found)
        return rifiuto(MsgDataNonTrovata);
    if (w.haGriglia())
        Visualizza(w, *found);
    w.setVScroll1Value(*found + 1);
    return {};
}

EsitoArchivio clsGestione::VisualizzaSomDif(FormSomDif& frm, int n) {
    if (n < 1 || n > ArchivioEstr::Slot)
        return {};
    QString errore;
    const std::optional<ArchivioEstr> letto = ArchivioEstr::carica(&errore);
    if (!letto)
        return rifiuto(errore);
    m_archivio = *letto;
    frm.setLbldataestr(m_archivio.testoData(n));
    frm.setLblnestr(QString::number(n));
    if (frm.optdistcicloValue())
        CalcolaDistCiclo(n);
    else if (frm.optdistmatValue())
        CalcolaDistMat(n);
    else if (frm.optsommatValue())
        CalcolaSomma(n);
    for (int r = 0; r < FormSomDif::Righe; ++r)
        for (int k = 0; k < FormSomDif::Colonne; ++k) {
            // No mask, so that any number can be shown.
            frm.setCellaMask(k, r, QString());
            frm.setCellaText(k, r, QString::number(m_somDif[std::size_t(k)][std::size_t(r)]));
        }
    for (int i = 0; i < FormSomDif::Righe - 1; ++i)
        for (int j = i + 1; j < FormSomDif::Righe; ++j)
            for (int k = 0; k < FormSomDif::Colonne; ++k)
                if (m_somDif[std::size_t(k)][std::size_t(i)] == m_somDif[std::size_t(k)][std::size_t(j)]) {
                    frm.setCellaBackColor(k, i, FormSomDif::Giallo);
                    frm.setCellaBackColor(k, j, FormSomDif::Giallo);
                }
    return {};
}

void clsGestione::riempiSomDif(int n, qint16 (*misura)(qint32 a, qint32 b)) {
    m_somDif = NumeriLotto::MisuraCoppie(m_archivio, n, CoppieSomDif, misura);
}

void clsGestione::CalcolaDistCiclo(int n) {
    riempiSomDif(n, NumeriLotto::DistanzaCiclo);
}

void clsGestione::CalcolaDistMat(int n) {
    riempiSomDif(n, NumeriLotto::Differenza);
}

void clsGestione::CalcolaSomma(int n) {
    riempiSomDif(n, [](qint32 a, qint32 b) {
        qint32 somma = a + b;
        return Globals::Fuori90(somma);
    });
}
