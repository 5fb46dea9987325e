// The statistics window and its result viewer: load, refusals and clamps, the run seen from the window, stop,
// closing during a run, the viewer, printing and the search by date.
#include "forecasts/finestre/frmStatistica.h"
#include "app/finestre/frmInserisci.h"
#include "forecasts/finestre/frmMigliore.h"
#include "platform/core/Twips.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/HostedControl.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/StampaReport.h"
#include "platform/finestre/VisoreReport.h"
#include "skin/xpcmdbutton.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/forecasts/finestre/OrologioFinto.h"
#include "tests/support/ConCornice.h"
#include "tests/support/StampaQt.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

PrevisioneDaSalvare ambata(int estrazione, int colpi, int numero) {
    PrevisioneDaSalvare p = previsione(estrazione, {Ba}, colpi);
    p.ambate = {numero};
    return p;
}

} // namespace

class frmStatisticaTest : public ConCornice {
protected:
    ArchivioEstr archivio = archivioProva(1010);

    void SetUp() override {
        ConCornice::SetUp();
        QDir().mkpath(percorso("Metodi"));
        StampaSeam::suPdf(QString());
        // The tests act between two given draws of a run: the events get their turn after every draw.
        passoOrologio = frmStatistica::IntervalloCessioniMs;
    }
    void TearDown() override {
        StampaSeam::suPdf(QString());
        ConCornice::TearDown();
    }
    // Writes the archive and opens the window from the menu item "&Statistica".
    void apri() {
        ASSERT_TRUE(archivio.scrivi().ok());
        frame->findChild<QAction*>("mnu1metodo1")->trigger();
        w = frame->figlio<frmStatistica>();
        ASSERT_NE(w, nullptr);
        if (passoOrologio)
            w->setOrologioCessioni(orologioFinto(*passoOrologio));
        QCoreApplication::processEvents();
    }
    xpcmdbutton* pulsante(const char* nome) const { return w->findChild<xpcmdbutton*>(nome); }
    NumberCell* campo(int k) const { return w->findChild<NumberCell*>(QStringLiteral("txtestr_%1").arg(k)); }
    VisoreReport* visore() const { return w->findChild<VisoreReport*>("RichTextBox1"); }
    HostedControl prgbar() const { return HostedControl(w->findChild<QWidget*>("prgbar")); }
    void clic(const char* nome) const { QTest::mouseClick(pulsante(nome), Qt::LeftButton); }
    // Types the range as a user would: the focus leaves a date picker first, which writes its draw index.
    void elabora(const QString& inizio, const QString& fine) {
        campo(0)->setFocus(Qt::MouseFocusReason);
        campo(0)->setText(inizio);
        campo(1)->setText(fine);
        clic("btnElabora");
    }
    // Which of the six buttons are enabled, in window order.
    QString abilitati() const {
        QString s;
        for (const char* n : {"btnElabora", "btnStop", "btnVincite", "btnPrev", "btnStampa", "btnCancella"})
            s += pulsante(n)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Methods M01..M10, one forecast each at draws 1..10: a run over them yields ten times.
    void dieciMetodi() {
        for (int d = 1; d <= 10; ++d)
            salvaMetodo(QStringLiteral("M%1").arg(d, 2, 10, QLatin1Char('0')), {ambata(d, 2, 86)});
    }
    // Runs `passo` at every yield of the run until it answers true.
    void aOgniCessione(std::function<bool()> passo) {
        auto* t = new QTimer(w);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, t, [t, passo] {
            if (passo())
                t->stop();
        });
        t->start();
    }

    // Runs the range as elabora does: how many turns the events got during the run, and in how long.
    struct Turni {
        int turni;
        qint64 ms;
    };
    Turni turniDellaCorsa(const QString& inizio, const QString& fine) {
        int turni = 0;
        QTimer turno;
        turno.setInterval(0);
        QObject::connect(&turno, &QTimer::timeout, [&] { turni += w->inCorso() ? 1 : 0; });
        turno.start();
        QElapsedTimer durata;
        durata.start();
        elabora(inizio, fine);
        return {turni, durata.elapsed()};
    }

    QPointer<frmStatistica> w;
    std::optional<qint64> passoOrologio; // the step of the clock apri gives the window; none: the real clock
};

