// Archive store operations.
#include "app/archivio/clsGestione.h"

#include "app/archivio/Globals.h"
#include "app/archivio/NumeriLotto.h"

#include <QDate>
#include <cmath>

namespace {
const QString MsgDataNonTrovata = QStringLiteral("Inserisci una data corretta");
const QString MsgCambiato =
    QStringLiteral("L'archivio %1 è cambiato dopo che questa finestra lo ha letto: l'estrazione non è stata %2.");

Esito<void> esitoScrittura(const Esito<void>& r) {
    if (r.ok())
        return {};
    return Fallimento{QStringLiteral("Impossibile scrivere l'archivio %1: %2.\nL'archivio non è stato modificato.")
                          .arg(ArchivioEstr::NomeFile(), r.errore())};
}

// The number a cell holds, rounded half to even, when it fits a byte; nullopt for anything else. The range is
// checked on the real number, since a typed 1e300 has no integer to become.
std::optional<quint8> numeroCella(const QString& text) {
    // Converts the cell text to a byte. Rounding uses the current rounding mode, which is half to
    // even by default, so "12.5" gives 12, "13.5" gives 14, and "-0.4" gives -0, which passes as
    // 0. Text that does not parse leaves ok false.
    bool ok = false;
    const double v = std::nearbyint(text.trimmed().toDouble(&ok));
    // The test is written negated so that a NaN is refused too, since both comparisons with it are
    // false. Any value outside 0..255, such as 256 or 1e300, is refused before the narrowing cast.
    if (!ok || !(v >= 0 && v <= 255))
        return std::nullopt;
    return quint8(v);
}

// The positions of the pair in each column of the sums-and-distances table, in drawing order.
constexpr std::array<NumeriLotto::CoppiaPosizioni, FormSomDif::Colonne> CoppieSomDif{
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};
} // namespace

Esito<void> clsGestione::salva(FormEstrazione& w, std::optional<int> n) {
    Esito<ArchivioEstr> letto = ArchivioEstr::carica();
    if (!letto.ok())
        return Fallimento{letto.errore() + QStringLiteral("\nL'estrazione non è stata salvata.")};
    ArchivioEstr& a = letto.valore();
    if (superato(w, a))
        return Fallimento{MsgCambiato.arg(ArchivioEstr::NomeFile(), QStringLiteral("salvata"))};
    // From here on a is a private copy that the steps below change in memory. The file is touched
    // only by scrivi, after every check has passed.
    int slot = 0;
    QDate data;
    if (n) {
        slot = *n;
        if (slot < 1 || slot > ArchivioEstr::Slot)
            return Fallimento{QStringLiteral("L'estrazione n° %1 non esiste nell'archivio.").arg(slot)};
        // An overwrite takes its date back from the label that mostra filled. A label that is
        // empty or hand-edited into another shape fails to parse here, and the draw is refused.
        data = QDate::fromString(w.lbldataestr().trimmed(), QStringLiteral("d/M/yyyy"));
        if (!data.isValid())
            return Fallimento{QStringLiteral("La data dell'estrazione mostrata non è valida: l'estrazione non è "
                                             "stata salvata.")};
    } else {
        const int count = a.conta();
        if (count >= ArchivioEstr::Slot)
            return Fallimento{QStringLiteral("L'archivio è pieno: non è possibile aggiungere altre estrazioni.")};
        // Appending goes right after the last counted draw: with 3 draws the new one takes slot 4.
        slot = count + 1;
        data = w.mcdatecombo1Value().value_or(QDate::currentDate());
        // A picker value that is present but invalid falls back to today as well, just like an
        // empty picker.
        if (!data.isValid())
            data = QDate::currentDate();
    }
    // The year is stored as two bytes, year % 100 and year / 100. For 2024 that is 24 and 20.
    // 25599 gives 255 as its high byte, the largest that fits, while 25600 would need 256.
    if (data.year() < 1 || data.year() > 25599)
        return Fallimento{QStringLiteral("La data dell'estrazione non è valida.")};

    // Every cell is read before anything changes: one bad cell refuses the whole draw.
    quint8 numeri[FormEstrazione::Celle];
    for (int k = 0; k < FormEstrazione::Celle; ++k) {
        const std::optional<quint8> v = numeroCella(w.txtestrText(k));
        if (!v)
            return Fallimento{QStringLiteral("La ruota di %1, posizione %2, non contiene un numero valido: "
                                             "l'estrazione non è stata salvata.")
                                  .arg(QStringList{"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli",
                                                   "Palermo", "Roma", "Torino", "Venezia", "Nazionale"}[k / 5])
                                  .arg(k % 5 + 1)};
        numeri[k] = *v;
    }

    // Row 0 of a slot holds the date: day, month, year within the century, century, and a zero in
    // position 5.
    a.setByte(slot, 0, 1, quint8(data.day()));
    a.setByte(slot, 0, 2, quint8(data.month()));
    a.setByte(slot, 0, 3, quint8(data.year() % 100));
    a.setByte(slot, 0, 4, quint8(data.year() / 100));
    a.setByte(slot, 0, 5, 0);
    // Cell k goes to row k / 5 + 1, position k % 5 + 1. For example, k = 12 is Firenze (row 3),
    // position 3, the same wheel the error message above names for it.
    for (int k = 0; k < FormEstrazione::Celle; ++k)
        a.setByte(slot, k / 5 + 1, k % 5 + 1, numeri[k]);
    const Esito<void> scritto = esitoScrittura(a.scrivi());
    // The window records the written bytes only when the write succeeded. The next superato then
    // compares against what is now on disk, so the window's own save does not count as a change.
    if (scritto.ok())
        w.setArchivioLetto(a.bytes());
    return scritto;
}

