// Encoding of one forecast into its slot.
#include "forecasts/core/CodificaPrevisione.h"

#include "forecasts/core/FileMetodi.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int Chiude = 99;

bool inByte(int v) {
    return v >= 0 && v <= 255;
}

// Writes values into row riga from position 1; false when one does not fit a byte or the row would overflow.
bool scriviRiga(RecordMetodo& r, int slot, int riga, const QList<int>& valori) {
    if (valori.size() > RecordMetodo::Posizioni)
        return false;
    for (qsizetype i = 0; i < valori.size(); ++i) {
        if (!inByte(valori[i]))
            return false;
        r.setByte(slot, riga, int(i) + 1, quint8(valori[i]));
    }
    return true;
}

QList<int> conChiusure(const QList<QList<int>>& gruppi) {
    QList<int> valori;
    for (const auto& g : gruppi) {
        valori += g;
        valori << Chiude;
    }
    return valori;
}

// The numbers of a telephone text as the loader shows it; nullopt when a group is not shown (a first group below
// 10 leaves the text starting with ".").
std::optional<QList<int>> numeriTelefono(const QString& testo) {
    QList<int> numeri;
    if (testo.isEmpty())
        return numeri;
    for (const QString& gruppo : testo.split(QLatin1Char('.'))) {
        bool ok = false;
        numeri << gruppo.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return numeri;
}

// The pairs that groups of ambi secchi stand for: the first and the last number of each group, an empty group
// repeating the pair before it (none before it: 0-0).
std::vector<AmboSecco> coppie(const QList<QList<int>>& gruppi) {
    std::vector<AmboSecco> v;
    AmboSecco coppia;
    for (const auto& g : gruppi) {
        if (!g.isEmpty()) {
            coppia.primo = g.first();
            if (g.size() > 1)
                coppia.secondo = g.last();
        }
        v.push_back(coppia);
    }
    return v;
}

// Groups of sorti superiori as they play: empty groups stand for nothing.
std::vector<std::vector<int>> gruppiPieni(const QList<QList<int>>& gruppi) {
    std::vector<std::vector<int>> v;
    for (const auto& g : gruppi)
        if (!g.isEmpty())
            v.emplace_back(g.begin(), g.end());
    return v;
}

// Whether no pair or group holds a 99. The loader takes a 99 that opens the row for a number (99 99 plays the
// group {99}) while the editor shows it as the close it is everywhere else (";"), so such a forecast would be
// played as one thing and shown, and saved again, as another; a 99 further on reads back as a close anyway.
bool senza99(const QList<QList<int>>& gruppi) {
    return std::none_of(gruppi.begin(), gruppi.end(), [](const QList<int>& g) { return g.contains(Chiude); });
}

// Whether the slot, read back by the loader every engine uses and by the editor, holds the forecast as it was
// given. A 0 ends a list and a 99 closes a group, a list of groups that opens with an empty one starts with a 99
// that the loader takes for a number, and a first telephone group below 10 is not shown: such a forecast would be
// checked as something else than what was typed.
bool siRilegge(const RecordMetodo& r, int slot, const PrevisioneDaSalvare& p) {
    if (!senza99(p.ambiSecchi) || !senza99(p.sortiSuperiori))
        return false;
    PrevCorrente letta;
    const int colpi = CaricaPrevisione(r, slot, letta);
    std::vector<int> ruote;
    for (const int codice : p.ruote)
        if (codice != 12)
            ruote.push_back(codice);
    return letta.EstrCorrente == p.estrazione && colpi == p.colpi && numeriTelefono(letta.Telefono) == p.telefono &&
           letta.colRuote == ruote && letta.Tutte == p.ruote.contains(12) &&
           letta.colAmbate == std::vector<int>(p.ambate.begin(), p.ambate.end()) &&
           letta.colAmbiSecchi == coppie(p.ambiSecchi) && letta.colSortiSup == gruppiPieni(p.sortiSuperiori);
}

} // namespace

Esito<void> CodificaPrevisione(RecordMetodo& record, int slot, const PrevisioneDaSalvare& p) {
    const Esito<void> rifiuto = Fallimento{QStringLiteral("La previsione contiene un valore non memorizzabile.")};
    if (slot < 1 || slot > RecordMetodo::Slot)
        return rifiuto;

    // Built on a copy so that a refused forecast leaves the record untouched.
    RecordMetodo r = record;
    r.svuota(slot);
    using R = RecordMetodo;

    if (!scriviRiga(r, slot, R::RigaEstrazione, {p.estrazione / 100, p.estrazione % 100}) || p.estrazione < 1)
        return rifiuto;
    if (!scriviRiga(r, slot, R::RigaData, {p.giorno, p.mese, p.anno / 100, p.anno % 100}) || p.anno < 0)
        return rifiuto;

    if (!p.telefono.isEmpty()) {
        const int primo = p.telefono.first();
        if (primo < 0 || primo > 2559 || p.telefono.size() - 1 > R::Posizioni - 4)
            return rifiuto;
        r.setByte(slot, R::RigaEstrazione, 3, quint8(primo / 10));
        r.setByte(slot, R::RigaEstrazione, 4, quint8(primo % 10));
        for (qsizetype n = 1; n < p.telefono.size(); ++n) {
            if (!inByte(p.telefono[n]))
                return rifiuto;
            r.setByte(slot, R::RigaEstrazione, 4 + int(n), quint8(p.telefono[n]));
        }
    }

    if (!scriviRiga(r, slot, R::RigaRuote, p.ruote) || !scriviRiga(r, slot, R::RigaColpi, {p.colpi}) ||
        !scriviRiga(r, slot, R::RigaAmbate, p.ambate) || !scriviRiga(r, slot, R::RigaAmbi, conChiusure(p.ambiSecchi)) ||
        !scriviRiga(r, slot, R::RigaSorti, conChiusure(p.sortiSuperiori)))
        return rifiuto;

    if (!siRilegge(r, slot, p))
        return Fallimento{
            QStringLiteral("La previsione non si può memorizzare così come è scritta: lo 0 chiude gli elenchi "
                           "e il 99 chiude i gruppi degli ambi e delle sorti superiori, gli ambi e le sorti "
                           "non possono cominciare con un gruppo vuoto e il primo gruppo del numero di "
                           "telefono deve valere almeno 10.")};
    record = r;
    return {};
}
