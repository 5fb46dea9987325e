// Archive store operations.
#include "clsGestione.h"

#include <QDate>
#include <cmath>

namespace {
const QString MsgDataNonTrovata = QStringLiteral("Inserisci una data corretta");

// This builds a failed result carrying why as its message.
EsitoArchivio rifiuto(const QString& why) {
    return {false, why};
}

EsitoArchivio esitoScrittura(const RisultatoScrittura& r) {
    if (r.ok)
        return {};
    // The writer's own error text is placed inside the message, which also says the archive is
    // unchanged.
    return rifiuto(
        QStringLiteral("Impossibile scrivere l'archivio: %1.\nL'archivio non è stato modificato.").arg(r.errore));
}

// The number a cell holds, rounded half to even; nullopt for text that is not a number.
std::optional<long long> numeroCella(const QString& text) {
    bool ok = false;
    // Surrounding blanks are dropped first. Empty or non-numeric text and infinite or NaN values
    // all give nullopt, so the cast below only sees finite numbers.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return static_cast<long long>(std::nearbyint(v));
}
} // namespace

clsGestione::clsGestione() : m_archivio(ArchivioEstr::carica()) {}

EsitoArchivio clsGestione::salva(FormEstrazione& w, std::optional<int> n) {
    // salva works on a freshly loaded copy rather than on m_archivio, and writes the whole copy
    // back at the end.
    ArchivioEstr a = ArchivioEstr::carica();
    int slot = 0;
    QDate data;
    if (n) {
        slot = *n;
        if (slot < 1 || slot > ArchivioEstr::Slot)
            return rifiuto(QStringLiteral("L'estrazione n° %1 non esiste nell'archivio.").arg(slot));
        // With n, the existing slot is overwritten using the date the window shows, read as
        // d/M/yyyy, for example "5/3/2021".
        data = QDate::fromString(w.lbldataestr().trimmed(), QStringLiteral("d/M/yyyy"));
        if (!data.isValid())
            return rifiuto(QStringLiteral("La data dell'estrazione mostrata non è valida: l'estrazione non è "
                                          "stata salvata."));
    } else {
        const int count = a.conta();
        if (count >= ArchivioEstr::Slot)
            return rifiuto(QStringLiteral("L'archivio è pieno: non è possibile aggiungere altre estrazioni."));
        // Without n the draw goes after the last counted one: with 120 draws it goes to slot 121.
        slot = count + 1;
        data = w.mcdatecombo1Value().value_or(QDate::currentDate());
        if (!data.isValid())
            data = QDate::currentDate();
    }
    // The year is stored as two bytes, year % 100 and year / 100, and the second must fit in a
    // byte: 25599 / 100 = 255.
    if (data.year() < 1 || data.year() > 25599)
        return rifiuto(QStringLiteral("La data dell'estrazione non è valida."));

    // Every cell is read before anything changes: one bad cell refuses the whole draw.
    quint8 numeri[FormEstrazione::Celle];
    for (int k = 0; k < FormEstrazione::Celle; ++k) {
        const auto v = numeroCella(w.txtestrText(k));
        // Each number is stored in a single byte, so only 0 .. 255 is accepted here.
        if (!v || *v < 0 || *v > 255)
            return rifiuto(QStringLiteral("La ruota di %1, posizione %2, non contiene un numero valido: "
                                          "l'estrazione non è stata salvata.")
                               .arg(QStringList{"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo",
                                                "Roma", "Torino", "Venezia", "Nazionale"}[k / 5])
                               .arg(k % 5 + 1));
        numeri[k] = quint8(*v);
    }

    // Row 0 of the slot holds the date: bytes 1 to 4 are day, month, year within the century and
    // century, and byte 5 is cleared. For example, 7/9/2021 stores 7, 9, 21, 20, 0.
    a.setByte(slot, 0, 1, quint8(data.day()));
    a.setByte(slot, 0, 2, quint8(data.month()));
    a.setByte(slot, 0, 3, quint8(data.year() % 100));
    a.setByte(slot, 0, 4, quint8(data.year() / 100));
    a.setByte(slot, 0, 5, 0);
    // Wheel rows are 1 .. 11 and positions 1 .. 5, so cell 12 goes to row 3, position 3.
    for (int k = 0; k < FormEstrazione::Celle; ++k)
        a.setByte(slot, k / 5 + 1, k % 5 + 1, numeri[k]);
    return esitoScrittura(a.scrivi());
}

void clsGestione::Visualizza(FormEstrazione& w, int n) {
    // An n outside 1 .. Slot leaves the window unchanged.
    if (n < 1 || n > ArchivioEstr::Slot)
        return;
    const ArchivioEstr a = ArchivioEstr::carica();
    w.setLbldataestr(a.testoData(n));
    w.setLblnestr(QString::number(n));
    for (int k = 0; k < FormEstrazione::Celle; ++k) {
        w.setTxtestrMask(k, QString());
        w.setTxtestrText(k, QString::number(a.byte(n, k / 5 + 1, k % 5 + 1)));
    }
}

EsitoArchivio clsGestione::cancella(FormEstrazione& w, qint16 n) {
    if (n < 1)
        return rifiuto(QStringLiteral("Nessuna estrazione da cancellare."));
    ArchivioEstr a = ArchivioEstr::carica();
    const int c = a.conta();
    // Each slot from n to the last counted draw takes every row of the next slot, so later draws
    // move down by one; the final slot, having no next one, is zeroed. For example, with count 10
    // and n 4, slots 4 .. 9 take slots 5 .. 10 and slot 10 takes slot 11.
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
    // This shows the draw that now sits in slot n, the one that followed the deleted draw.
    clsGestione().Visualizza(w, n);
    return {};
}

std::optional<int> clsGestione::cercaMese(const ArchivioEstr& a, int mese, int secolo, int anno) {
    int i = 1;
    // Each step compares its own byte only, from where the previous step stopped.
    auto avanza = [&](int pos, int voluto) {
        // The index only moves forward, so the slot found is the first with the wanted month byte
        // at or after the first with the wanted year byte, which itself is at or after the first
        // with the wanted century.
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
    // Starting at the month's first slot, slots whose day byte is below giorno are skipped. If the
    // days stored from there are 3 and 6, asking for the 4th gives the slot holding 6.
    while (i <= ArchivioEstr::Slot && a.byte(i, 0, 1) < giorno)
        ++i;
    if (i > ArchivioEstr::Slot)
        return std::nullopt;
    return i;
}

EsitoArchivio clsGestione::Trova(FormEstrazione& w, int giorno, int mese, int secolo, int anno) {
    const auto found = cercaData(ArchivioEstr::carica(), giorno, mese, secolo, anno);
    if (!found)
        return rifiuto(MsgDataNonTrovata);
    // Only a window with a grid has the draw drawn here; every window has its bar moved.
    if (w.haGriglia())
        Visualizza(w, *found);
    // The bar value is the slot + 1, so a draw found in slot 37 sets the value 38.
    w.setVScroll1Value(*found + 1);
    return {};
}
