// Fuzzing the archive reader: damaged, cut and overlong archive files, read and shown as the windows show them.
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/FormSomDif.h"
#include "app/archivio/clsGestione.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/FintaFinestra.h"
#include "tests/support/Fuzz.h"

#include <array>

namespace {

// The sums window as the store sees it, one measure chosen.
struct SomDifProva : FormSomDif {
    explicit SomDifProva(int m) : misura(m) {
        for (auto& colonna : colore)
            colonna.fill(Argento);
    }
    void setLblnestr(const QString& t) override { lblnestr = t; }
    void setLbldataestr(const QString&) override {}
    bool optdistcicloValue() const override { return misura == 0; }
    bool optdistmatValue() const override { return misura == 1; }
    bool optsommatValue() const override { return misura == 2; }
    void setCellaMask(int, int, const QString&) override {}
    void setCellaText(int k, int r, const QString& t) override { testo[k][r] = t; }
    void setCellaBackColor(int k, int r, quint32 c) override { colore[k][r] = c; }

    int misura;
    QString lblnestr;
    std::array<std::array<QString, Righe>, Colonne> testo;
    std::array<std::array<quint32, Righe>, Colonne> colore;
};

// Damage where it matters: the date rows and numbers of the draws in use and of the first free slot, the day byte
// that ends the count, and now and then any byte of the file; or the file cut short or made longer.
QByteArray danneggia(Mutatore& m, QByteArray file) {
    const int conta = ArchivioEstr::daByte(file).conta();
    const int volte = int(m.tra(1, 6));
    for (int v = 0; v < volte; ++v) {
        switch (m.sotto(6)) {
        case 0:
        case 1: {
            const int slot = int(m.unoSu(4) ? m.tra(1, ArchivioEstr::Slot) : m.tra(1, qMin(conta + 2, 15000)));
            const int riga = int(m.unoSu(2) ? 0 : m.tra(0, ArchivioEstr::Righe - 1));
            const int pos = int(m.tra(1, ArchivioEstr::Posizioni));
            const int o = ArchivioEstr::offset(slot, riga, pos);
            if (o < file.size())
                file[o] = char(m.unoSu(2) ? m.intero() : qint64(m.sotto(256)));
            break;
        }
        case 2:
            // A free slot inside the draws, or the end of the count moved past it.
            if (conta > 0) {
                const int o = ArchivioEstr::offset(int(m.tra(1, conta)), 0, 1);
                if (o < file.size())
                    file[o] = char(m.unoSu(2) ? 0 : m.tra(1, 255));
            }
            break;
        case 3:
            file.truncate(qsizetype(m.unoSu(2) ? m.sotto(quint64(file.size()) + 1) : m.sotto(4096)));
            break;
        case 4:
            file += QByteArray(qsizetype(m.sotto(5000) + 1), char(m.sotto(256)));
            break;
        default:
            file = m.muta(file, {}, ArchivioEstr::Dimensione + 8192);
            break;
        }
    }
    return file;
}

} // namespace

class ArchivioEstrFuzz : public CartellaTemporanea {};

