// Fuzzing the find dialog: whatever is typed reads as nothing, a draw in range, a real date or one of the messages.
#include "app/archivio/vista/CercaEstrazione.h"
#include "platform/finestre/MessageBox.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/FintaFinestra.h"
#include "tests/support/Fuzz.h"

namespace {

// Seed answers: numbers at and past the range ends, a date with each separator, a leap day,
// impossible days and months, exponents, a signed comma decimal, a short year, text, empty, blank
// and an exponent too large for a double.
const QStringList Esempi = {"1",  "5000",   "12.03.2003", "3/1/2000",  "29-02-2000", "1e3", " +12,5 ", "2.5", "-0",
                            ".5", "7/7/44", "31.12.1945", "1/13/2000", "32/1/2000",  "abc", "",        " ",   "1e400"};
// Pieces the mutator splices into a seed: separators, signs, exponent letters, century-edge years
// 44 and 45, tiny and huge exponents, nan, inf, a hex prefix and two non-ASCII digit characters.
const QStringList Dizionario = {"/",      "-",    ".",    ",",   "e",    "E",      "+",     "0",
                                "9",      "2000", "1999", "45",  "44",   "29",     "02",    "1e400",
                                "1e-400", "   ",  "nan",  "inf", "0x10", "\u0663", "\uFF11"};

} // namespace

class CercaEstrazioneFuzz : public CartellaTemporanea {};

TEST_F(CercaEstrazioneFuzz, AnyAnswerReadsAsOneOfItsKindsAndEndsInOneBoxAtMost) {
    // The archive has 400 draws, matching the max of 401 chosen on half the steps; the dialog
    // searches it on steps that give no date action.
    ASSERT_TRUE(archivioGiornaliero(400, QDate(1999, 11, 1)).scrivi().ok());
    const QStringList messaggiNoti = {QStringLiteral("Inserisci un valore numerico"),
                                      QStringLiteral("Inserisci una data corretta")};

    cicloFuzz(3, [&](Mutatore& m, quint64 passo) {
        const QString testo = m.unoSu(8) ? m.scegli(Esempi) : m.muta(m.scegli(Esempi), Dizionario, 300);
        // The scroll bar's range: Min 1 and Max the draw count + 1.
        const int max = int(m.unoSu(2) ? 401 : m.tra(1, ArchivioEstr::Slot + 1));
        SCOPED_TRACE(testo.toStdString());

        // The reader only sorts the text and never opens the archive; numbers accepted lie between
        // min and max - 1, so a max of 401 allows 1 to 400.
        const CercaEstrazione::Risposta r = CercaEstrazione::leggi(testo, 1, max);
        // Only the empty string reads as Vuota; a blank " " must read as something else.
        ASSERT_EQ(r.tipo == CercaEstrazione::Risposta::Vuota, testo.isEmpty());
        if (r.tipo == CercaEstrazione::Risposta::Numero) {
            ASSERT_GE(r.numero, 1);
            ASSERT_LE(r.numero, max - 1);
        }
        if (r.tipo == CercaEstrazione::Risposta::Data) {
            // The date is rebuilt as secolo * 100 + anno, so "29-02-2000" passes only because that
            // rebuilt year is a leap year.
            ASSERT_TRUE(r.secolo == 19 || r.secolo == 20) << r.secolo;
            ASSERT_TRUE(r.anno >= 0 && r.anno <= 99) << r.anno;
            ASSERT_TRUE(QDate(r.secolo * 100 + r.anno, r.mese, r.giorno).isValid());
        }

        // The dialog itself: the answer typed into its box, then the window's actions or the archive search.
        DialogSeam::azzera();
        // The answer is queued before the dialog runs so its input box returns it at once.
        DialogSeam::digita(testo);
        FintaFinestra finestra;
        QStringList azioni;
        const auto numero = [&](int n) { azioni << QString::number(n); };
        // Odd steps hand dates to an action; even steps leave it out, so the dialog searches the
        // archive and may move the window's bar.
        if (passo % 2)
            CercaEstrazione::esegui(finestra, 1, max, numero, [&](int g, int mm, int s, int a) {
                azioni << QStringLiteral("%1/%2/%3%4").arg(g).arg(mm).arg(s).arg(a);
            });
        else
            CercaEstrazione::esegui(finestra, 1, max, numero);
        const auto boxes = DialogSeam::mostrati();
        // The first box is always the input box, and at most one message may follow it.
        ASSERT_GE(boxes.size(), 1);
        ASSERT_TRUE(boxes[0].input);
        ASSERT_LE(boxes.size(), 2);
        // Actions plus messages stay at one or fewer: one action and no message gives 1 + 1 - 1 =
        // 1, while an action and a message together would give 2.
        ASSERT_LE(azioni.size() + boxes.size() - 1, 1) << "one outcome at most";
        if (boxes.size() == 2) {
            // A message must be one of the fixed texts or the range message for this very max.
            ASSERT_TRUE(messaggiNoti.contains(boxes[1].prompt) ||
                        boxes[1].prompt == CercaEstrazione::messaggioIntervallo(1, max))
                << boxes[1].prompt.toStdString();
        }
        // -1 means the bar was never set; otherwise its value must lie between 2 and
        // ArchivioEstr::Slot + 1.
        if (finestra.scrollValue != -1) {
            ASSERT_GE(finestra.scrollValue, 2);
            ASSERT_LE(finestra.scrollValue, ArchivioEstr::Slot + 1);
        }
    });
}
