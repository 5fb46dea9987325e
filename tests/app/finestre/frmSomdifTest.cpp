// The sums-and-distances window: opened from the menu beside the other windows, the table in the three measures,
// the yellow of repeated values, the scroll rule, the find dialog by number and by a date between draws, and the
// keyboard alone.
#include "app/finestre/frmSomdif.h"
#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/NumeriLotto.h"
#include "app/finestre/frmModifica.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/PopPulsante.h"
#include "skin/xpradiobutton.h"
#include "tests/support/ArchivioGiornaliero.h"
#include "tests/support/ConCornice.h"
#include "tests/support/Tastiera.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

namespace {
const QDate PrimaData(2001, 1, 2); // draw s is dated PrimaData + 3 (s - 1) days
constexpr int Estrazioni = 5;

// The last draw's first five wheels: Bari 5 60 12 88 47, and first pairs whose cyclometric distances repeat 35
// twice (Bari, Genova) and 1 three times (Cagliari, Milano, Napoli).
const int Ultima[10][5] = {{5, 60, 12, 88, 47},  {1, 90, 2, 3, 4},     {45, 90, 5, 6, 7},    {10, 45, 8, 9, 11},
                           {20, 21, 13, 14, 15}, {50, 51, 16, 17, 18}, {30, 33, 19, 22, 23}, {40, 44, 24, 25, 26},
                           {60, 65, 27, 28, 29}, {70, 76, 31, 32, 34}};
const QColor Argento(0xC0, 0xC0, 0xC0);
const QColor Giallo(0xFF, 0xFF, 0);
} // namespace

class frmSomdifTest : public ConCornice {
protected:
    // Five draws three days apart; the last one holds the wheels of Ultima.
    void SetUp() override {
        ConCornice::SetUp();
        ArchivioEstr a = archivioGiornaliero(Estrazioni, PrimaData);
        for (int s = 1; s <= Estrazioni; ++s) {
            const QDate d = PrimaData.addDays(3 * (s - 1));
            a.setByte(s, 0, 1, quint8(d.day()));
            a.setByte(s, 0, 2, quint8(d.month()));
        }
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                a.setByte(Estrazioni, w, p, quint8(Ultima[w - 1][p - 1]));
        ASSERT_TRUE(a.scriviIn(percorso("archivion71.dat")).ok());
    }
    void apri() {
        auto* voce = frame->findChild<QAction*>("mnuUtility3");
        ASSERT_NE(voce, nullptr);
        EXPECT_EQ(voce->text(), QStringLiteral("Somma/Distanza Estratti"));
        voce->trigger();
        w = frame->figlio<frmSomdif>();
        ASSERT_NE(w, nullptr);
        QCoreApplication::processEvents();
    }
    QScrollBar* scroll() const { return w->scrollBar(); }
    xpradiobutton* opzione(const char* nome) const { return w->findChild<xpradiobutton*>(nome); }
    QString testo(const char* nome) const { return w->findChild<QLabel*>(nome)->text(); }
    QStringList riga(int r) const {
        QStringList out;
        for (int k = 0; k < FormSomDif::Colonne; ++k)
            out << w->cella(k, r)->text();
        return out;
    }
    QColor colore(int k, int r) const { return w->cella(k, r)->palette().color(QPalette::Base); }
    // Every cell is yellow exactly when its value occurs again in its column, silver otherwise.
    void controllaColori() const {
        for (int k = 0; k < FormSomDif::Colonne; ++k)
            for (int r = 0; r < FormSomDif::Righe; ++r) {
                int uguali = 0;
                for (int i = 0; i < FormSomDif::Righe; ++i)
                    uguali += w->cella(k, i)->text() == w->cella(k, r)->text();
                EXPECT_EQ(colore(k, r), uguali > 1 ? Giallo : Argento) << k << "," << r;
            }
    }
    // The window shows draw s.
    void mostra(int s) const {
        EXPECT_EQ(testo("lblnestr"), QString::number(s));
        EXPECT_EQ(testo("lbldataestr"), ArchivioEstr::carica().valore().testoData(s));
        EXPECT_EQ(w->EstrVisSD(), s);
    }
    // A key to whatever has the focus, as the user types it.
    static void tasto(Qt::Key k, Qt::KeyboardModifiers m = {}) { Tastiera::tasto(k, m); }

