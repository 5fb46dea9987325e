// Encoding of one forecast into its slot.
#include "CodificaPrevisione.h"

namespace {

// This byte closes each group of ambi secchi or sorti superiori in its row.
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

// Flattens the groups into one row, each group followed by Chiude: {{1,2},{3}} gives 1 2 99 3 99.
QList<int> conChiusure(const QList<QList<int>>& gruppi) {
    QList<int> valori;
    for (const auto& g : gruppi) {
        valori += g;
        valori << Chiude;
    }
    return valori;
}

} // namespace

RisultatoCodifica CodificaPrevisione(RecordMetodo& record, int slot, const PrevisioneDaSalvare& p) {
    const RisultatoCodifica rifiuto{false, QStringLiteral("La previsione contiene un valore non memorizzabile.")};
    if (slot < 1 || slot > RecordMetodo::Slot)
        return rifiuto;

    // Built on a copy so that a refused forecast leaves the record untouched.
    RecordMetodo r = record;
    r.svuota(slot);
    using R = RecordMetodo;

    // Draw 1234 is stored as 12 and 34 at positions 1 and 2. A draw above 25599 gives a first byte
    // over 255 and is refused.
    if (!scriviRiga(r, slot, R::RigaEstrazione, {p.estrazione / 100, p.estrazione % 100}) || p.estrazione < 1)
        return rifiuto;
    // Year 1950 is stored as 19 and 50, after the day and the month.
    if (!scriviRiga(r, slot, R::RigaData, {p.giorno, p.mese, p.anno / 100, p.anno % 100}) || p.anno < 0)
        return rifiuto;

    if (!p.telefono.isEmpty()) {
        const int primo = p.telefono.first();
        // The first group takes positions 3 and 4 as tens and units, so 899 stores 89 and 9, and
        // 2559 (255, 9) is the most that fits. The other groups run from position 5 to the row's
        // end.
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

    // Colpi is a single byte at position 1 of its row.
    if (!scriviRiga(r, slot, R::RigaRuote, p.ruote) || !scriviRiga(r, slot, R::RigaColpi, {p.colpi}) ||
        !scriviRiga(r, slot, R::RigaAmbate, p.ambate) || !scriviRiga(r, slot, R::RigaAmbi, conChiusure(p.ambiSecchi)) ||
        !scriviRiga(r, slot, R::RigaSorti, conChiusure(p.sortiSuperiori)))
        return rifiuto;

    record = r;
    return {};
}