TEST_F(frmStatisticaTest, LoadSetsTheRangeThePickersAndTheStartStates) {
    frame->findChild<QAction*>("mnu1Inserisci")->trigger();
    apri();
    EXPECT_EQ(frame->figlio<frmInserisci>(), nullptr) << "the window closes the others when it loads";
    EXPECT_EQ(w->Caption(), QStringLiteral("Statistica"));
    EXPECT_EQ(w->subWindow()->size(), Twips::size(10395, 7785));
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("6877"));
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("1010"));
    EXPECT_EQ(campo(0)->Mask(), QString());
    EXPECT_EQ(campo(1)->Mask(), QString());
    EXPECT_EQ(campo(1)->geometry(), Twips::rect(4440, 960, 615, 255));
    EXPECT_EQ(campo(1)->parent(), w->findChild<QGroupBox*>("Frame1"));

    auto* inizio = w->findChild<DatePicker*>("DTInizio");
    auto* fine = w->findChild<DatePicker*>("DTFine");
    EXPECT_EQ(inizio->Value(), QDate(2000, 1, 3));
    EXPECT_EQ(fine->Value(), QDate::currentDate());
    for (DatePicker* p : {inizio, fine}) {
        EXPECT_EQ(p->minimumDate(), QDate(1871, 1, 7));
        EXPECT_EQ(p->maximumDate(), QDate::currentDate());
    }

    EXPECT_TRUE(w->findChild<QRadioButton*>("optSelMetodo_0")->isChecked());
    auto* combo = w->findChild<QComboBox*>("cmbMetodo");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Metodo 2"));
    EXPECT_FALSE(visore()->isVisible());
    EXPECT_FALSE(prgbar().Visible());
    EXPECT_TRUE(prgbar().valido());

    EXPECT_EQ(abilitati(), QStringLiteral("100001"));
    const struct {
        const char *nome, *caption, *tooltip;
        int left, width;
    } pulsanti[] = {{"btnElabora", "&Elabora", "Elabora Statistica", 360, 1335},
                    {"btnStop", "&Interrompi", "Interrompi Elaborazione", 1920, 1335},
                    {"btnVincite", "&Vincite", "Visualizza Vincite", 3480, 1335},
                    {"btnPrev", "I&n gioco", "Visualizza previsioni in gioco", 5040, 1335},
                    {"btnStampa", "Stampa", "Stampa Statistica", 6600, 1455},
                    {"btnCancella", "&Esci", "Chiudi la finestra", 8280, 1335}};
    for (const auto& p : pulsanti) {
        xpcmdbutton* b = pulsante(p.nome);
        EXPECT_EQ(b->Caption(), QString::fromLatin1(p.caption));
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(p.tooltip));
        EXPECT_EQ(b->geometry(), Twips::rect(p.left, 6240, p.width, 375));
    }
}