    QPointer<frmSomdif> w;
};

TEST_F(frmSomdifTest, OpensFromTheMenuOnTheLastDrawLeavingTheOtherWindowsOpen) {
    frame->findChild<QAction*>("mnu1Modifica")->trigger();
    ASSERT_NE(frame->figlio<frmModifica>(), nullptr);
    apri();
    EXPECT_NE(frame->figlio<frmModifica>(), nullptr) << "the other windows stay open";
    EXPECT_EQ(w->Caption(), QStringLiteral("Somma/Distanza Estratti"));
    EXPECT_EQ(w->subWindow()->size(), Twips::size(11655, 6630));
    EXPECT_EQ(scroll()->minimum(), 1);
    EXPECT_EQ(scroll()->maximum(), Estrazioni + 1);
    EXPECT_EQ(scroll()->value(), Estrazioni + 1);
    EXPECT_EQ(scroll()->pageStep(), 10);
    EXPECT_EQ(w->UltimaEstr(), Estrazioni);
    mostra(Estrazioni);
    EXPECT_TRUE(opzione("optdistciclo")->Value());
    EXPECT_FALSE(opzione("optdistmat")->Value());
    EXPECT_FALSE(opzione("optsommat")->Value());
    EXPECT_EQ(opzione("optsommat")->geometry(), Twips::rect(8760, 3600, 255, 255));
    EXPECT_EQ(w->findChild<QLabel*>("lblCoppia4")->text(), QStringLiteral("2°- 3°"));
    EXPECT_EQ(w->cella(9, 9)->objectName(), QStringLiteral("txtestr9_9"));
    EXPECT_EQ(w->cella(4, 1)->accessibleName(), QStringLiteral("Cagliari 2°- 3°"));
    EXPECT_EQ(w->cella(3, 2)->geometry(), Twips::rect(1800 + 600 * 3, 1560 + 360 * 2, 495, 375));
    EXPECT_EQ(w->findChild<QLabel*>("Label12")->text(), QStringLiteral("Venezia"));
    EXPECT_EQ(w->findChild<QLabel*>("Label3"), nullptr) << "Nazionale is not shown";
    EXPECT_EQ(w->findChild<PopPulsante*>("btnTrova")->Caption(), QStringLiteral("&Trova"));
    EXPECT_EQ(w->findChild<PopPulsante*>("btnAnnulla")->Caption(), QStringLiteral("&Annulla"));
}

