// The forecast windows with the keyboard alone: a draw checked in the check window, a forecast filed, changed and
// deleted, the scans with "Scegli", statistics run, stopped and run again with its result viewer, and printing
// answered No.
#include "app/archivio/Globals.h"
#include "forecasts/finestre/frmInsPrev.h"
#include "forecasts/finestre/frmMetodo.h"
#include "forecasts/finestre/frmMigliore.h"
#include "forecasts/finestre/frmPrev.h"
#include "forecasts/finestre/frmStatistica.h"
#include "forecasts/finestre/frmVinc.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/VisoreReport.h"
#include "tests/forecasts/finestre/ConScansioni.h"
#include "tests/forecasts/finestre/OrologioFinto.h"
#include "tests/support/Tastiera.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using Tastiera::fuoco;
using Tastiera::tasto;

QString nomeFuoco() {
    return fuoco() ? fuoco()->objectName() : QStringLiteral("(nessuno)");
}

// Tab until the control `nome` has the focus, as a user would; fails after a whole round without it.
void tabFino(const char* nome) {
    for (int i = 0; i < 40 && nomeFuoco() != QLatin1String(nome); ++i)
        tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QLatin1String(nome));
}

void digita(const QString& testo) {
    QTest::keyClicks(fuoco(), testo);
}

// A menu item of the frame by its keys: Alt with the menu's letter, then the items' letters.
void menu(int lettera, std::initializer_list<int> voci) {
    tasto(lettera, Qt::AltModifier);
    for (const int v : voci)
        tasto(v);
}

} // namespace

class TastieraPrevisioniTest : public ConScansioni {
protected:
    void SetUp() override {
        ConScansioni::SetUp();
        QDir().mkpath(percorso("Metodi"));
        StampaSeam::suPdf(pdf());
        frame->setFocus();
    }
    QString pdf() const { return percorso("stampa.pdf"); }
    template <class T> T* aperta() const { return frame->figlio<T>(); }
    template <class T = QWidget> T* c(QWidget* w, const char* nome) const {
        T* t = w->findChild<T*>(nome);
        EXPECT_NE(t, nullptr) << nome;
        return t;
    }
    // "Stampa" by Tab and Space, the question answered No: nothing is printed.
    void stampaNo(const char* domanda) {
        tabFino("btnStampa");
        DialogSeam::azzera();
        DialogSeam::rispondi(vb::vbNo);
        tasto(Qt::Key_Space);
        EXPECT_EQ(DialogSeam::messaggi(), QStringList{QString::fromUtf8(domanda)});
        EXPECT_FALSE(QFileInfo::exists(pdf()));
    }
};

// The check window starts on its browser: Up checks the draw before the last, once; the other keys move as the mouse
// does, a check per move. "Cerca Estrazione", "Stampa" and "Esci" have no access key: Tab and Space reach them.
TEST_F(TastieraPrevisioniTest, CheckWindowByKeys) {
    constexpr int N = 40;
    ASSERT_TRUE(archivioProva(N).scrivi().ok());
    salvaMetodo("Metodo 1", {ambata(N - 1, Ba, 3, 86), ambata(N - 11, Ca, 2, 5)});
    menu(Qt::Key_Q, {});
    auto* w = aperta<frmMetodo>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(fuoco(), w->scrollBar()) << "the user begins by choosing the draw";
    QSignalSpy controlli(w, &frmMetodo::verificato);
    const auto contatori = [&] {
        return QStringList{c<QLineEdit>(w, "txtgiocabili")->text(), c<QLineEdit>(w, "txtvincenti")->text(),
                           c<QLineEdit>(w, "txtingioco")->text()};
    };
    EXPECT_EQ(contatori(), (QStringList{"0", "0", "0"}));

    tasto(Qt::Key_Up);
    EXPECT_EQ(c<QLabel>(w, "lblnestr")->text(), QString::number(N - 1));
    EXPECT_EQ(controlli.count(), 1);
    EXPECT_EQ(contatori(), (QStringList{"1", "1", "0"}));
    const QByteArray esiti = leggi("Esiti.txt");
    EXPECT_TRUE(esiti.contains(" Metodo: Metodo 1\r\n")) << esiti.toStdString();
    EXPECT_TRUE(esiti.contains(" Ambate: 86\r\n"));
    EXPECT_EQ(c<VisoreReport>(w, "RichTextBox1")->toPlainText(), QString::fromUtf8(esiti).replace("\r\n", "\n"));

    const struct {
        int tasto;
        int estrazione;
        const char* contatori;
    } passi[] = {{Qt::Key_PageUp, N - 11, "100"}, {Qt::Key_Home, 1, "000"},     {Qt::Key_Down, 1, "000"},
                 {Qt::Key_End, N, "000"},         {Qt::Key_PageDown, N, "000"}, {Qt::Key_Up, N - 1, "110"}};
    for (const auto& p : passi) {
        const int prima = int(controlli.count());
        const bool muove = c<QLabel>(w, "lblnestr")->text() != QString::number(p.estrazione) ||
                           (p.tasto == Qt::Key_Down && w->scrollBar()->value() == 1);
        tasto(p.tasto);
        EXPECT_EQ(c<QLabel>(w, "lblnestr")->text(), QString::number(p.estrazione)) << p.tasto;
        EXPECT_EQ(contatori().join(""), QString::fromLatin1(p.contatori)) << p.tasto;
        EXPECT_EQ(controlli.count() - prima, muove ? 1 : 0) << p.tasto;
    }

    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("btnTrova"));
    DialogSeam::digita(QString::number(N - 11));
    tasto(Qt::Key_Space);
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati().first().titolo, QStringLiteral("Cerca Estrazione"));
    EXPECT_EQ(c<QLabel>(w, "lblnestr")->text(), QString::number(N - 11));
    EXPECT_EQ(contatori(), (QStringList{"1", "0", "0"}));

    stampaNo("Stampo la previsione?");
    tabFino("btnAnnulla");
    tasto(Qt::Key_Space);
    EXPECT_EQ(aperta<frmMetodo>(), nullptr);
}