TEST_F(frmStatisticaTest, OptionButtonsEnableTheMethodBox) {
    apri();
    auto* combo = w->findChild<QComboBox*>("cmbMetodo");
    combo->setCurrentIndex(1);
    QTest::mouseClick(w->findChild<QRadioButton*>("optSelMetodo_1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Metodo 1"));
    QTest::mouseClick(w->findChild<QRadioButton*>("optSelMetodo_0"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(combo->isEnabled());
}

TEST_F(frmStatisticaTest, RefusedRangesRunNothingAndLeaveTheViewerHidden) {
    apri();
    const struct {
        const char *inizio, *fine;
        QString messaggio;
        int stile;
    } casi[] = {
        {"100", "100", frmStatistica::MsgUguale(), vb::vbOKOnly},
        {"200", "100", frmStatistica::MsgMaggiore(), vb::vbOKOnly},
        {"15001", "1010", frmStatistica::MsgMaggiore(), vb::vbOKOnly}, // a date the search could not place
        {"abc", "100", frmStatistica::MsgNumero(true), vb::vbExclamation},
        {"1", "40000", frmStatistica::MsgNumero(false), vb::vbExclamation},
        {"1.5", "100", frmStatistica::MsgNumero(true), vb::vbExclamation},
        {"", "100", frmStatistica::MsgNumero(true), vb::vbExclamation},
    };
    for (const auto& c : casi) {
        scrivi("Stat.txt", "an earlier summary\r\n");
        scrivi("Vincite.txt", "earlier records\r\n");
        DialogSeam::azzera();
        elabora(QString::fromLatin1(c.inizio), QString::fromLatin1(c.fine));
        const auto mostrati = DialogSeam::mostrati();
        ASSERT_EQ(mostrati.size(), 1) << c.inizio << " " << c.fine;
        EXPECT_EQ(mostrati[0].prompt, c.messaggio);
        EXPECT_EQ(mostrati[0].titolo, QStringLiteral("Attenzione"));
        EXPECT_EQ(mostrati[0].stile, c.stile);
        EXPECT_EQ(leggi("Stat.txt"), QByteArray("\r\n")) << "the previous summary is gone";
        EXPECT_EQ(leggi("Vincite.txt"), QByteArray("earlier records\r\n")) << "no run started";
        EXPECT_FALSE(visore()->isVisible());
        EXPECT_EQ(abilitati(), QStringLiteral("100001"));
    }
}

// A name that names no method is refused like a range that is, before the run reads or makes a method file:
// "Scegli" checked without the window's own click leaves the box empty; a typed name may be blank, "." or "..".
TEST_F(frmStatisticaTest, AnInvalidMethodNameIsRefusedBeforeTheRun) {
    salvaMetodo("Metodo 1", {ambata(1000, 5, 86)});
    apri();
    auto* combo = w->findChild<QComboBox*>("cmbMetodo");
    auto* scegli = w->findChild<QRadioButton*>("optSelMetodo_1");
    const struct {
        std::function<void()> scelta;
        QString messaggio;
    } casi[] = {
        {[&] { scegli->setChecked(true); }, QStringLiteral("Il nome del metodo è vuoto.")},
        {[&] { combo->setEditText(QStringLiteral(".")); }, QStringLiteral("Il nome del metodo \".\" non è valido.")},
        {[&] { combo->setEditText(QStringLiteral("..")); }, QStringLiteral("Il nome del metodo \"..\" non è valido.")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        c.scelta();
        scrivi("Vincite.txt", "earlier records\r\n");
        DialogSeam::azzera();
        elabora("1000", "1005");
        ASSERT_EQ(DialogSeam::mostrati().size(), 1);
        EXPECT_EQ(DialogSeam::mostrati()[0].prompt, c.messaggio);
        EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
        EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
        EXPECT_EQ(leggi("Vincite.txt"), QByteArray("earlier records\r\n")) << "no run started";
        EXPECT_FALSE(visore()->isVisible());
        EXPECT_EQ(abilitati(), QStringLiteral("100001"));
    }
    EXPECT_EQ(QDir(percorso("Metodi")).entryList(QDir::Files | QDir::Hidden), QStringList{"Metodo 1.dat"});
}

// Methods that cannot be listed are no run of nothing: the window says why and shows no summary.
TEST_F(frmStatisticaTest, MethodsThatCannotBeListedAreTold) {
    apri();
    QDir(percorso("Metodi")).removeRecursively();
    scrivi("Metodi", "un file");
    elabora("1000", "1005");
    EXPECT_EQ(DialogSeam::messaggi(), QStringList{QStringLiteral("Impossibile leggere la cartella Metodi: al posto di "
                                                                 "una cartella del percorso c'è un file")});
    EXPECT_FALSE(visore()->isVisible());
    EXPECT_EQ(abilitati(), QStringLiteral("100001"));
}

TEST_F(frmStatisticaTest, StartZeroBecomesOneAndTheEndIsCutToTheDrawCount) {
    apri();
    elabora("0", "50");
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("1"));
    EXPECT_TRUE(leggi("Stat.txt")
                    .startsWith(testo({"Estrazione di Inizio statistica:  n° 1 del 1/3/1999",
                                       "Estrazione di fine statistica:  n° 50 del 26/7/1999"})));
    EXPECT_EQ(prgbar().leggi("Max").toInt(), 50);
    EXPECT_EQ(prgbar().leggi("Value").toInt(), 50);

    elabora("1000", "20000");
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("1010"));
    EXPECT_TRUE(leggi("Stat.txt").contains("Estrazione di fine statistica:  n° 1010 del 14/6/2007\r\n"));
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
}

// The archive grows while the window is open: a run and a date looked up count the draws as they are then.
TEST_F(frmStatisticaTest, TheRunAndTheSearchByDateCountTheArchiveAsItIsThen) {
    salvaMetodo("Metodo 1", {ambata(1008, 5, 5)}); // 5 never comes out: in play at 1010 draws, negative at 1020
    apri();
    archivio = archivioProva(1020);
    ASSERT_TRUE(archivio.scrivi().ok());

    elabora("1000", "1020");
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("1020")) << "the end lies within the archive as it is now";
    const QByteArray stat = leggi("Stat.txt");
    EXPECT_TRUE(stat.contains("Estrazione di fine statistica:  n° 1020 del ")) << stat.toStdString();
    EXPECT_TRUE(stat.contains("Previsioni Negative: 1 (100%)\r\nPrevisioni in gioco: 0\r\n")) << stat.toStdString();
    EXPECT_EQ(leggi("PrevGioco.txt"), QByteArray());

    const QDate d = archivio.data(1015); // in the month of draw 1010, the last one when the window opened
    qint32 r = -1;
    w->CercaData(qint16(d.day()), qint16(d.month()), qint16(d.year() % 100), qint16(d.year() / 100), r);
    EXPECT_EQ(r, 1015);
}

TEST_F(frmStatisticaTest, ACompletedRunShowsTheSummaryAndTheResultButtons) {
    salvaMetodo("Metodo 1", {ambata(1000, 5, 86), ambata(1001, 5, 80)});
    apri();
    elabora("1000", "1001");
    EXPECT_TRUE(visore()->isVisible());
    EXPECT_EQ(visore()->toPlainText(), QString::fromUtf8(leggi("Stat.txt")).replace("\r\n", "\n"));
    EXPECT_TRUE(visore()->toPlainText().contains(QStringLiteral("Previsioni Vincenti: 1 (50%)")));
    EXPECT_EQ(abilitati(), QStringLiteral("101011")) << "winners but none in play";
    EXPECT_FALSE(prgbar().Visible());
    EXPECT_EQ(prgbar().leggi("Max").toInt(), 2);

    salvaMetodo("Metodo 1", {ambata(1008, 5, 80)});
    elabora("1000", "1010");
    EXPECT_EQ(abilitati(), QStringLiteral("100111")) << "in play, no winner";
}

