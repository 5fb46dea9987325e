// The winners window: N from the spinner, a scan on every change of it, the typed method name, printing, and a
// spinner click while a scan yields.
#include "forecasts/finestre/frmVinc.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/UpDown.h"
#include "tests/forecasts/finestre/ConScansioni.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>
#include <functional>

namespace {

// A winner block of Metodo 2, numbered n.
QByteArray blocco(int n, const char* ruote, const char* ambate, const char* esito) {
    return " Previsione n.°" + QByteArray::number(n) + "\r\n" +
           testo({" Metodo: Metodo 2", ruote, ambate, "", " Esito: ", esito, "___________________________________"});
}
// The forecast on Ro (first hit at L - 1) and the one on Fi (first hit at L).
QByteArray bloccoRo(int n) {
    return blocco(n, " Ruote: Ro", " Ambate: 7", " Ambata 7 Ro al 2°colpo");
}
QByteArray bloccoFi(int n) {
    return blocco(n, " Ruote: Fi", " Ambate: 8", " Ambata 8 Fi al 2°colpo");
}

} // namespace

class frmVincTest : public ConScansioni {
protected:
    void SetUp() override {
        ConScansioni::SetUp();
        preparaDati();
        w = apri<frmVinc>("mnuUtility2");
        ASSERT_NE(w, nullptr);
        scansioni = 0;
    }
    QString colpi() const { return controllo<QLineEdit>(w, "txtColpi")->text(); }
    void su() { QTest::mouseClick(controllo<UpDown>(w, "UpDown1")->frecciaSu(), Qt::LeftButton); }
    void giu() { QTest::mouseClick(controllo<UpDown>(w, "UpDown1")->frecciaGiu(), Qt::LeftButton); }

    QPointer<frmVinc> w;
};

