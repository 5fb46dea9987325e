// Reading the editor's texts into a forecast, and rebuilding them from a slot.
#include "forecasts/core/TestiPrevisione.h"

#include "app/archivio/Globals.h"
#include "forecasts/core/FileMetodi.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace {

constexpr int Chiude = 99; // closes a group of ambi secchi or sorti superiori
constexpr int MaxByte = 255;

// The parts of a text split at a separator; an empty text has no parts at all, while "21;" has two.
QStringList dividi(const QString& s, QChar separatore) {
    return s.isEmpty() ? QStringList() : s.split(separatore);
}

// A whole number in decimal digits with optional blanks around it, within 0..massimo.
std::optional<int> numero(const QString& s, int massimo) {
    const QString t = SenzaSpazi(s);
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    int v = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    if (v > massimo)
        return std::nullopt;
    return v;
}

// Every part a number that fits a byte; nullopt at the first that is not.
std::optional<QList<int>> numeri(const QStringList& parti) {
    QList<int> v;
    v.reserve(parti.size());
    for (const QString& p : parti) {
        const auto n = numero(p, MaxByte);
        if (!n)
            return std::nullopt;
        v << *n;
    }
    return v;
}

// The bytes a list of groups takes: its numbers and one closing byte per group, counted on the text as typed.
qsizetype byteGruppi(const QString& testo) {
    qsizetype n = 0;
    for (const QString& parte : dividi(testo, QLatin1Char(';')))
        n += dividi(parte, QLatin1Char('-')).size() + 1;
    return n;
}

// The groups of a text: ";" between groups, "-" between numbers; nullopt when a number does not read, or when
// a group has a single number and pairs are asked for.
std::optional<QList<QList<int>>> gruppi(const QString& testo, bool coppie) {
    QList<QList<int>> g;
    for (const QString& parte : dividi(testo, QLatin1Char(';'))) {
        const auto n = numeri(dividi(parte, QLatin1Char('-')));
        if (!n || (coppie && n->size() == 1))
            return std::nullopt;
        g << *n;
    }
    return g;
}

// The wheel code of a token, compared in upper case: BA..NAZ give 1..11 and TUTTE 12; 0 for any other token.
int codiceRuota(const QString& token) {
    const QString t = token.toUpper();
    for (int c = 1; c <= 12; ++c)
        if (t == Globals::SiglaRuotaTutte(c).toUpper())
            return c;
    return 0;
}

AnalisiTesti fallita(LetturaTesti esito) {
    AnalisiTesti a;
    a.esito = esito;
    return a;
}

QString dueCifre(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// A row of groups rebuilt as typed: numbers joined by "-", groups by ";". A 99 adds ";" only when more follows,
// so a trailing empty group (stored 15 50 99 99) shows as "15-50;", which stores the same bytes again.
QString testoGruppi(const RecordMetodo& r, int slot, int riga) {
    constexpr int Ultima = RecordMetodo::Posizioni;
    const auto b = [&](int pos) { return pos > Ultima ? 0 : int(r.byte(slot, riga, pos)); };
    QString s;
    for (int pos = 1; pos <= Ultima && b(pos) != 0; ++pos) {
        const int v = b(pos);
        if (v == Chiude) {
            if (b(pos + 1) != 0)
                s += QLatin1Char(';');
        } else {
            // A number starts its group at position 1 or after a 99; a group that opens the row empty (a
            // leading 99) is a ";" like any other, never the text "99".
            if (pos > 1 && b(pos - 1) != Chiude)
                s += QLatin1Char('-');
            s += QString::number(v);
        }
    }
    return s;
}

} // namespace