TEST_F(frmStatisticaTest, StopDuringTheRunShowsNoSummary) {
    dieciMetodi();
    apri();
    QString durante;
    aOgniCessione([this, &durante] {
        if (prgbar().leggi("Value").toInt() < 3)
            return false;
        durante = abilitati();
        EXPECT_TRUE(prgbar().Visible());
        clic("btnStop");
        return true;
    });
    elabora("1", "10");
    EXPECT_EQ(durante, QStringLiteral("010000")) << "only the stop button while the run works";
    EXPECT_TRUE(w->Interrompi());
    EXPECT_EQ(prgbar().leggi("Value").toInt(), 3) << "draw 4 is not evaluated";
    EXPECT_EQ(leggi("Stat.txt"), QByteArray());
    EXPECT_EQ(leggi("Vincite.txt").count(" Metodo: M"), 3);
    EXPECT_FALSE(visore()->isVisible());
    EXPECT_FALSE(prgbar().Visible());
    EXPECT_EQ(abilitati(), QStringLiteral("100001"));

    elabora("1", "10"); // a new run clears the flag
    EXPECT_FALSE(w->Interrompi());
    EXPECT_TRUE(visore()->isVisible());
}

// The stop disables the focused "Interrompi" while "Elabora" and "Esci" are still disabled. The focus must not end
// in a date picker the user never entered, whose leaving would write its date's draw over the typed range.
TEST_F(frmStatisticaTest, AfterAStopTheFocusIsOnElaboraAndTheTypedRangeStays) {
    dieciMetodi();
    apri();
    aOgniCessione([this] {
        if (prgbar().leggi("Value").toInt() < 3)
            return false;
        clic("btnStop");
        return true;
    });
    elabora("2", "10");
    ASSERT_TRUE(w->Interrompi());
    EXPECT_EQ(QApplication::focusWidget(), pulsante("btnElabora"));

    // The user's next click goes elsewhere, and the range is as typed.
    QTest::mouseClick(campo(1), Qt::LeftButton);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("2"));
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("10"));
    clic("btnElabora");
    EXPECT_FALSE(w->Interrompi());
    EXPECT_EQ(prgbar().leggi("Max").toInt(), 9) << "draws 2 to 10";
}

// A picker handed the focus by the control that had it being disabled writes nothing when the user goes elsewhere;
// once the user has stepped its date, leaving it writes the draw.
TEST_F(frmStatisticaTest, OnlyAPickerWhoseDateTheUserChangedWritesItsIndex) {
    apri();
    auto* inizio = w->findChild<DatePicker*>("DTInizio");
    inizio->setValue(QDate(2007, 5, 18)); // draw 1001; draw 1002 is 21 May
    campo(0)->setText(QStringLiteral("5"));
    // The last control before the picker in the focus chain hands the focus on when it is disabled.
    pulsante("btnCancella")->setFocus(Qt::TabFocusReason);
    for (const char* n : {"btnElabora", "btnCancella"})
        pulsante(n)->setEnabled(false);
    ASSERT_EQ(QApplication::focusWidget(), inizio);
    QTest::mouseClick(campo(1), Qt::LeftButton);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("5"));

    pulsante("btnElabora")->setEnabled(true);
    pulsante("btnElabora")->setFocus(Qt::TabFocusReason);
    pulsante("btnElabora")->setEnabled(false);
    ASSERT_EQ(QApplication::focusWidget(), inizio);
    QTest::keyClick(inizio, Qt::Key_Up); // the 19th: the next draw is 1002
    QTest::mouseClick(campo(1), Qt::LeftButton);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("1002"));
}

// The events get their turn once the interval has passed, not after every draw: here after every tenth draw, as
// the clock moves on a millisecond at each reading. At each turn the bar shows the draws done, and "Interrompi"
// clicked at a turn stops the run before its next draw.
TEST_F(frmStatisticaTest, TheEventsGetATurnWhenTheIntervalHasPassed) {
    passoOrologio = 1;
    dieciMetodi();
    apri();
    for (const bool ferma : {false, true}) {
        SCOPED_TRACE(ferma ? "stopped" : "completed");
        QList<int> valori; // the bar at each turn of the events during the run
        QTimer turno;
        turno.setInterval(0);
        QObject::connect(&turno, &QTimer::timeout, [&] {
            if (!w->inCorso())
                return;
            valori << prgbar().leggi("Value").toInt();
            if (ferma && valori.size() == 2)
                clic("btnStop");
        });
        turno.start();
        elabora("1", "1000");
        turno.stop();
        ASSERT_GE(valori.size(), 2);
        for (qsizetype k = 0; k < valori.size(); ++k) {
            EXPECT_EQ(valori[k] % 10, 0) << "a turn at draw " << valori[k];
            if (k > 0)
                EXPECT_GT(valori[k], valori[k - 1]) << "the bar moves between two turns";
        }
        if (ferma) {
            EXPECT_TRUE(w->Interrompi());
            EXPECT_EQ(prgbar().leggi("Value").toInt(), valori[1]) << "no draw after the turn that took the click";
            EXPECT_EQ(leggi("Stat.txt"), QByteArray());
        } else {
            EXPECT_GE(valori.constLast(), 990);
            EXPECT_EQ(prgbar().leggi("Value").toInt(), 1000) << "the last value reaches the bar when the run ends";
            EXPECT_TRUE(leggi("Stat.txt").contains("Previsioni Giocabili: 10\r\n"));
        }
    }
}