bool clsGestione::superato(const FormEstrazione& w, const ArchivioEstr& a) {
    const std::optional<QByteArray> letto = w.archivioLetto();
    // A window that has kept nothing has no stale copy, so it is never treated as out of date.
    return letto && *letto != a.bytes();
}

bool clsGestione::cambiato(const FormEstrazione& w) {
    const Esito<ArchivioEstr> ora = ArchivioEstr::carica();
    return ora.ok() && superato(w, ora.valore());
}

Esito<void> clsGestione::Visualizza(FormEstrazione& w, int n) {
    // A slot outside the archive is not an error: nothing is read and nothing is shown.
    if (n < 1 || n > ArchivioEstr::Slot)
        return {};
    const Esito<ArchivioEstr> letto = ArchivioEstr::carica();
    if (!letto.ok())
        return Fallimento{letto.errore()};
    mostra(w, letto.valore(), n);
    return {};
}

void clsGestione::mostra(FormEstrazione& w, const ArchivioEstr& a, int n) {
    if (n < 1 || n > ArchivioEstr::Slot)
        return;
    // The window keeps these bytes before its cells are filled, so the next write is checked
    // against the very archive that was shown.
    w.setArchivioLetto(a.bytes());
    w.setLbldataestr(a.testoData(n));
    w.setLblnestr(QString::number(n));
    for (int k = 0; k < FormEstrazione::Celle; ++k) {
        w.setTxtestrMask(k, QString());
        w.setTxtestrText(k, QString::number(a.byte(n, k / 5 + 1, k % 5 + 1)));
    }
}

Esito<void> clsGestione::cancella(FormEstrazione& w, qint16 n) {
    // The archive first: a window that could not read it shows no draw, and the reason is what the user needs.
    Esito<ArchivioEstr> letto = ArchivioEstr::carica();
    if (!letto.ok())
        return Fallimento{letto.errore() + QStringLiteral("\nL'estrazione non è stata cancellata.")};
    if (n < 1)
        return Fallimento{QStringLiteral("Nessuna estrazione da cancellare.")};
    ArchivioEstr& a = letto.valore();
    if (superato(w, a))
        return Fallimento{MsgCambiato.arg(ArchivioEstr::NomeFile(), QStringLiteral("cancellata"))};
    const int c = a.conta();
    // Every slot from n to the count takes the bytes of the slot after it, and the last slot of
    // the file takes zeros. With n = 2 and 5 draws, slots 2 to 5 take slots 3 to 6. When n is past
    // the count the loop does nothing, and the unchanged bytes are still written.
    for (int i = n; i <= c; ++i) {
        for (int r = 0; r < ArchivioEstr::Righe; ++r)
            for (int p = 1; p <= ArchivioEstr::Posizioni; ++p)
                a.setByte(i, r, p, i < ArchivioEstr::Slot ? a.byte(i + 1, r, p) : 0);
    }
    const Esito<void> scritto = esitoScrittura(a.scrivi());
    if (!scritto.ok())
        return scritto;
    // Value v shows draw v - 1, so the maximum is the new count + 1. The draw now at slot n is shown from what
    // was just written.
    w.setVScroll1Max(a.conta() + 1);
    mostra(w, a, n);
    return {};
}