AnalisiTesti LeggiTesti(const QString& lblnestr, const QString& lbldataestr, const TestiPrevisione& t) {
    AnalisiTesti a;
    PrevisioneDaSalvare& p = a.previsione;

    // Draw and date as the draw panel shows them; a free slot (0/0/000) has no date.
    const auto estrazione = numero(lblnestr, 100 * MaxByte + 99);
    if (!estrazione || *estrazione < 1)
        return fallita(LetturaTesti::Errore);
    p.estrazione = *estrazione;
    const QStringList data = lbldataestr.split(QLatin1Char('/'));
    if (data.size() != 3)
        return fallita(LetturaTesti::Errore);
    const auto giorno = numero(data[0], 31), mese = numero(data[1], 12), anno = numero(data[2], 100 * MaxByte + 99);
    if (!giorno || !mese || !anno || !QDate(*anno, *mese, *giorno).isValid())
        return fallita(LetturaTesti::Errore);
    p.giorno = *giorno;
    p.mese = *mese;
    p.anno = *anno;

    // The telephone: position 3 and 4 hold the first group, positions 5 to 180 the others.
    if (!t.telefono.isEmpty()) {
        const QStringList g = dividi(SenzaSpazi(t.telefono), QLatin1Char('.'));
        if (g.isEmpty() || g.size() - 1 > RecordMetodo::Posizioni - 4)
            return fallita(LetturaTesti::Errore);
        const auto primo = numero(g.first(), 10 * MaxByte + 9);
        const auto altri = numeri(g.mid(1));
        if (!primo || !altri)
            return fallita(LetturaTesti::Errore);
        p.telefono = QList<int>{*primo} + *altri;
    }

    for (const QString& token : dividi(SenzaSpazi(t.ruote), QLatin1Char('-'))) {
        const int codice = codiceRuota(token);
        if (codice == 0)
            return fallita(LetturaTesti::RuoteErrate);
        if (p.ruote.size() == RecordMetodo::Posizioni)
            return fallita(LetturaTesti::Errore);
        p.ruote << codice;
    }

    const auto colpi = numero(t.colpi, MaxByte);
    if (!colpi)
        return fallita(LetturaTesti::Errore);
    p.colpi = *colpi;

    const auto ambate = numeri(dividi(t.ambate, QLatin1Char(';')));
    if (!ambate || ambate->size() > RecordMetodo::Posizioni)
        return fallita(LetturaTesti::Errore);
    p.ambate = *ambate;

    if (byteGruppi(t.ambi) > RecordMetodo::Posizioni)
        return fallita(LetturaTesti::TroppiAmbi);
    const auto ambi = gruppi(SenzaSpazi(t.ambi), true);
    if (!ambi)
        return fallita(LetturaTesti::Errore);
    p.ambiSecchi = *ambi;

    if (byteGruppi(t.sorti) > RecordMetodo::Posizioni)
        return fallita(LetturaTesti::TroppeSorti);
    const auto sorti = gruppi(t.sorti, false);
    if (!sorti)
        return fallita(LetturaTesti::Errore);
    p.sortiSuperiori = *sorti;

    return a;
}

TestiPrevisione TestiDaSlot(const RecordMetodo& r, int slot) {
    constexpr int Ultima = RecordMetodo::Posizioni;
    TestiPrevisione t;
    t.telefono = TestoTelefono(r, slot);

    // The first wheel whatever it holds, then every further one up to the first 0.
    t.ruote = Globals::SiglaRuotaTutte(r.byte(slot, RecordMetodo::RigaRuote, 1));
    for (int pos = 2; pos <= Ultima && r.byte(slot, RecordMetodo::RigaRuote, pos) != 0; ++pos)
        t.ruote += QLatin1Char('-') + Globals::SiglaRuotaTutte(r.byte(slot, RecordMetodo::RigaRuote, pos));

    t.colpi = QString::number(r.byte(slot, RecordMetodo::RigaColpi, 1));

    QStringList ambate;
    for (int pos = 1; pos <= Ultima && r.byte(slot, RecordMetodo::RigaAmbate, pos) != 0; ++pos)
        ambate << QString::number(r.byte(slot, RecordMetodo::RigaAmbate, pos));
    t.ambate = ambate.join(QLatin1Char(';'));

    t.ambi = testoGruppi(r, slot, RecordMetodo::RigaAmbi);
    t.sorti = testoGruppi(r, slot, RecordMetodo::RigaSorti);
    return t;
}

QString VocePrevisione(const RecordMetodo& r, int slot) {
    const auto d = [&](int pos) { return int(r.byte(slot, RecordMetodo::RigaData, pos)); };
    return QStringLiteral("Previsione n.%1 del %2/%3/%4%5")
        .arg(slot)
        .arg(dueCifre(d(1)), dueCifre(d(2)))
        .arg(d(3))
        .arg(dueCifre(d(4)));
}