// On the real clock a run over the whole archive gives the events at most one turn per interval, far fewer than
// its 15000 draws.
TEST_F(frmStatisticaTest, OnTheRealClockTheTurnsFollowTheTimeNotTheDraws) {
    passoOrologio.reset();
    archivio = archivioProva(15000);
    dieciMetodi();
    apri();
    const Turni t = turniDellaCorsa("1", "15000");
    EXPECT_LE(t.turni, t.ms / frmStatistica::IntervalloCessioniMs + 1) << "in " << t.ms << " ms";
    EXPECT_EQ(prgbar().leggi("Value").toInt(), 15000);
    EXPECT_TRUE(leggi("Stat.txt").contains("Previsioni Giocabili: 10\r\n"));
}

// A clock given to a window is that window's: once it has closed, the next window the frame opens runs on the real
// clock, however many turns the clock of the closed one would have given.
TEST_F(frmStatisticaTest, AClockGivenToAWindowGoesWithIt) {
    dieciMetodi();
    apri(); // with a clock that gives a turn after every draw
    clic("btnCancella");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.isNull());
    frame->findChild<QAction*>("mnu1metodo1")->trigger();
    w = frame->figlio<frmStatistica>();
    ASSERT_NE(w, nullptr);
    const Turni t = turniDellaCorsa("1", "1000");
    EXPECT_LE(t.turni, t.ms / frmStatistica::IntervalloCessioniMs + 1) << "in " << t.ms << " ms";
    EXPECT_TRUE(leggi("Stat.txt").contains("Previsioni Giocabili: 10\r\n"));
}