// A forecast filed in a new editor, changed in the editor opened to modify and deleted there, every step by keys.
TEST_F(TastieraPrevisioniTest, ForecastFiledChangedAndDeletedByKeys) {
    constexpr int N = 40;
    const ArchivioEstr archivio = archivioProva(N);
    ASSERT_TRUE(archivio.scrivi().ok());
    salvaMetodo("Metodo 1", {});

    menu(Qt::Key_G, {Qt::Key_P, Qt::Key_C});
    auto* w = aperta<frmInsPrev>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbMetodo"));
    tasto(Qt::Key_Down); // picks "Metodo 1" from the list
    // The draw panel's browser closes the round, just before the method box.
    tasto(Qt::Key_Backtab);
    ASSERT_EQ(fuoco(), w->scrollBar());
    tasto(Qt::Key_Up);
    EXPECT_EQ(w->findChild<QLabel*>("lblnestr")->text(), QString::number(N - 1));
    tabFino("txtRuote");
    digita("Ba-Ca");
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbColpi"));
    tasto(Qt::Key_Down); // 10 becomes 11
    tasto(Qt::Key_Tab);
    digita("21;36");
    tasto(Qt::Key_Tab);
    digita("15-50");
    tabFino("btnElabora");
    tasto(Qt::Key_Space);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"La previsione è stata salvata!"});

    PrevisioneDaSalvare attesa = previsione(N - 1, {Ba, Ca}, 11);
    const QDate data = archivio.data(N - 1);
    attesa.giorno = data.day(), attesa.mese = data.month(), attesa.anno = data.year();
    attesa.ambate = {21, 36};
    attesa.ambiSecchi = {{15, 50}};
    RecordMetodo r;
    ASSERT_TRUE(CodificaPrevisione(r, 1, attesa).ok());
    EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), r.bytes());

    // Modify: the fresh editor closed with Alt+E ("Elimina" is hidden), the editor opened to modify, the method and
    // the forecast picked with the arrow keys, the ambate typed over, Alt+S.
    ASSERT_NE(aperta<frmInsPrev>(), nullptr);
    tasto(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(aperta<frmInsPrev>(), nullptr);
    frame->setFocus();
    menu(Qt::Key_G, {Qt::Key_P, Qt::Key_M});
    w = aperta<frmInsPrev>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->modifica());
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbMetodo"));
    tasto(Qt::Key_Down);
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbPrevisione"));
    tasto(Qt::Key_Down);
    EXPECT_EQ(w->testi().ambate, QStringLiteral("21;36"));
    EXPECT_EQ(w->testi().ruote, QStringLiteral("Ba-Ca"));
    tabFino("txtAmbate"); // Tab selects the text, which the typing replaces
    digita("22");
    DialogSeam::azzera();
    tasto(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{"La previsione è stata salvata!"});
    attesa.ambate = {22};
    ASSERT_TRUE(CodificaPrevisione(r, 1, attesa).ok());
    EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), r.bytes());

    // Delete: "Esci" and "Elimina" share E, so Alt+E twice reaches "Elimina", and Space presses it.
    w = aperta<frmInsPrev>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->modifica()) << "the editor reopened after a save keeps its mode";
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbMetodo"));
    tasto(Qt::Key_Down);
    tasto(Qt::Key_Tab);
    tasto(Qt::Key_Down);
    tasto(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(nomeFuoco(), QStringLiteral("btnCancella"));
    tasto(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("btnElimina"));
    DialogSeam::azzera();
    DialogSeam::rispondi(vb::vbYes);
    tasto(Qt::Key_Space);
    EXPECT_EQ(DialogSeam::messaggi(), (QStringList{"Sicuro di eliminare la previsione?", "Previsione Eliminata!"}));
    EXPECT_EQ(leggi("Metodi/Metodo 1.dat"), RecordMetodo().bytes());
    EXPECT_NE(aperta<frmInsPrev>(), nullptr);
}

