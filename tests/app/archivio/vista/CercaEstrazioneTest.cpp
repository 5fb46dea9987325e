// The find dialog: what an answer reads as, and the boxes and actions that follow it.
#include "app/archivio/vista/CercaEstrazione.h"
#include "platform/finestre/MessageBox.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/FintaFinestra.h"

using Tipo = CercaEstrazione::Risposta::Tipo;

// Both texts show max - 1 as the top: a bar whose Max is 5001 reads "tra 1 e 5000".
TEST(CercaEstrazioneTest, PromptNamesTheRangeOfTheScrollBar) {
    EXPECT_EQ(CercaEstrazione::prompt(1, 5001),
              QStringLiteral("Inserisci il numero dell'estrazione (compreso tra 1 e 5000) da ricercare oppure la data "
                             "dell'estrazione in uno dei seguenti formati:(gg/mm/aaaa oppure gg-mm-aaaa oppure "
                             "gg.mm.aaaa)."));
    EXPECT_EQ(CercaEstrazione::messaggioIntervallo(1, 5001),
              QStringLiteral("Inserisci un valore corretto compreso tra 1 e 5000."));
}

TEST(CercaEstrazioneTest, AnswersReadAsNumbersFirstThenDates) {
    const struct {
        const char* testo;
        Tipo tipo;
        // Only the fields belonging to the expected kind are compared; the rest stay zero.
        int numero, giorno, mese, secolo, anno;
    } casi[] = {
        {"", Tipo::Vuota, 0, 0, 0, 0, 0},
        {"1", Tipo::Numero, 1, 0, 0, 0, 0},
        {" 5000 ", Tipo::Numero, 5000, 0, 0, 0, 0},
        {"2003", Tipo::Numero, 2003, 0, 0, 0, 0}, // a draw number, never a year
        {"2.5", Tipo::Numero, 2, 0, 0, 0, 0},     // halves go to the even neighbour
        {"3,5", Tipo::Numero, 4, 0, 0, 0, 0},
        {"0.5", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0},
        {"5000.5", Tipo::Numero, 5000, 0, 0, 0, 0},
        {"5001", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0},
        {"0", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0},
        {"-3", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0},
        {"70000", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0}, // beyond a 16-bit draw number: still the range message
        {"1e300", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0},
        {"99999999999999999999999", Tipo::FuoriIntervallo, 0, 0, 0, 0, 0},
        {"12/03/2003", Tipo::Data, 0, 12, 3, 20, 3},
        {"12-03-2003", Tipo::Data, 0, 12, 3, 20, 3},
        {"12.03.2003", Tipo::Data, 0, 12, 3, 20, 3},
        {"5/1/2002", Tipo::Data, 0, 5, 1, 20, 2},
        {"13/12/1999", Tipo::Data, 0, 13, 12, 19, 99},
        {"15/06/1930", Tipo::Data, 0, 15, 6, 20, 30}, // the century comes from the two-digit year alone
        {"1/1/1944", Tipo::Data, 0, 1, 1, 20, 44},
        {"1/1/2045", Tipo::Data, 0, 1, 1, 19, 45},
        {"12/03/03", Tipo::Data, 0, 12, 3, 20, 3},
        {"31/02/2003", Tipo::NonValida, 0, 0, 0, 0, 0},
        {"12/03-2003", Tipo::NonValida, 0, 0, 0, 0, 0},
        {"abc", Tipo::NonValida, 0, 0, 0, 0, 0},
        {" ", Tipo::NonValida, 0, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // With max 5001 the valid numbers are 1 to 5000. The text is first tried as a number,
        // rounding halves to the even neighbour: "2.5" gives 2, "3,5" gives 4, and "0.5" gives 0,
        // which is out of range. Only text that is not a number is tried as a date.
        const auto r = CercaEstrazione::leggi(QString::fromLatin1(c.testo), 1, 5001);
        EXPECT_EQ(r.tipo, c.tipo);
        if (c.tipo == Tipo::Numero) {
            EXPECT_EQ(r.numero, c.numero);
        }
        // Dates report day, month, century and a two-digit year, with the century taken from the
        // last two digits alone: in these cases 02 to 44 give 20, while 45 and 99 give 19.
        if (c.tipo == Tipo::Data) {
            EXPECT_EQ(r.giorno, c.giorno);
            EXPECT_EQ(r.mese, c.mese);
            EXPECT_EQ(r.secolo, c.secolo);
            EXPECT_EQ(r.anno, c.anno);
        }
    }
}

class CercaEstrazioneAzioniTest : public CartellaTemporanea {
protected:
    // Runs the dialog with `risposta` typed (nullptr: cancelled) and records what the actions received.
    void cerca(const char* risposta, int min = 1, int max = 5001) {
        // Clearing the seam keeps boxes and queued answers from an earlier case out of this one;
        // annullaInput makes the input box come back cancelled.
        DialogSeam::azzera();
        if (risposta)
            DialogSeam::digita(QString::fromLatin1(risposta));
        else
            DialogSeam::annullaInput();
        // Each action records one line, and the date action receives day, month, century and
        // two-digit year in that order.
        CercaEstrazione::esegui(
            finestra, min, max, [this](int n) { azioni << QStringLiteral("numero %1").arg(n); },
            [this](int g, int m, int s, int a) {
                azioni << QStringLiteral("data %1 %2 %3 %4").arg(g).arg(m).arg(s).arg(a);
            });
    }
    FintaFinestra finestra;
    QStringList azioni;
};

TEST_F(CercaEstrazioneAzioniTest, EachAnswerReachesItsActionOrItsMessage) {
    // "abc" gets the numeric message and not the date one, while a cancelled box gets no action
    // and no message.
    const struct {
        const char* risposta;
        const char* azione;    // what reached the window's actions, or ""
        const char* messaggio; // the box after the input box, or ""
    } casi[] = {
        {"1", "numero 1", ""},
        {"5001", "", "Inserisci un valore corretto compreso tra 1 e 5000."},
        {"12.03.2003", "data 12 3 20 3", ""},
        {"abc", "", "Inserisci un valore numerico"},
        {nullptr, "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.risposta ? c.risposta : "(annullato)");
        // The fixture is reused for every case in the loop, so what the last case recorded is
        // cleared first.
        azioni.clear();
        cerca(c.risposta);
        // At most one action is expected, so joining gives that action's line or the empty string.
        EXPECT_EQ(azioni.join(""), QString::fromLatin1(c.azione));
        const auto boxes = DialogSeam::mostrati();
        ASSERT_GE(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].input);
        EXPECT_EQ(boxes[0].titolo, QStringLiteral("Cerca Estrazione"));
        // When a message is expected it must be the only box after the input box, an OK-only
        // "Attenzione" warning; otherwise the input box stands alone, even when cancelled.
        if (*c.messaggio) {
            ASSERT_EQ(boxes.size(), 2);
            EXPECT_EQ(boxes[1].prompt, QString::fromLatin1(c.messaggio));
            EXPECT_EQ(boxes[1].titolo, QStringLiteral("Attenzione"));
            EXPECT_EQ(boxes[1].stile, vb::vbOKOnly);
        } else {
            EXPECT_EQ(boxes.size(), 1);
        }
    }
}

TEST_F(CercaEstrazioneAzioniTest, WithoutADateActionTheArchiveIsSearched) {
    DialogSeam::digita("15/06/1930");
    // No date action is passed, so the dialog handles the date itself; with max 1 it accepts no
    // draw number at all.
    CercaEstrazione::esegui(finestra, 1, 1, [](int) {});
    EXPECT_EQ(DialogSeam::messaggi().last(), QStringLiteral("Inserisci una data corretta"));
    EXPECT_EQ(DialogSeam::mostrati().last().stile, vb::vbOKOnly);
    // The date search ends in an OK-only message, and the window's bar keeps its unset value.
    EXPECT_EQ(finestra.scrollValue, -1) << "the window is unchanged";
}