// What the screen shows where the bar lies: the window's backing store, not a fresh rendering.
QImage sulloSchermo(QWidget* frame, QWidget* barra) {
    const QRect r(barra->mapTo(frame, QPoint(0, 0)), barra->size());
    return frame->screen()->grabWindow(frame->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
}

TEST_F(frmStatisticaTest, TheBarLeavesTheScreenWhenTheRunEnds) {
    dieciMetodi();
    apri();
    QWidget* barra = w->findChild<QWidget*>("prgbar");
    const QImage prima = sulloSchermo(frame.get(), barra);
    ASSERT_FALSE(prima.isNull());
    for (const bool ferma : {false, true}) {
        int cessioni = 0;
        QImage durante;
        aOgniCessione([&] {
            if (prgbar().leggi("Value").toInt() < 3)
                return false;
            if (cessioni++ == 0) {
                // Long enough for the run to paint the bar at its next yield.
                QThread::msleep(60);
                return false;
            }
            if (cessioni < 3)
                return false;
            durante = sulloSchermo(frame.get(), barra);
            if (ferma)
                clic("btnStop");
            return true;
        });
        elabora("1", "10");
        ASSERT_FALSE(durante.isNull());
        EXPECT_NE(durante, prima) << "the bar shows during the run";
        QTest::qWait(20);
        EXPECT_FALSE(prgbar().Visible());
        EXPECT_EQ(sulloSchermo(frame.get(), barra), prima) << (ferma ? "stopped run" : "completed run");
    }
}

TEST_F(frmStatisticaTest, OpeningAnotherWindowDuringTheRunEndsItWithoutDrivingTheClosedWindow) {
    dieciMetodi();
    apri();
    QPointer<QWidget> barra = w->findChild<QWidget*>("prgbar");
    int valoreAllaChiusura = -1;
    aOgniCessione([&] {
        if (HostedControl(barra).leggi("Value").toInt() < 3)
            return false;
        frame->findChild<QAction*>("mnu1Inserisci")->trigger();
        valoreAllaChiusura = HostedControl(barra).leggi("Value").toInt();
        return true;
    });
    elabora("1", "10");

    ASSERT_FALSE(w.isNull()) << "still there until the run has returned";
    EXPECT_TRUE(w->scaricata());
    EXPECT_EQ(frame->figlio<frmStatistica>(), nullptr);
    EXPECT_NE(frame->figlio<frmInserisci>(), nullptr);
    EXPECT_EQ(HostedControl(barra).leggi("Value").toInt(), valoreAllaChiusura) << "the closed window is not driven";
    EXPECT_TRUE(pulsante("btnStop")->isEnabled()) << "nor are its buttons switched back";
    EXPECT_EQ(leggi("Stat.txt"), QByteArray());
    EXPECT_EQ(leggi("Vincite.txt").count(" Metodo: M"), 3);
    QTest::qWait(10);
    EXPECT_TRUE(w.isNull()) << "deleted once the run returned";

    // Opened again, the window loads afresh and runs.
    apri();
    elabora("1", "10");
    EXPECT_TRUE(leggi("Stat.txt").contains("Previsioni Giocabili: 10\r\n"));
}

TEST_F(frmStatisticaTest, ClosingTheProgramDuringTheRunEndsIt) {
    dieciMetodi();
    apri();
    aOgniCessione([this] {
        if (prgbar().leggi("Value").toInt() < 2)
            return false;
        frame->close();
        return true;
    });
    elabora("1", "10");
    EXPECT_TRUE(frame->figli().isEmpty());
    EXPECT_EQ(leggi("Vincite.txt").count(" Metodo: M"), 2);
    EXPECT_EQ(leggi("Stat.txt"), QByteArray());
    frame.reset();
    EXPECT_TRUE(w.isNull());
}

TEST_F(frmStatisticaTest, TheFrameOpensTheWindowWithItsMethodNumber) {
    ASSERT_TRUE(archivio.scrivi().ok());
    frame->ApriStatistica7();
    EXPECT_EQ(frame->NumMetodo(), 7);
    w = frame->figlio<frmStatistica>();
    ASSERT_NE(w, nullptr);
    frame->Toolbar1_ButtonClick(QStringLiteral("Morvek1"));
    EXPECT_EQ(frame->figlio<frmStatistica>(), w) << "an open window only comes to the front";
    EXPECT_EQ(frame->NumMetodo(), 7);
    frame->findChild<QAction*>("mnu1metodo1")->trigger();
    EXPECT_EQ(frame->NumMetodo(), 1);
}

// The frame hands the window its method number each time it shows it: a window already open runs with the number
// the frame last passed, and only number 1 computes.
TEST_F(frmStatisticaTest, AnOpenWindowRunsWithTheNumberTheFrameLastPassedIt) {
    salvaMetodo("Metodo 1", {ambata(1000, 5, 86)});
    ASSERT_TRUE(archivio.scrivi().ok());
    const struct {
        const char* via;
        std::function<void()> apri;
        bool stessa; // the window already open, brought to the front
        int numero;  // the number the window runs with
    } passi[] = {
        {"menu \"&Statistica\"", [&] { frame->findChild<QAction*>("mnu1metodo1")->trigger(); }, false, 1},
        {"ApriStatistica3", [&] { frame->ApriStatistica3(); }, true, 3},
        {"button Morvek1", [&] { frame->findChild<QToolButton*>("Morvek1")->click(); }, true, 3},
        {"menu \"&Statistica\" again", [&] { frame->findChild<QAction*>("mnu1metodo1")->trigger(); }, true, 1},
        {"item NumStat2", [&] { frame->findChild<QAction*>("NumStat2")->trigger(); }, false, 3},
        {"ApriStatistica1", [&] { frame->ApriStatistica1(); }, true, 1},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(p.via);
        const QPointer<frmStatistica> prima = w;
        p.apri();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = frame->figlio<frmStatistica>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w == prima, p.stessa);
        EXPECT_EQ(w->NumMetodo(), p.numero);
        elabora("1000", "1005");
        const QByteArray stat = leggi("Stat.txt");
        EXPECT_TRUE(stat.contains(p.numero == 1 ? "Previsioni Giocabili: 1\r\n" : "Previsioni Giocabili: 0\r\n"))
            << stat.toStdString();
    }
}

TEST_F(frmStatisticaTest, OtherMethodNumbersFromTheToolbarEvaluateNothing) {
    salvaMetodo("Metodo 1", {ambata(1000, 5, 86)});
    ASSERT_TRUE(archivio.scrivi().ok());
    frame->Toolbar1_ButtonMenuClick(QStringLiteral("NumStat2"));
    EXPECT_EQ(frame->NumMetodo(), 3);
    w = frame->figlio<frmStatistica>();
    ASSERT_NE(w, nullptr);
    elabora("1000", "1005");
    EXPECT_TRUE(leggi("Stat.txt").contains("Previsioni Giocabili: 0\r\n"));
    EXPECT_TRUE(visore()->isVisible());
    EXPECT_EQ(abilitati(), QStringLiteral("100011"));
}