// The in-play window: the arrow key moves to "Scegli" and scans Metodo 1 alone; a method picked with the arrow keys
// is scanned next; "Stampa" answered No prints nothing.
TEST_F(TastieraPrevisioniTest, InPlayScanWithScegliByKeys) {
    preparaDati();
    menu(Qt::Key_U, {Qt::Key_Return});
    auto* w = aperta<frmPrev>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("optSelMetodo_0"));
    EXPECT_TRUE(report("PrevGioco.txt").contains(" Metodo: Metodo 2\r\n"));

    tasto(Qt::Key_Down);
    EXPECT_EQ(nomeFuoco(), QStringLiteral("optSelMetodo_1"));
    QByteArray r = report("PrevGioco.txt");
    EXPECT_TRUE(r.contains(" Metodo: Metodo 1\r\n")) << r.toStdString();
    EXPECT_FALSE(r.contains("Metodo 2"));
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbMetodo"));
    tasto(Qt::Key_Down);
    r = report("PrevGioco.txt");
    EXPECT_TRUE(r.contains(" Metodo: Metodo 2\r\n")) << r.toStdString();
    EXPECT_FALSE(r.contains("Metodo 1"));
    EXPECT_EQ(visto(w), QString::fromUtf8(r).replace("\r\n", "\n"));

    stampaNo("Stampo la previsione?");
}

// The winners window: the two options are one stop for Tab, and the arrow key moves to "Scegli", which scans
// Metodo 1 alone, with no winner; Metodo 2 picked with the arrow keys has one in the last draw, and the up key in N
// takes in the draw before.
TEST_F(TastieraPrevisioniTest, WinnersScanWithScegliByKeys) {
    preparaDati();
    menu(Qt::Key_U, {Qt::Key_Down, Qt::Key_Return});
    auto* w = aperta<frmVinc>();
    ASSERT_NE(w, nullptr);
    tasto(Qt::Key_Tab);
    tabFino("optSelMetodo_0");
    tasto(Qt::Key_Down);
    EXPECT_TRUE(controllo<QRadioButton>(w, "optSelMetodo_1")->isChecked());
    EXPECT_TRUE(controllo<QWidget>(w, "lblPrev")->isVisible());
    EXPECT_FALSE(controllo<QWidget>(w, "btnStampa")->isEnabled());

    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("cmbMetodo"));
    tasto(Qt::Key_Down);
    QByteArray r = report("Vincenti.txt");
    EXPECT_TRUE(r.contains(" Ruote: Fi\r\n")) << r.toStdString();
    EXPECT_FALSE(r.contains(" Ruote: Ro\r\n"));
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("txtColpi"));
    tasto(Qt::Key_Up);
    EXPECT_EQ(controllo<QLineEdit>(w, "txtColpi")->text(), QStringLiteral("2"));
    r = report("Vincenti.txt");
    EXPECT_TRUE(r.contains(" Ruote: Fi\r\n")) << r.toStdString();
    EXPECT_TRUE(r.contains(" Ruote: Ro\r\n"));
    EXPECT_EQ(visto(w), QString::fromUtf8(r).replace("\r\n", "\n"));
}