std::optional<int> clsGestione::cercaMese(const ArchivioEstr& a, int mese, int secolo, int anno) {
    int i = 1;
    // Each step compares its own byte only, from where the previous step stopped.
    auto avanza = [&](int pos, int voluto) {
        // Because i is captured by reference, each call starts where the previous one stopped. The
        // year search therefore begins at the first slot of the century, and the month search at
        // the first slot of that year.
        while (i <= ArchivioEstr::Slot && a.byte(i, 0, pos) != voluto)
            ++i;
        return i <= ArchivioEstr::Slot;
    };
    // The short-circuit fixes the order: century, then year, then month. The first step that runs
    // past the last slot ends the search with nullopt.
    if (!avanza(4, secolo) || !avanza(3, anno) || !avanza(2, mese))
        return std::nullopt;
    return i;
}

std::optional<int> clsGestione::cercaData(const ArchivioEstr& a, int giorno, int mese, int secolo, int anno) {
    const std::optional<int> inizio = cercaMese(a, mese, secolo, anno);
    if (!inizio)
        return std::nullopt;
    int i = *inizio;
    // Within the month, the search moves on while the day is before the wanted one. It does not
    // look at the month byte again, so the result is the first draw on or after that day. For days
    // 3, 10 and 17 and a wanted day of 15, it stops at 17.
    while (i <= ArchivioEstr::Slot && a.byte(i, 0, 1) < giorno)
        ++i;
    if (i > ArchivioEstr::Slot)
        return std::nullopt;
    return i;
}

Esito<void> clsGestione::Trova(FormEstrazione& w, int giorno, int mese, int secolo, int anno) {
    const Esito<ArchivioEstr> letto = ArchivioEstr::carica();
    if (!letto.ok())
        return Fallimento{letto.errore()};
    const auto found = cercaData(letto.valore(), giorno, mese, secolo, anno);
    if (!found)
        return Fallimento{MsgDataNonTrovata};
    // Only a window that has the number grid shows the draw. The scroll bar moves in either case,
    // to the slot plus one, the same offset that cancella uses.
    if (w.haGriglia())
        mostra(w, letto.valore(), *found);
    w.setVScroll1Value(*found + 1);
    return {};
}

Esito<void> clsGestione::VisualizzaSomDif(FormSomDif& frm, int n) {
    if (n < 1 || n > ArchivioEstr::Slot)
        return {};
    const Esito<ArchivioEstr> letto = ArchivioEstr::carica();
    if (!letto.ok())
        return Fallimento{letto.errore()};
    const ArchivioEstr& a = letto.valore();
    frm.setLbldataestr(a.testoData(n));
    frm.setLblnestr(QString::number(n));
    // With no option chosen, none of these runs and m_somDif keeps the table from the last
    // measure.
    if (frm.optdistcicloValue())
        CalcolaDistCiclo(a, n);
    else if (frm.optdistmatValue())
        CalcolaDistMat(a, n);
    else if (frm.optsommatValue())
        CalcolaSomma(a, n);
    for (int r = 0; r < FormSomDif::Righe; ++r)
        for (int k = 0; k < FormSomDif::Colonne; ++k) {
            // No mask, so that any number can be shown.
            frm.setCellaMask(k, r, QString());
            frm.setCellaText(k, r, QString::number(m_somDif[std::size_t(k)][std::size_t(r)]));
        }
    // Every pair of rows is compared column by column, and both cells of each equal pair turn
    // yellow. A column reading 5, 7, 5 paints rows 0 and 2.
    for (int i = 0; i < FormSomDif::Righe - 1; ++i)
        for (int j = i + 1; j < FormSomDif::Righe; ++j)
            for (int k = 0; k < FormSomDif::Colonne; ++k)
                if (m_somDif[std::size_t(k)][std::size_t(i)] == m_somDif[std::size_t(k)][std::size_t(j)]) {
                    frm.setCellaBackColor(k, i, FormSomDif::Giallo);
                    frm.setCellaBackColor(k, j, FormSomDif::Giallo);
                }
    return {};
}

void clsGestione::riempiSomDif(const ArchivioEstr& archivio, int n, qint16 (*misura)(qint32, qint32)) {
    // The whole table is replaced, so no value from an earlier measure is left in it.
    m_somDif = NumeriLotto::MisuraCoppie(archivio, n, CoppieSomDif, misura);
}

void clsGestione::CalcolaDistCiclo(const ArchivioEstr& archivio, int n) {
    riempiSomDif(archivio, n, NumeriLotto::DistanzaCiclo);
}

void clsGestione::CalcolaDistMat(const ArchivioEstr& archivio, int n) {
    riempiSomDif(archivio, n, NumeriLotto::Differenza);
}

void clsGestione::CalcolaSomma(const ArchivioEstr& archivio, int n) {
    riempiSomDif(archivio, n, [](qint32 a, qint32 b) {
        qint32 somma = a + b;
        return Globals::Fuori90(somma);
    });
}