TEST_F(frmStatisticaTest, AMethodLeftOutOfTheSummaryIsNamed) {
    salvaMetodo("A", {ambata(1000, 5, 86)});
    salvaMetodo("Z", {ambata(1001, 5, 86)});
    // An ordinary file that no one can read, whoever runs the tests: reading it fails with an I/O error.
    ASSERT_TRUE(QFile::link("/proc/self/mem", percorso("Metodi/M.dat")));
    apri();
    elabora("1000", "1005");
    EXPECT_TRUE(visore()->isVisible());
    EXPECT_TRUE(leggi("Stat.txt").contains("Previsioni Giocabili: 2\r\n"));
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    const QStringList righe = DialogSeam::messaggi()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Impossibile leggere il metodo M: "))) << righe[0].toStdString();
    EXPECT_EQ(righe[1], QStringLiteral("Il riepilogo non comprende questo metodo."));
    EXPECT_EQ(DialogSeam::mostrati()[0].stile, vb::vbExclamation);
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Attenzione"));
    EXPECT_EQ(abilitati(), QStringLiteral("101011"));

    // A run that reads every method says nothing more.
    QFile::remove(percorso("Metodi/M.dat"));
    DialogSeam::azzera();
    elabora("1000", "1005");
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
}

TEST_F(frmStatisticaTest, ReportsThatCannotBeCreatedAreTold) {
    apri();
    QDir().mkpath(percorso("PrevGioco.txt"));
    elabora("1000", "1005");
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_TRUE(DialogSeam::messaggi()[0].contains("PrevGioco.txt"));
    EXPECT_FALSE(visore()->isVisible());
    EXPECT_EQ(abilitati(), QStringLiteral("100001"));
}

TEST_F(frmStatisticaTest, ResultViewerShowsTheChosenReportAndReadsItAgainWhenActivated) {
    salvaMetodo("Metodo 1", {ambata(1000, 5, 86), ambata(1008, 5, 80)});
    apri();
    elabora("1000", "1010");
    ASSERT_EQ(abilitati(), QStringLiteral("101111"));

    clic("btnVincite");
    QPointer<frmMigliore> v = frame->figlio<frmMigliore>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Caption(), QStringLiteral("Vincite Conseguite"));
    EXPECT_EQ(v->subWindow()->size(), Twips::size(8745, 5040));
    EXPECT_NE(frame->figlio<frmStatistica>(), nullptr) << "the viewer closes no other window";
    auto* testoVisore = v->findChild<VisoreReport*>("RichTextBox1");
    EXPECT_TRUE(testoVisore->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), testoVisore) << "the viewer opens on its text";
    EXPECT_TRUE(testoVisore->toPlainText().startsWith(QStringLiteral(" Previsione n.°1\n Metodo: Metodo 1")));

    // Read again at every activation.
    scrivi("Vincite.txt", "changed\r\n");
    frame->area()->setActiveSubWindow(w->subWindow());
    frame->area()->setActiveSubWindow(v->subWindow());
    EXPECT_EQ(testoVisore->toPlainText(), QStringLiteral("changed\n"));

    clic("btnPrev");
    QTest::qWait(5);
    EXPECT_TRUE(v.isNull()) << "closed and opened anew";
    frmMigliore* v2 = frame->figlio<frmMigliore>();
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->Caption(), QStringLiteral("Previsioni ancora in gioco"));
    EXPECT_EQ(QApplication::focusWidget(), v2->findChild<VisoreReport*>("RichTextBox1"));
    EXPECT_TRUE(v2->findChild<VisoreReport*>("RichTextBox1")->toPlainText().contains(QStringLiteral("n° 1008")));

    // Opening another working window closes the viewer too.
    frame->findChild<QAction*>("mnu1Inserisci")->trigger();
    EXPECT_EQ(frame->figlio<frmMigliore>(), nullptr);
}

TEST_F(frmStatisticaTest, PrintAsksFirst) {
    salvaMetodo("Metodo 1", {ambata(1000, 5, 86)});
    apri();
    elabora("1000", "1005");
    StampaSeam::suPdf(percorso("stampa.pdf"));
    DialogSeam::rispondi(vb::vbNo);
    clic("btnStampa");
    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    EXPECT_EQ(DialogSeam::mostrati()[0].prompt, QStringLiteral("Stampo la statistica?"));
    EXPECT_EQ(DialogSeam::mostrati()[0].titolo, QStringLiteral("Zelvaro"));
    EXPECT_FALSE(QFile::exists(percorso("stampa.pdf")));
    DialogSeam::rispondi(vb::vbYes);
    clic("btnStampa");
    EXPECT_TRUE(QFile::exists(percorso("stampa.pdf")));
}

TEST_F(frmStatisticaTest, ExitClosesTheWindow) {
    apri();
    clic("btnCancella");
    QTest::qWait(5);
    EXPECT_TRUE(w.isNull());
}