// Each option button, clicked, shows its measure; a click raises the option's Click before the values change, and
// the table follows the values the window sets.
TEST_F(frmSomdifTest, TheThreeMeasuresOfBariAndTheirYellowCells) {
    apri();
    const struct {
        const char* opzione;
        QStringList bari;
        QStringList colonna0; // Bari .. Venezia
    } casi[] = {
        {"optdistmat",
         {"55", "7", "83", "42", "48", "28", "13", "76", "35", "41"},
         {"55", "89", "45", "35", "1", "1", "3", "4", "5", "6"}},
        {"optsommat",
         {"65", "17", "3", "52", "72", "58", "17", "10", "59", "45"},
         {"65", "1", "45", "55", "41", "11", "63", "84", "35", "56"}},
        {"optdistciclo",
         {"35", "7", "7", "42", "42", "28", "13", "14", "35", "41"},
         {"35", "1", "45", "35", "1", "1", "3", "4", "5", "6"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.opzione);
        QTest::mouseClick(opzione(c.opzione)->p(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(opzione(c.opzione)->Value());
        int vere = 0;
        for (const char* n : {"optdistciclo", "optdistmat", "optsommat"})
            vere += opzione(n)->Value();
        EXPECT_EQ(vere, 1);
        EXPECT_EQ(riga(0), c.bari);
        QStringList colonna;
        for (int r = 0; r < FormSomDif::Righe; ++r)
            colonna << w->cella(0, r)->text();
        EXPECT_EQ(colonna, c.colonna0);
        controllaColori();
        mostra(Estrazioni);
    }
    // Cyclometric: 35 twice and 1 three times in the first column.
    for (int r : {0, 1, 3, 4, 5})
        EXPECT_EQ(colore(0, r), Giallo) << r;
    for (int r : {2, 6, 7, 8, 9})
        EXPECT_EQ(colore(0, r), Argento) << r;
}

// From the cyclometric distance (first column with yellow cells) to the sum (first column all different): every
// cell is painted silver before the new equal values turn yellow.
TEST_F(frmSomdifTest, SwitchingMeasureRepaintsSilverFirst) {
    apri();
    ASSERT_EQ(colore(0, 0), Giallo);
    QTest::mouseClick(opzione("optsommat")->p(), Qt::LeftButton, {}, QPoint(5, 5));
    for (int r = 0; r < FormSomDif::Righe; ++r)
        EXPECT_EQ(colore(0, r), Argento) << r;
    controllaColori();
    // A user's text in a cell is overwritten by the next display.
    w->cella(0, 0)->setText(QStringLiteral("99"));
    QTest::mouseClick(opzione("optdistciclo")->p(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->cella(0, 0)->text(), QStringLiteral("35"));
    controllaColori();
}

TEST_F(frmSomdifTest, ScrollValuesOneAndTwoBothShowDrawOne) {
    apri();
    const struct { int valore, estrazione; } casi[] = {{2, 1}, {1, 1}, {4, 3}, {6, 5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        scroll()->setValue(c.valore);
        mostra(c.estrazione);
        EXPECT_EQ(riga(0).first(), QString::number(NumeriLotto::DistanzaCiclo(
                                       c.estrazione == Estrazioni ? 5 : numeroGiornaliero(c.estrazione, 0),
                                       c.estrazione == Estrazioni ? 60 : numeroGiornaliero(c.estrazione, 1))));
        controllaColori();
    }
    // The measure chosen survives the scrolling.
    QTest::mouseClick(opzione("optdistmat")->p(), Qt::LeftButton, {}, QPoint(5, 5));
    scroll()->setValue(2);
    EXPECT_EQ(riga(0).first(),
              QString::number(NumeriLotto::Differenza(numeroGiornaliero(1, 0), numeroGiornaliero(1, 1))));
}

TEST_F(frmSomdifTest, FindByNumberOrByADateBetweenDraws) {
    apri();
    const struct {
        const char* risposta;
        int mostrata;
        const char* messaggio;
    } casi[] = {
        {"3", 3, ""},
        {"6/1/2001", 3, ""}, // no draw on the 6th: the next one, of the 8th
        {"2,5", 2, ""},      // rounded half to even
        {"6", 5, "Inserisci un valore corretto compreso tra 1 e 5."},
        {"1/2/2001", 5, "Inserisci una data corretta"},
        {"tre", 5, "Inserisci un valore numerico"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.risposta);
        scroll()->setValue(scroll()->maximum());
        DialogSeam::azzera();
        DialogSeam::digita(QString::fromLatin1(c.risposta));
        QTest::mouseClick(w->findChild<PopPulsante*>("btnTrova"), Qt::LeftButton);
        const auto boxes = DialogSeam::mostrati();
        ASSERT_GE(boxes.size(), 1);
        EXPECT_EQ(boxes[0].titolo, QStringLiteral("Cerca Estrazione"));
        EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("(compreso tra 1 e 5)")));
        if (*c.messaggio) {
            ASSERT_EQ(boxes.size(), 2);
            EXPECT_EQ(boxes[1].prompt, QString::fromLatin1(c.messaggio));
            EXPECT_EQ(boxes[1].titolo, QStringLiteral("Attenzione"));
        } else {
            EXPECT_EQ(boxes.size(), 1);
        }
        mostra(c.mostrata);
        EXPECT_EQ(scroll()->value(), c.mostrata + 1);
        controllaColori();
    }
}

// A draw found by date that was saved after the window opened lies past the scroll bar's maximum: the bar reaches
// it instead of refusing the value, so the draw found is the draw shown.
TEST_F(frmSomdifTest, ADrawAddedSinceOpeningIsFoundByDate) {
    apri();
    ArchivioEstr a = ArchivioEstr::carica().valore();
    const QDate d = PrimaData.addDays(3 * Estrazioni);
    a.setByte(Estrazioni + 1, 0, 1, quint8(d.day()));
    a.setByte(Estrazioni + 1, 0, 2, quint8(d.month()));
    a.setByte(Estrazioni + 1, 0, 3, quint8(d.year() % 100));
    a.setByte(Estrazioni + 1, 0, 4, quint8(d.year() / 100));
    for (int k = 0; k < 55; ++k)
        a.setByte(Estrazioni + 1, k / 5 + 1, k % 5 + 1, quint8(k + 1));
    ASSERT_TRUE(a.scriviIn(percorso("archivion71.dat")).ok());

    DialogSeam::azzera();
    DialogSeam::digita(d.toString(QStringLiteral("d/M/yyyy")));
    QTest::mouseClick(w->findChild<PopPulsante*>("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
    mostra(Estrazioni + 1);
    EXPECT_EQ(scroll()->value(), Estrazioni + 2);
    EXPECT_EQ(riga(0).first(), QStringLiteral("1")); // 1 and 2
}

// Browse, choose a measure, find and close with the keyboard alone.
TEST_F(frmSomdifTest, UsableWithTheKeyboardAlone) {
    apri();
    EXPECT_EQ(QApplication::focusWidget(), scroll());
    tasto(Qt::Key_Up);
    mostra(Estrazioni - 1);
    tasto(Qt::Key_End);
    mostra(Estrazioni);

    tasto(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), opzione("optdistciclo"));
    tasto(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), opzione("optdistmat"));
    tasto(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), opzione("optsommat"));
    tasto(Qt::Key_Space);
    EXPECT_TRUE(opzione("optsommat")->Value());
    EXPECT_FALSE(opzione("optdistciclo")->Value());
    EXPECT_EQ(riga(0).first(), QStringLiteral("65"));

    DialogSeam::azzera();
    DialogSeam::digita(QStringLiteral("2"));
    tasto(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<PopPulsante*>("btnTrova"));
    tasto(Qt::Key_Space);
    mostra(2);
    EXPECT_TRUE(opzione("optsommat")->Value()) << "the measure survives the find";

    tasto(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<PopPulsante*>("btnAnnulla"));
    tasto(Qt::Key_Space);
    EXPECT_EQ(frame->figlio<frmSomdif>(), nullptr);
}

// The window's own keys come before the frame's menus: Alt+A presses "Annulla" where the menu bar has "Archivio",
// Alt+T "Trova"; a letter that no control of the window marks still opens its menu.
TEST_F(frmSomdifTest, ItsAccessKeysComeBeforeTheFramesMenus) {
    apri();
    auto* trova = w->findChild<PopPulsante*>("btnTrova");
    DialogSeam::azzera();
    tasto(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return !DialogSeam::mostrati().isEmpty(); }, 1000));
    EXPECT_EQ(DialogSeam::mostrati().first().titolo, QStringLiteral("Cerca Estrazione"));
    EXPECT_EQ(QApplication::focusWidget(), trova) << "the focus moves to the button, as a click would move it";

    tasto(Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuGestione"));
    tasto(Qt::Key_Escape);
    tasto(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), trova);

    tasto(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the Archivio menu stays closed";
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame->figlio<frmSomdif>() == nullptr; }, 1000));
}

// An empty archive: the window opens on no draw, and neither a measure nor the find shows one.
TEST_F(frmSomdifTest, AnEmptyArchiveShowsNoDraw) {
    ASSERT_TRUE(ArchivioEstr().scriviIn(percorso("archivion71.dat")).ok());
    apri();
    EXPECT_EQ(scroll()->maximum(), 1);
    EXPECT_EQ(testo("lblnestr"), QString());
    QTest::mouseClick(opzione("optsommat")->p(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(opzione("optsommat")->Value());
    EXPECT_EQ(testo("lblnestr"), QString());
    EXPECT_EQ(w->cella(0, 0)->text(), QString());
    DialogSeam::azzera();
    DialogSeam::digita(QStringLiteral("1"));
    QTest::mouseClick(w->findChild<PopPulsante*>("btnTrova"), Qt::LeftButton);
    ASSERT_EQ(DialogSeam::mostrati().size(), 2);
    EXPECT_EQ(DialogSeam::mostrati()[1].prompt, QStringLiteral("Inserisci un valore corretto compreso tra 1 e 0."));
    EXPECT_EQ(testo("lblnestr"), QString());
}