TEST_F(frmVincTest, OpensWithTheLastDrawAloneAndItsOwnControls) {
    EXPECT_EQ(w->Caption(), "Vincenti alle ultime Estrazioni");
    EXPECT_EQ(w->subWindow()->size(), Twips::size(7635, 7125));
    EXPECT_EQ(report("Vincenti.txt"), bloccoFi(1));
    EXPECT_TRUE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
    EXPECT_TRUE(controllo<QWidget>(w, "btnStampa")->isEnabled());
    EXPECT_EQ(visto(w), QString::fromUtf8(bloccoFi(1)).replace("\r\n", "\n"));

    auto* txt = controllo<QLineEdit>(w, "txtColpi");
    EXPECT_EQ(txt->text(), "1");
    EXPECT_TRUE(txt->isReadOnly());
    EXPECT_EQ(txt->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(txt->font().bold());
    auto* spinner = controllo<UpDown>(w, "UpDown1");
    EXPECT_EQ(spinner->Value(), 1);
    EXPECT_EQ(spinner->Min(), 1);
    EXPECT_EQ(spinner->Max(), 5);
    EXPECT_EQ(controllo<QGroupBox>(w, "Frame1")->title(), "Ultime Estrazioni da Considerare");
    EXPECT_EQ(controllo<QLabel>(w, "lblPrev")->text(), "Non ci sono previsioni vincenti");

    const struct {
        const char* nome;
        QRect posto;
    } posti[] = {
        {"Frame2", Twips::rect(240, 240, 4335, 1455)},        {"Frame1", Twips::rect(4680, 240, 2895, 1455)},
        {"txtColpi", Twips::rect(720, 720, 360, 405)},        {"UpDown1", Twips::rect(1080, 720, 255, 405)},
        {"RichTextBox1", Twips::rect(240, 1800, 7335, 4095)}, {"lblPrev", Twips::rect(480, 3480, 6975, 735)},
        {"prgbar", Twips::rect(5040, 6120, 2535, 255)},       {"btnCerca", Twips::rect(360, 6120, 855, 375)},
        {"btnCancella", Twips::rect(1680, 6120, 1335, 375)},  {"btnStampa", Twips::rect(3480, 6120, 1455, 375)},
    };
    for (const auto& p : posti)
        EXPECT_EQ(controllo<QWidget>(w, p.nome)->geometry(), p.posto) << p.nome;
}

TEST_F(frmVincTest, EverySpinnerChangeScansWithTheNewN) {
    su();
    EXPECT_EQ(colpi(), "2");
    EXPECT_EQ(scansioni, 1);
    EXPECT_EQ(report("Vincenti.txt"), bloccoRo(1) + bloccoFi(2));

    for (int i = 0; i < 6; ++i)
        su();
    EXPECT_EQ(colpi(), "5");
    EXPECT_EQ(scansioni, 4) << "3, 4 and 5; nothing beyond";

    // The arrow keys in the text box step it too.
    QTest::keyClick(controllo<QLineEdit>(w, "txtColpi"), Qt::Key_Down);
    EXPECT_EQ(colpi(), "4");
    EXPECT_EQ(scansioni, 5);

    for (int i = 0; i < 5; ++i)
        giu();
    EXPECT_EQ(colpi(), "1");
    EXPECT_EQ(scansioni, 8);
    EXPECT_EQ(report("Vincenti.txt"), bloccoFi(1));
}

TEST_F(frmVincTest, NoWinnerShowsTheLabelAndNothingToPrint) {
    clic(w, "optSelMetodo_1"); // Metodo 1 has no winner
    EXPECT_EQ(scansioni, 2);
    EXPECT_EQ(report("Vincenti.txt"), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(percorso("Vincenti.txt")));
    EXPECT_TRUE(controllo<QWidget>(w, "lblPrev")->isVisible());
    EXPECT_FALSE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
    EXPECT_FALSE(controllo<QWidget>(w, "btnStampa")->isEnabled());
}

TEST_F(frmVincTest, ATypedNameIsScannedAtTheNextSpinnerChange) {
    clic(w, "optSelMetodo_1");
    auto* cmb = controllo<QComboBox>(w, "cmbMetodo");
    cmb->lineEdit()->selectAll();
    QTest::keyClicks(cmb->lineEdit(), " Metodo 2");
    QTest::keyClick(cmb->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(scansioni, 2) << "typing scans nothing";
    su();
    EXPECT_EQ(scansioni, 3);
    // Read from Metodo 2.dat, printed as typed.
    EXPECT_TRUE(report("Vincenti.txt").startsWith(testo({" Previsione n.°1", " Metodo:  Metodo 2", " Ruote: Ro"})));
}

// A name that names no method is refused before the scan touches the report or a method file: "Scegli" checked
// without the window's own click leaves the box empty; a typed name may be "." or "..".
TEST_F(frmVincTest, AnInvalidMethodNameIsRefusedBeforeAnyFileIsTouched) {
    auto* cmb = controllo<QComboBox>(w, "cmbMetodo");
    const struct {
        std::function<void()> scegli;
        QString errore;
    } casi[] = {
        {[&] { controllo<QRadioButton>(w, "optSelMetodo_1")->setChecked(true); },
         QStringLiteral("Il nome del metodo è vuoto.")},
        {[&] {
             clic(w, "optSelMetodo_1");
             cmb->lineEdit()->selectAll();
             QTest::keyClicks(cmb->lineEdit(), "..");
         },
         QStringLiteral("Il nome del metodo \"..\" non è valido.")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.errore.toStdString());
        clic(w, "optSelMetodo_0");
        caso.scegli();
        const QByteArray prima = report("Vincenti.txt");
        DialogSeam::azzera();
        scansioni = 0;
        su();
        EXPECT_EQ(scansioni, 1);
        EXPECT_EQ(DialogSeam::messaggi(), QStringList{caso.errore});
        EXPECT_EQ(report("Vincenti.txt"), prima) << "the report of the last scan is left as it was";
        EXPECT_FALSE(controllo<QWidget>(w, "btnStampa")->isEnabled());
        EXPECT_FALSE(controllo<QWidget>(w, "RichTextBox1")->isVisible());
        EXPECT_FALSE(controllo<QWidget>(w, "lblPrev")->isVisible());
        EXPECT_FALSE(w->prgbar().Visible());
        giu();
    }
    EXPECT_EQ(QDir(percorso("Metodi")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Metodo 1.dat", "Metodo 2.dat", "Metodo 3.dat"}));
}

// The spinner starts a scan and "Esci" closes the window while it yields: the report of the last whole scan stays
// as it was, not the part of the new one written so far, and the window goes without a word.
TEST_F(frmVincTest, EsciDuringTheScanOfANewNLeavesTheLastWholeReport) {
    su();
    const QByteArray ultimo = bloccoRo(1) + bloccoFi(2);
    ASSERT_EQ(report("Vincenti.txt"), ultimo);
    scansioni = 0;
    durante([&] {
        clic(w, "btnCancella");
        eliminaChiuse();
    });
    su(); // N = 3: Metodo 1, without winners, is scanned first, then the scan yields
    eliminaChiuse();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(scansioni, 0);
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    EXPECT_EQ(report("Vincenti.txt"), ultimo);
    EXPECT_EQ(QDir(percorso(".")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"archivion71.dat", "Vincenti.txt"}));
}

TEST_F(frmVincTest, PrintsTheWinnersReport) {
    StampaSeam::suPdf(percorso("vincenti.pdf"));
    DialogSeam::rispondi(vb::vbYes);
    clic(w, "btnStampa");
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt, "Stampo la previsione?");
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, "Zelvaro");
    EXPECT_GT(QFileInfo(percorso("vincenti.pdf")).size(), 0);
}

TEST_F(frmVincTest, ASpinnerClickDuringAYieldScansOnceMoreWithItsN) {
    QString duranteLaScansione;
    durante([&] {
        su();
        duranteLaScansione = colpi();
        EXPECT_EQ(scansioni, 0);
    });
    w->btnCerca_Click();
    EXPECT_EQ(duranteLaScansione, "2");
    EXPECT_EQ(scansioni, 2);
    EXPECT_EQ(report("Vincenti.txt"), bloccoRo(1) + bloccoFi(2));
}