// The search by date over an archive of three draws a week from 1 March 1999 (draw 1010: 14 June 2007).
TEST_F(frmStatisticaTest, CercaDataPlacesADateOnTheFirstDrawOnOrAfterItsDay) {
    archivio = archivioProva(1010);
    apri();
    const struct {
        int giorno, mese, anno, secolo;
        qint32 atteso;
    } casi[] = {
        {1, 3, 99, 19, 1},    // the first draw
        {15, 5, 7, 20, 1000}, // a draw's own date
        {16, 5, 7, 20, 1001}, // between two draws of the month: the later one
        {14, 6, 7, 20, 1010}, // the last draw
        {20, 6, 7, 20, 1010}, // after the last draw in a month with draws: the last draw
        {5, 7, 7, 20, 15001}, // a month without draws
        {1, 1, 8, 20, 15001}, // a year without draws
        {1, 1, 0, 18, 15001}, // a century without draws
        {31, 3, 99, 19, 11},  // 31 March 1999 is drawn
        {31, 5, 99, 19, 62},  // May ends on the 30th: the next draw on a 31st, 31 August
        {31, 5, 7, 20, 1010}, // the same into the last month: the last draw
        {1, 2, 99, 19, 114},  // no February 1999: the year is not tested again, so February 2000 it is
    };
    for (const auto& c : casi) {
        qint32 r = -1;
        w->CercaData(qint16(c.giorno), qint16(c.mese), qint16(c.anno), qint16(c.secolo), r);
        EXPECT_EQ(r, c.atteso) << c.giorno << "/" << c.mese << "/" << c.secolo << c.anno;
    }
}

// The date typed, stepped or picked in the calendar: leaving the picker then writes the draw of its date.
// Leaving it for the calendar is not leaving it.
TEST_F(frmStatisticaTest, LeavingAPickerAfterChangingItsDateWritesTheDrawIndex) {
    apri();
    auto* inizio = w->findChild<DatePicker*>("DTInizio");
    auto* fine = w->findChild<DatePicker*>("DTFine");
    inizio->setValue(QDate(2007, 5, 15)); // draw 1000
    fine->setValue(QDate(2007, 5, 15));

    campo(0)->setFocus(Qt::TabFocusReason);
    fine->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(fine, QStringLiteral("01072007")); // typed: no draw in July 2007
    ASSERT_EQ(fine->Value(), QDate(2007, 7, 1));
    campo(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("15001"));

    inizio->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inizio, Qt::Key_Up); // stepped to the 16th, between draws 1000 and 1001
    campo(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("1001"));

    // Picked in the calendar: the day after, 17 May, then back into the picker and out by Tab.
    campo(0)->setText(QStringLiteral("1"));
    inizio->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(inizio, Qt::LeftButton, {}, QPoint(inizio->width() - 4, inizio->height() / 2));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the arrow opens the calendar";
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("1")) << "going into the calendar is not leaving the picker";
    // The keys go where the open calendar has put the focus, its grid of days.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(inizio->Value(), QDate(2007, 5, 17));
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("1"));
    inizio->setFocus(Qt::PopupFocusReason);
    campo(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("1001"));
}

// By keys: 100 in the first range field, 1900 in the second, then Tab all round the
// window twice, through both pickers. Neither date was changed, so the range stays as typed and runs.
TEST_F(frmStatisticaTest, TabbingThroughThePickersKeepsTheTypedRange) {
    apri();
    ASSERT_EQ(QApplication::focusWidget(), campo(0));
    QTest::keyClick(campo(0), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo(0), QStringLiteral("100"));
    QTest::keyClick(campo(0), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), campo(1));
    QTest::keyClick(campo(1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo(1), QStringLiteral("1900"));
    QSet<QString> visitati;
    for (int i = 0; i < 2 * 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visitati << QApplication::focusWidget()->objectName();
    }
    ASSERT_TRUE(visitati.contains("DTInizio") && visitati.contains("DTFine"));
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("100"));
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("1900"));

    clic("btnElabora");
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    EXPECT_TRUE(leggi("Stat.txt").startsWith("Estrazione di Inizio statistica:  n° 100 del "));
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("1010")) << "cut to the draw count";
}

TEST_F(frmStatisticaTest, AnUnreadableArchiveIsToldOnceAndThePickersPlaceNothing) {
    archivioIlleggibile();
    frame->findChild<QAction*>("mnu1metodo1")->trigger();
    w = frame->figlio<frmStatistica>();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(DialogSeam::messaggi(), QStringList{MsgArchivioIlleggibile()});
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("0"));

    // Each picker the user leaves after changing its date looks the date up in the archive again.
    auto* inizio = w->findChild<DatePicker*>("DTInizio");
    auto* fine = w->findChild<DatePicker*>("DTFine");
    inizio->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inizio, Qt::Key_Up);
    fine->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fine, Qt::Key_Down);
    campo(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(campo(0)->Text(), QStringLiteral("15001"));
    EXPECT_EQ(campo(1)->Text(), QStringLiteral("15001"));
    EXPECT_EQ(DialogSeam::mostrati().size(), 1);
}