// Statistics from the first range field: the range typed, Alt+E (shared with "Esci") and Space start the run,
// Alt+I stops it while it yields; Space starts it again on "Elabora", which has the focus back; "Stampa" answered
// No; Alt+V opens the result viewer on the winners.
TEST_F(TastieraPrevisioniTest, StatisticsRunStoppedRestartedAndViewedByKeys) {
    constexpr int N = 60;
    ASSERT_TRUE(archivioProva(N).scrivi().ok());
    salvaMetodo("Metodo 1", {ambata(10, Ba, 2, 86), ambata(N - 1, Ca, 5, 5)});
    tasto(Qt::Key_F10);
    tasto(Qt::Key_Right);
    tasto(Qt::Key_Right);
    tasto(Qt::Key_Return);
    auto* w = aperta<frmStatistica>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NumMetodo(), 1);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("txtestr_0")) << "the user begins in the first range field";
    // The end picker comes just before. Passing through it writes nothing; once its date is stepped, leaving it
    // writes the index of the date (here none: 15001) into the end field, but the menu bar visited from it and left
    // with Escape is no leaving it.
    tasto(Qt::Key_Backtab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("DTFine"));
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("txtestr_0"));
    EXPECT_EQ(c<QLineEdit>(w, "txtestr_1")->text(), QString::number(N)) << "the date was not changed";
    tasto(Qt::Key_Backtab);
    tasto(Qt::Key_Down);
    QTest::keyPress(fuoco(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(fuoco(), Qt::Key_Alt, Qt::AltModifier);
    ASSERT_EQ(fuoco(), frame->menuBar());
    tasto(Qt::Key_Escape);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("DTFine"));
    EXPECT_EQ(c<QLineEdit>(w, "txtestr_1")->text(), QString::number(N));
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("txtestr_0")) << "one Tab leaves the picker";
    EXPECT_EQ(c<QLineEdit>(w, "txtestr_1")->text(), QStringLiteral("15001")) << "leaving it for a field does";
    // The run below is stopped between two given draws: the events get their turn after every draw.
    w->setOrologioCessioni(orologioFinto(frmStatistica::IntervalloCessioniMs));
    tasto(Qt::Key_A, Qt::ControlModifier);
    digita("1");
    tasto(Qt::Key_Tab);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("txtestr_1"));
    digita("60");

    tasto(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(nomeFuoco(), QStringLiteral("btnElabora"));
    int cessioni = 0;
    auto* t = new QTimer(w);
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, t, [&] {
        if (!w->inCorso())
            return;
        if (++cessioni == 3) {
            t->stop();
            QTest::keyClick(fuoco(), Qt::Key_I, Qt::AltModifier);
        }
    });
    t->start();
    tasto(Qt::Key_Space);
    EXPECT_FALSE(w->inCorso());
    EXPECT_TRUE(w->Interrompi());
    EXPECT_EQ(leggi("Stat.txt"), QByteArray()) << "a stopped run writes no summary";
    EXPECT_FALSE(c<VisoreReport>(w, "RichTextBox1")->isVisible());
    ASSERT_EQ(nomeFuoco(), QStringLiteral("btnElabora"));

    tasto(Qt::Key_Space);
    EXPECT_FALSE(w->Interrompi());
    const QByteArray stat = leggi("Stat.txt");
    EXPECT_TRUE(stat.contains("Previsioni Giocabili: 2\r\n")) << stat.toStdString();
    EXPECT_TRUE(c<VisoreReport>(w, "RichTextBox1")->isVisible());
    EXPECT_EQ(c<VisoreReport>(w, "RichTextBox1")->toPlainText(), QString::fromUtf8(stat).replace("\r\n", "\n"));
    EXPECT_TRUE(c<QWidget>(w, "btnVincite")->isEnabled());
    EXPECT_TRUE(c<QWidget>(w, "btnPrev")->isEnabled());

    stampaNo("Stampo la statistica?");

    tasto(Qt::Key_V, Qt::AltModifier);
    auto* m = aperta<frmMigliore>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), QStringLiteral("Vincite Conseguite"));
    const QByteArray vincite = leggi("Vincite.txt");
    EXPECT_TRUE(vincite.contains(" Ambate: 86\r\n")) << vincite.toStdString();
    EXPECT_EQ(c<VisoreReport>(m, "RichTextBox1")->toPlainText(), QString::fromUtf8(vincite).replace("\r\n", "\n"));
}
