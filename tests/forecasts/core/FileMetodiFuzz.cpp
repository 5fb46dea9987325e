// Fuzzing the method records: damaged method files read, their forecasts loaded and shown as the editor shows them,
// and checked, scanned and counted by the engines over an archive that is sometimes damaged too.
#include "forecasts/core/FileMetodi.h"
#include "forecasts/core/ScansioneGestione.h"
#include "forecasts/core/TestiPrevisione.h"
#include "forecasts/core/clsMetodo.h"
#include "forecasts/core/clsStatistica.h"
#include "tests/forecasts/SenzaFinestra.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/Fuzz.h"

#include <QDir>
#include <random>

namespace {

// The number of draws in every archive here. The draws picked at random below range from 0 to 62,
// so some fall outside the archive.
constexpr int Estrazioni = 60;

// Draws whose numbers are spread so that forecasts of small numbers win now and then.
ArchivioEstr archivioSparso() {
    ArchivioEstr a = archivioProva(Estrazioni);
    // The fixed seed gives the same numbers on every run. Each number is from 1 to 90 and may
    // repeat within a wheel.
    std::mt19937 caso(5);
    for (int s = 1; s <= Estrazioni; ++s)
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                a.setByte(s, w, p, quint8(caso() % 90 + 1));
    return a;
}

// Method files made by the editor, and a few rows no editor writes.
std::vector<QByteArray> esempiMetodi() {
    // The first example is an empty file, which reads as an all-zero record.
    std::vector<QByteArray> esempi{QByteArray()};
    // Encodes the forecasts into slots 1, 2, ... of a fresh record and keeps the raw bytes.
    const auto salvato = [&](const QList<PrevisioneDaSalvare>& previsioni) {
        RecordMetodo r;
        for (qsizetype k = 0; k < previsioni.size(); ++k)
            EXPECT_TRUE(CodificaPrevisione(r, int(k) + 1, previsioni[k]).ok());
        esempi.push_back(r.bytes());
    };
    // Wheel 12 is mixed with two single wheels, along with a telephone and ambi and sorti lists
    // that end with an empty group.
    PrevisioneDaSalvare completa = previsione(12, {Ba, Ro, Tutte}, 9);
    completa.telefono = {899, 50, 60, 66};
    completa.ambate = {5, 45, 90};
    completa.ambiSecchi = {{1, 2}, {3, 4, 5}, {}};
    completa.sortiSuperiori = {{1, 2, 3, 4, 5}, {10, 20, 30}, {}, {7, 8}};
    // 89 one-number groups take 178 bytes of the sorti row, one number and its 99 each. Colpi 255
    // is the largest byte.
    PrevisioneDaSalvare lunga = previsione(55, {Naz}, 255);
    for (int i = 1; i <= 89; ++i)
        lunga.sortiSuperiori << QList<int>{i};
    salvato({completa});
    salvato({ambata(3, Ba, 5, 10), ambata(3, Ca, 1, 20), completa, lunga, ambata(58, Tutte, 30, 1)});
    QList<PrevisioneDaSalvare> dieci;
    // Ten forecasts, on wheels 1 to 10, fill every slot of the file.
    for (int k = 1; k <= 10; ++k)
        dieci << ambata(k * 5, k, k, k * 9);
    salvato(dieci);
    // Slot 1 holds 255 in every row except the sorti row, which is 99 at every position.
    RecordMetodo strano;
    for (int pos = 1; pos <= RecordMetodo::Posizioni; ++pos)
        for (int riga = 0; riga < RecordMetodo::Righe; ++riga)
            strano.setByte(1, riga, pos, quint8(riga == RecordMetodo::RigaSorti ? 99 : 255));
    esempi.push_back(strano.bytes());
    return esempi;
}

// Bytes set where the loader looks: a slot's rows, the list ends (0) and group ends (99), wheel 12.
QByteArray danneggia(Mutatore& m, QByteArray file, const std::vector<QByteArray>& altri) {
    // Makes between 1 and 8 changes per file.
    const int volte = int(m.tra(1, 8));
    for (int v = 0; v < volte; ++v) {
        // One change in five is a general mutation that mixes in the other examples, capped at
        // RecordMetodo::Dimensione + 512 bytes.
        if (m.unoSu(5)) {
            file = m.muta(file, altri, RecordMetodo::Dimensione + 512);
            continue;
        }
        // The file is padded to a full record first, so the offset below always lies inside it.
        if (file.size() < RecordMetodo::Dimensione)
            file.append(QByteArray(RecordMetodo::Dimensione - file.size(), '\0'));
        const int slot = int(m.tra(1, RecordMetodo::Slot));
        const int riga = int(m.tra(0, RecordMetodo::Righe - 1));
        // One pick in three takes any position; the others stay in 1 to 8, where the lists begin.
        // For the value, one in three is any byte and the rest come from the list.
        const int pos = int(m.unoSu(3) ? m.tra(1, RecordMetodo::Posizioni) : m.tra(1, 8));
        static const int valori[] = {0, 1, 2, 5, 9, 10, 11, 12, 13, 45, 89, 90, 91, 99, 100, 255};
        file[RecordMetodo::offset(slot, riga, pos)] =
            char(m.unoSu(3) ? int(m.sotto(256)) : valori[m.sotto(std::size(valori))]);
    }
    return file;
}

} // namespace

