// Fuzzing the forecast editor's texts: read, encoded into a slot and saved into a method file, whatever is typed.
#include "forecasts/core/CodificaPrevisione.h"
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/SalvaPrevisione.h"
#include "forecasts/core/TestiPrevisione.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/Fuzz.h"

namespace {

// Texts the editor accepts, each field as a user might fill it.
std::vector<TestiPrevisione> esempiTesti() {
    return {
        {"", "Ba", "10", "21", "", ""},
        {"899.50.60.66", "Ba-Ca-Tutte", "30", "21;36", "15-50;25-12;66-10", "15-50-66-71;25-12-10"},
        {"", "NAZ", "1", "", "1-2", ""},
        {"10", "ro-TO-ve", "255", "1;2;3;4", "", "1-2-3-4-5;;7-8"},
        {"2559.255.0.7", "Tutte", "0", " 90 ", " 15-50 ; 1-2 ", " 5 - 6 "},
        {"", "Mi", "5", "", "", "99"},
    };
}

// Separators, keywords and the numbers where the byte layout has its limits (0 ends a list, 99 closes a group).
const QStringList Dizionario = {";",    "-",    ".",         " ",          "  ", "99",    "0",   "00", "255", "256",
                                "2559", "2560", "899",       "Ba",         "ba", "Tutte", "NAZ", "Ca", "1",   "90",
                                "91",   "009",  "999999999", "1234567890", ";;", "--",    "-;",  ";-", "/",   "\t"};

// The draw panel's labels: the draw and its date as d/m/yyyy.
const QStringList Estrazioni = {"6877", "1", "0", "25599", "25600", " 12 ", "-3", "", "15000"};
const QStringList Date = {"3/1/2000", "29/2/2000", "29/2/1900", "0/0/000", "31/12/25599", "1/1/0", "3/1/2000/1", ""};

QString mutaCampo(Mutatore& m, const QString& testo, const std::vector<TestiPrevisione>& esempi, int campo) {
    if (m.unoSu(3))
        return testo;
    // Now and then a whole list made far longer than a row holds.
    if (m.unoSu(40))
        return QStringList(int(m.tra(2, 120)), testo.isEmpty() ? QStringLiteral("1") : testo)
            .join(m.unoSu(2) ? QLatin1Char(';') : QLatin1Char('-'));
    QStringList pezzi = Dizionario;
    for (const TestiPrevisione& t : esempi)
        pezzi << QStringList{t.telefono, t.ruote, t.colpi, t.ambate, t.ambi, t.sorti}[campo];
    return m.muta(testo, pezzi, 1200);
}

TestiPrevisione mutaTesti(Mutatore& m, const std::vector<TestiPrevisione>& esempi) {
    TestiPrevisione t = m.scegli(esempi);
    QString* campi[] = {&t.telefono, &t.ruote, &t.colpi, &t.ambate, &t.ambi, &t.sorti};
    for (int c = 0; c < 6; ++c)
        *campi[c] = mutaCampo(m, *campi[c], esempi, c);
    return t;
}

// A slot's rows, for comparing one slot of two records.
QByteArray righeSlot(const RecordMetodo& r, int slot) {
    QByteArray b;
    for (int riga = 0; riga < RecordMetodo::Righe; ++riga)
        for (int pos = 1; pos <= RecordMetodo::Posizioni; ++pos)
            b += char(r.byte(slot, riga, pos));
    return b;
}

} // namespace

class TestiPrevisioneFuzz : public CartellaTemporanea {};

TEST_F(TestiPrevisioneFuzz, AnyTypedTextIsReadEncodedAndSavedWholeOrNotAtAll) {
    const std::vector<TestiPrevisione> esempi = esempiTesti();
    RecordMetodo pieno;
    for (int k = 1; k <= RecordMetodo::Slot; ++k)
        ASSERT_TRUE(CodificaPrevisione(pieno, k, ambata(k * 7, k, k, k + 20)).ok());
    const std::vector<RecordMetodo> basi = {RecordMetodo(), pieno};
    QDir().mkpath(CartellaMetodi());

    cicloFuzz(3, [&](Mutatore& m, quint64 passo) {
        const QString estrazione = m.unoSu(4) ? m.muta(m.scegli(Estrazioni), Dizionario, 64) : Estrazioni[0];
        const QString data = m.unoSu(4) ? m.muta(m.scegli(Date), Dizionario, 64) : Date[0];
        const TestiPrevisione testi = mutaTesti(m, esempi);

        const AnalisiTesti a = LeggiTesti(estrazione, data, testi);
        if (a.esito == LetturaTesti::Letti) {
            const PrevisioneDaSalvare& p = a.previsione;
            for (const int c : p.ruote)
                ASSERT_TRUE(c >= 1 && c <= 12) << c;
            ASSERT_LE(p.ruote.size(), RecordMetodo::Posizioni);
            ASSERT_LE(p.ambate.size(), RecordMetodo::Posizioni);
            ASSERT_TRUE(p.colpi >= 0 && p.colpi <= 255);

            // Encoded into a slot of a record: the whole forecast, or nothing at all.
            const RecordMetodo prima = m.scegli(basi);
            RecordMetodo r = prima;
            const int slot = int(m.unoSu(10) ? m.tra(-1, 12) : m.tra(1, RecordMetodo::Slot));
            if (!CodificaPrevisione(r, slot, p).ok()) {
                ASSERT_TRUE(r == prima);
            } else {
                for (int altro = 1; altro <= RecordMetodo::Slot; ++altro) {
                    if (altro != slot) {
                        ASSERT_EQ(righeSlot(r, altro), righeSlot(prima, altro)) << altro;
                    }
                }
                ASSERT_EQ(r.estrazione(slot), p.estrazione);
                // The editor shows the slot again; those texts read, and where they encode, they store the same.
                const AnalisiTesti rilette =
                    LeggiTesti(QString::number(r.estrazione(slot)),
                               QStringLiteral("%1/%2/%3").arg(p.giorno).arg(p.mese).arg(p.anno), TestiDaSlot(r, slot));
                ASSERT_EQ(int(rilette.esito), int(LetturaTesti::Letti));
                RecordMetodo ancora = prima;
                if (CodificaPrevisione(ancora, slot, rilette.previsione).ok()) {
                    ASSERT_TRUE(ancora == r);
                }
            }
        }

        // Now and then the whole save, into a method file: written whole, or left byte for byte as it was.
        if (passo % 8 != 0)
            return;
        const QString nome = QStringLiteral("Metodo 1");
        const QByteArray prima = m.unoSu(3) ? QByteArray() : m.scegli(basi).bytes();
        scrivi(QStringLiteral("Metodi/Metodo 1.dat"), prima);
        RichiestaSalvataggio richiesta;
        richiesta.modifica = m.unoSu(2);
        richiesta.metodo = m.unoSu(8) ? m.muta(nome, Dizionario, 64) : nome;
        richiesta.metodoElencato = nome;
        if (!m.unoSu(6))
            richiesta.slot = int(m.tra(0, 11));
        richiesta.lblnestr = estrazione;
        richiesta.lbldataestr = data;
        richiesta.testi = testi;
        const EsitoSalvataggio esito = SalvaPrevisione(richiesta);
        const QByteArray dopo = leggi(QStringLiteral("Metodi/Metodo 1.dat"));
        if (esito == EsitoSalvataggio::Salvata) {
            ASSERT_EQ(dopo.size(), RecordMetodo::Dimensione);
        } else {
            ASSERT_TRUE(dopo == prima) << int(esito);
        }
    });
}