TEST_F(ArchivioEstrFuzz, DamagedArchivesReadAndShowWithoutFault) {
    const std::vector<QByteArray> esempi = {
        QByteArray(),
        archivioGiornaliero(1, QDate(2000, 1, 3)).bytes(),
        archivioGiornaliero(40, QDate(1999, 12, 20)).bytes(),
        archivioGiornaliero(ArchivioEstr::Slot, QDate(1939, 1, 7)).bytes(),
        archivioGiornaliero(ArchivioEstr::Slot, QDate(1939, 1, 7)).bytes() + QByteArray(300, '\x5a'),
    };

    cicloFuzz(3, [&](Mutatore& m, quint64) {
        const QByteArray file = danneggia(m, m.scegli(esempi));
        scrivi(ArchivioEstr::NomeFile(), file);

        const Esito<ArchivioEstr> letto = ArchivioEstr::carica();
        ASSERT_TRUE(letto.ok()) << letto.errore().toStdString();
        const ArchivioEstr& a = letto.valore();
        // What the file holds up to 900000 bytes, then zeros.
        QByteArray atteso = file.left(ArchivioEstr::Dimensione);
        atteso.append(QByteArray(ArchivioEstr::Dimensione - atteso.size(), '\0'));
        ASSERT_TRUE(a.bytes() == atteso);
        const int conta = a.conta();
        ASSERT_GE(conta, 0);
        ASSERT_LE(conta, ArchivioEstr::Slot);

        const int n = int(m.unoSu(8) ? m.intero() : m.tra(1, qMin(conta + 1, ArchivioEstr::Slot)));
        const bool slot = n >= 1 && n <= ArchivioEstr::Slot;
        if (slot) {
            // Any bytes make a date text; a date only when they name a real day.
            const QDate d = a.data(n);
            ASSERT_TRUE(!d.isValid() || d.day() == a.byte(n, 0, 1));
            ASSERT_TRUE(a.testoData(n).contains(QLatin1Char('/')));
        }

        FintaFinestra w;
        ASSERT_TRUE(clsGestione().Visualizza(w, n).ok());
        if (slot) {
            ASSERT_EQ(w.lblnestr, QString::number(n));
            for (int k = 0; k < FormEstrazione::Celle; ++k)
                ASSERT_EQ(w.testi[k], QString::number(a.byte(n, k / 5 + 1, k % 5 + 1)));
        }

        // A search by a date the archive holds, or by any bytes.
        const int s = int(m.tra(1, ArchivioEstr::Slot));
        const bool dallArchivio = m.unoSu(2);
        const int giorno = dallArchivio ? a.byte(s, 0, 1) : int(m.sotto(256));
        const int mese = dallArchivio ? a.byte(s, 0, 2) : int(m.sotto(256));
        const int secolo = dallArchivio ? a.byte(s, 0, 4) : int(m.sotto(256));
        const int anno = dallArchivio ? a.byte(s, 0, 3) : int(m.sotto(256));
        const std::optional<int> trovata = clsGestione::cercaData(a, giorno, mese, secolo, anno);
        FintaFinestra cerca;
        const Esito<void> esito = clsGestione().Trova(cerca, giorno, mese, secolo, anno);
        ASSERT_EQ(esito.ok(), trovata.has_value());
        if (trovata) {
            ASSERT_GE(*trovata, 1);
            ASSERT_LE(*trovata, ArchivioEstr::Slot);
            ASSERT_EQ(cerca.scrollValue, *trovata + 1);
            ASSERT_EQ(cerca.lblnestr, QString::number(*trovata));
        } else {
            ASSERT_EQ(esito.errore(), QStringLiteral("Inserisci una data corretta"));
        }

        // The sums window's three measures over whatever bytes the draw holds.
        SomDifProva somDif(int(m.sotto(3)));
        ASSERT_TRUE(clsGestione().VisualizzaSomDif(somDif, n).ok());
        if (!slot)
            return;
        ASSERT_EQ(somDif.lblnestr, QString::number(n));
        for (int k = 0; k < FormSomDif::Colonne; ++k) {
            for (int r = 0; r < FormSomDif::Righe; ++r) {
                bool ok = false;
                const int v = somDif.testo[k][r].toInt(&ok);
                ASSERT_TRUE(ok) << somDif.testo[k][r].toStdString();
                // Bytes 0..255: a distance folded at 45, a distance, a sum brought below 91.
                const int minimo[] = {90 - 255, 0, 0}, massimo[] = {45, 255, 90};
                ASSERT_GE(v, minimo[somDif.misura]);
                ASSERT_LE(v, massimo[somDif.misura]);
                bool ripetuto = false;
                for (int altra = 0; altra < FormSomDif::Righe; ++altra)
                    ripetuto = ripetuto || (altra != r && somDif.testo[k][altra] == somDif.testo[k][r]);
                ASSERT_EQ(somDif.colore[k][r], ripetuto ? FormSomDif::Giallo : FormSomDif::Argento);
            }
        }
    });
}