class FileMetodiFuzz : public CartellaTemporanea {};

TEST_F(FileMetodiFuzz, DamagedMethodFilesLoadAndRunThroughTheEnginesWithoutFault) {
    const std::vector<QByteArray> esempi = esempiMetodi();
    const ArchivioEstr sano = archivioSparso();
    const QStringList nomi = {QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2"), QStringLiteral("M3")};

    cicloFuzz(4, [&](Mutatore& m, quint64 passo) {
        // Every eighth step the engines work on an archive with numbers no draw holds (0, 91..255, repeats).
        const bool motori = passo % 4 == 0;
        // The archive file is rewritten on every eighth step. On every sixteenth step, 1 to 40
        // wheel bytes are first replaced by any value, so the engines meet numbers that no draw
        // holds.
        if (passo % 8 == 0) {
            ArchivioEstr a = sano;
            if (passo % 16 == 0)
                for (int k = int(m.tra(1, 40)); k > 0; --k)
                    a.setByte(int(m.tra(1, Estrazioni)), int(m.tra(1, 11)), int(m.tra(1, 5)), quint8(m.sotto(256)));
            ASSERT_TRUE(a.scrivi().ok());
        }
        // Removes the previous step's methods so that only this step's files are in Metodi.
        QDir(percorso("Metodi")).removeRecursively();
        const qsizetype quanti = qsizetype(m.tra(1, nomi.size()));
        std::vector<RecordMetodo> record;
        for (qsizetype i = 0; i < quanti; ++i) {
            const QByteArray file = danneggia(m, m.scegli(esempi), esempi);
            scrivi(QStringLiteral("Metodi/") + nomi[i] + QStringLiteral(".dat"), file);

            // Reading must succeed on any bytes whatever.
            const Esito<RecordMetodo> letto = LeggiMetodo(nomi[i]);
            ASSERT_TRUE(letto.ok()) << letto.errore().toStdString();
            const RecordMetodo& r = letto.valore();
            // The record is the file's first RecordMetodo::Dimensione bytes, padded with zeros
            // when the file is shorter.
            QByteArray atteso = file.left(RecordMetodo::Dimensione);
            atteso.append(QByteArray(RecordMetodo::Dimensione - atteso.size(), '\0'));
            ASSERT_TRUE(r.bytes() == atteso);
            record.push_back(r);

            const int usate = ContaPrevisioni(r);
            ASSERT_GE(usate, 0);
            ASSERT_LE(usate, RecordMetodo::Slot);
            for (int slot = 1; slot <= RecordMetodo::Slot; ++slot) {
                PrevCorrente p;
                // For each slot, the loader's result must stay inside its rows. Colpi come from
                // RigaColpi position 1, there is no wheel 12 in the list and no 0 among the
                // ambate, and the groups hold at most one number per position.
                const int colpi = CaricaPrevisione(r, slot, p);
                ASSERT_EQ(colpi, r.byte(slot, RecordMetodo::RigaColpi, 1));
                ASSERT_EQ(p.EstrCorrente, r.estrazione(slot));
                ASSERT_LE(p.colRuote.size(), std::size_t(RecordMetodo::Posizioni));
                ASSERT_EQ(std::count(p.colRuote.begin(), p.colRuote.end(), 12), 0);
                ASSERT_LE(p.colAmbate.size(), std::size_t(RecordMetodo::Posizioni));
                for (const int n : p.colAmbate)
                    ASSERT_NE(n, 0);
                ASSERT_LE(p.colAmbiSecchi.size(), std::size_t(RecordMetodo::Posizioni));
                std::size_t numeri = 0;
                for (const auto& g : p.colSortiSup)
                    numeri += g.size();
                ASSERT_LE(numeri, std::size_t(RecordMetodo::Posizioni));
                // What the editor shows of the slot, and what it lists.
                const TestiPrevisione t = TestiDaSlot(r, slot);
                // The editor's texts must agree with what the loader produced.
                ASSERT_EQ(t.telefono, p.Telefono);
                ASSERT_EQ(t.colpi, QString::number(colpi));
                ASSERT_TRUE(VocePrevisione(r, slot).startsWith(QStringLiteral("Previsione n.%1 del ").arg(slot)));
            }
        }
        if (!motori)
            return;

        // The check of one calculation draw: every forecast calculated there gets its block, in every method.
        const RecordMetodo& scelto = record[std::size_t(m.sotto(record.size()))];
        const int usate = ContaPrevisioni(scelto);
        const int estrazione =
            usate > 0 && !m.unoSu(4) ? scelto.estrazione(int(m.tra(1, usate))) : int(m.tra(0, Estrazioni + 2));
        // Counts every used slot, in every file, that was calculated at that draw. Each one must
        // be found and be playable.
        int attese = 0;
        for (const RecordMetodo& r : record)
            for (int slot = 1; slot <= ContaPrevisioni(r); ++slot)
                attese += r.estrazione(slot) == estrazione;
        const RisultatoRicerca verifica = clsMetodo().ricerca({true, QString(), estrazione});
        ASSERT_TRUE(verifica.completa) << verifica.errore.toStdString();
        ASSERT_EQ(verifica.NumPrevisione, attese);
        ASSERT_EQ(verifica.NumGiocabili, attese);
        ASSERT_LE(verifica.NumVincenti + verifica.NumInGioco, attese);

        ScansioneSenzaFinestra finestra;
        // Both scans run over all the methods in a window with nothing behind it.
        const RisultatoScansione inGioco = ScansioneGestione().PrevInGioco({true, QString(), 0}, finestra);
        ASSERT_TRUE(inGioco.completa) << inGioco.errore.toStdString();
        const RisultatoScansione vincenti =
            ScansioneGestione().PrevVincenti({true, QString(), int(m.tra(1, 5))}, finestra);
        ASSERT_TRUE(vincenti.completa) << vincenti.errore.toStdString();

        StatisticaSenzaFinestra form;
        DatiStatistica dati;
        // The start runs from -2 to 62 and the end from one before the start, so empty, reversed
        // and out-of-archive ranges all occur. The run must report no error and exclude no method.
        const int inizio = int(m.tra(-2, Estrazioni + 2));
        const RisultatoStatistica stat =
            clsStatistica().Inizia(qint16(inizio), qint16(m.tra(inizio - 1, Estrazioni + 2)), dati, form);
        ASSERT_TRUE(stat.errore.isEmpty()) << stat.errore.toStdString();
        ASSERT_TRUE(stat.metodiEsclusi.isEmpty());
        ASSERT_LE(stat.NumVincenti + stat.NumInGioco, stat.NumGiocabili);
    });
}
