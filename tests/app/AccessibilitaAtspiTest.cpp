// What a screen reader gets over the accessibility bus (AT-SPI), asked by a client of its own as a reader asks: an
// action whose click opens a question box or a menu, or a menu item whose command ends in a message, answers at once,
// the notice of a scan that found nothing is announced when it is shown, a drop-down list reads the entry it shows
// and keeps the reader on itself, Tab leaves the reader on the control that has the focus, and a change of
// window tells the window's title before its control.
#include "app/Finestre.h"
#include "app/archivio/Scaricamento.h"
#include "app/frmPrincipale.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/MessageBox.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCorniceSuX.h"
#include "tests/support/ServerHttpProva.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

// How long a box or a menu is left waiting for the user before the test closes it: well beyond the time an answer
// takes, so that an action that waits for the box answers only after it.
constexpr int AttesaUtente = 3000;

// Closes whatever box or menu has waited AttesaUtente for the user, and records its text.
class Chiusore {
public:
    Chiusore() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* aperto = QApplication::activePopupWidget();
            if (!aperto)
                aperto = QApplication::activeModalWidget();
            if (aperto != m_aperto) {
                m_aperto = aperto;
                m_tempo.start();
                return;
            }
            if (!aperto || m_tempo.elapsed() < AttesaUtente)
                return;
            auto* box = qobject_cast<QMessageBox*>(aperto);
            m_chiusi << (box ? box->text() : QStringLiteral("menu"));
            aperto->close();
        });
        m_timer.start(50);
    }
    QStringList chiusi() const { return m_chiusi; }

private:
    QTimer m_timer;
    QPointer<QWidget> m_aperto;
    QElapsedTimer m_tempo;
    QStringList m_chiusi;
};

} // namespace

class AccessibilitaAtspiTest : public ConCorniceSuX {
protected:
    AccessibilitaAtspiTest() : ConCorniceSuX(Serve::BusAtspi) {}
    void SetUp() override {
        ConCorniceSuX::SetUp();
        if (!pronto())
            return;
        ASSERT_TRUE(archivioProva(30).scriviIn(percorso("archivion71.dat")).ok());
        salvaMetodo("Metodo 1", {ambata(30, Ba, 3, 5)});
        // Real boxes: one that waits for the user is what the reader must not be kept waiting by.
        DialogSeam::attiva(false);
    }

    // Starts the reader's client with `argomenti` after the program's process id.
    void avviaCliente(QProcess& p, const QString& modo, const QStringList& argomenti) {
        p.setProgram(QStringLiteral("/usr/bin/python3"));
        p.setArguments(QStringList{QStringLiteral(VARNELLO_CLIENT_ATSPI), modo,
                                   QString::number(QCoreApplication::applicationPid())} +
                       argomenti);
        p.start();
        ASSERT_TRUE(p.waitForStarted()) << "python3 non si avvia";
    }
    // Waits for the client, keeping the program's events going meanwhile: the client's questions are among them.
    void attendi(QProcess& p) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000));
        if (p.exitCode() == 77)
            GTEST_SKIP() << p.readAllStandardError().toStdString();
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Performs the action on the object as a reader does; `secondi`: how long its answer took.
    void agisci(const char* ruolo, const char* nome, const char* azione, double& secondi) {
        QProcess p;
        avviaCliente(p, QStringLiteral("azione"),
                     {QString::fromUtf8(ruolo), QString::fromUtf8(nome), QString::fromUtf8(azione)});
        attendi(p);
        secondi = p.readAllStandardOutput().trimmed().toDouble();
    }

    // Starts the client listening to the program's `eventi` (joined by ",") for `secondi`, its lines gathered in
    // `uscita`, and waits until it listens and the program knows it: the program tells the bus only once it has heard
    // that someone listens, so the first marks may be lost; one that reaches the client says that it is heard.
    void ascolta(QProcess& ascolto, const char* eventi, QByteArray& uscita, int secondi = 120) {
        avviaCliente(ascolto, QStringLiteral("ascolta"), {QString::fromLatin1(eventi), QString::number(secondi)});
        QObject::connect(&ascolto, &QProcess::readyReadStandardOutput,
                         [&] { uscita += ascolto.readAllStandardOutput(); });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return uscita.contains("pronto") || ascolto.state() == QProcess::NotRunning; }, 10000));
        if (ascolto.state() == QProcess::NotRunning) {
            attendi(ascolto);
            if (!IsSkipped() && !HasFatalFailure())
                FAIL() << "il client ha smesso di ascoltare";
            return;
        }
        QElapsedTimer tempo;
        tempo.start();
        while (!segna(uscita, 500))
            ASSERT_LT(tempo.elapsed(), 20000) << "il programma non sente il client";
    }
    // Marks the point reached in what the program tells, once the events already waiting in the program have run (a
    // focus told again after a move is one), and waits up to `attesa` ms until the mark reaches the client: the bus
    // keeps the program's order, so by then the client has everything the program told before the mark.
    bool segna(const QByteArray& uscita, int attesa = 20000) {
        const QByteArray segno = "|segno " + QByteArray::number(++m_segni) + '|';
        QMetaObject::invokeMethod(
            &m_segnale, [this, segno] { m_segnale.setAccessibleName(QString::fromLatin1(segno.mid(1).chopped(1))); },
            Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return uscita.contains(segno); }, attesa);
    }

    // What a reader reads of the focused object: "role|name|text|value|the items selected in its list|description".
    QString fuoco() {
        QProcess p;
        avviaCliente(p, QStringLiteral("fuoco"), {});
        // The client asks about every object on the way: each question is answered as it comes, not at the next
        // poll.
        QEventLoop attesa;
        QObject::connect(&p, &QProcess::finished, &attesa, &QEventLoop::quit);
        QTimer::singleShot(60000, &attesa, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning)
            attesa.exec();
        attendi(p);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // Opens the child window `nome` from its menu item, with the focus on its control `controllo`.
    QWidget* apri(const char* voce, const char* nome, const char* controllo) {
        // The keys go to the active window, which a bare server leaves to the program to choose.
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get()))
            return nullptr;
        frame->findChild<QAction*>(QString::fromLatin1(voce))->trigger();
        QWidget* w = frame->figlio(QString::fromLatin1(nome));
        QWidget* c = w ? w->findChild<QWidget*>(QString::fromLatin1(controllo)) : nullptr;
        if (!c)
            return nullptr;
        c->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([c] { return c->hasFocus(); }, 5000) ? c : nullptr;
    }

    // The objects told to have the focus ("role|name"), in the order told; and the other events of the kinds listened
    // to ("<event> role|name|detail|text"), in the same list, where `tutti`.
    static QList<QByteArray> ricevuti(const QByteArray& uscita, bool tutti = false) {
        QList<QByteArray> out;
        for (const QByteArray& r : uscita.split('\n')) {
            const qsizetype spazio = r.indexOf(' ');
            if (spazio < 0 || !r.contains('|'))
                continue;
            const QByteArray evento = r.left(spazio), resto = r.mid(spazio + 1);
            if (evento == "object:state-changed:focused" && resto.endsWith("|1|"))
                out << resto.chopped(3);
            else if (tutti && evento != "object:property-change:accessible-name" &&
                     evento != "object:state-changed:focused")
                out << r;
        }
        return out;
    }

private:
    // Its name changes to mark a point in what the program tells.
    QWidget m_segnale;
    int m_segni = 0;
};

TEST_F(AccessibilitaAtspiTest, APressThatAsksAQuestionAnswersAtOnce) {
    frame->findChild<QAction*>("mnuMetodi")->trigger();
    Chiusore chiusore;
    double secondi = 0;
    agisci("push button", "Stampa", "Press", secondi);
    if (HasFatalFailure() || IsSkipped())
        return;
    EXPECT_LT(secondi, 1.5);
    // The press was still the button's: its question came, after the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chiusore.chiusi().isEmpty(); }, 10000));
    EXPECT_EQ(chiusore.chiusi(), QStringList{QStringLiteral("Stampo la previsione?")});
}

TEST_F(AccessibilitaAtspiTest, OpeningAToolbarDropDownAnswersAtOnce) {
    Chiusore chiusore;
    double secondi = 0;
    agisci("push button", "Metodo 3", "ShowMenu", secondi);
    if (HasFatalFailure() || IsSkipped())
        return;
    EXPECT_LT(secondi, 1.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chiusore.chiusi().isEmpty(); }, 10000));
    EXPECT_EQ(chiusore.chiusi(), QStringList{QStringLiteral("menu")});
}

TEST_F(AccessibilitaAtspiTest, AMenuItemWhoseCommandEndsInAMessageAnswersAtOnce) {
    // The download fails at once, and says so in a box that waits for the user.
    Scaricamento::setServerArchivio(QStringLiteral("http://127.0.0.1:%1").arg(ServerHttpProva::portaChiusa()));
    Chiusore chiusore;
    double secondi = 0;
    agisci("menu item", "Aggiorna via Internet", "Press", secondi);
    if (!HasFatalFailure() && !IsSkipped()) {
        EXPECT_LT(secondi, 1.5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !chiusore.chiusi().isEmpty(); }, 10000));
        EXPECT_EQ(chiusore.chiusi(), QStringList{QStringLiteral("Errore: Non è possibile effettuare l'aggiornamento")});
    }
    Scaricamento::setServerArchivio(std::nullopt);
}

TEST_F(AccessibilitaAtspiTest, AScanThatFindsNothingIsAnnounced) {
    QFile::remove(percorso("Metodi/Metodo 1.dat"));
    QByteArray uscita;
    QProcess ascolto;
    ascolta(ascolto, "object:state-changed:showing", uscita);
    if (HasFatalFailure() || IsSkipped())
        return;
    frame->findChild<QAction*>("mnuUtility1")->trigger();
    const QByteArray annuncio = "notification|Non ci sono previsioni in gioco|1|";
    EXPECT_TRUE(QTest::qWaitFor([&] { return uscita.contains(annuncio); }, 10000)) << uscita.toStdString();
    ascolto.kill();
    ascolto.waitForFinished();
}

TEST_F(AccessibilitaAtspiTest, ANewDateIsReadAsTheTextOfThePicker) {
    frame->findChild<QAction*>("mnu1Inserisci")->trigger();
    auto* data = frame->findChild<DatePicker*>("mcdatecombo1");
    ASSERT_NE(data, nullptr);
    QAccessible::queryAccessibleInterface(data); // a reader on the window has the picker in view
    QByteArray uscita;
    QProcess ascolto;
    ascolta(ascolto, "object:text-changed:insert", uscita);
    if (HasFatalFailure() || IsSkipped())
        return;
    data->setValue(QDate(1999, 12, 13));
    const QByteArray annuncio = "spin button|Estrazione del|0|13/12/1999";
    EXPECT_TRUE(QTest::qWaitFor([&] { return uscita.contains(annuncio); }, 10000)) << uscita.toStdString();
    ascolto.kill();
    ascolto.waitForFinished();
}

// Typing into the closed list picks the entry that begins with what is typed, the other keys move through the list:
// the reader stays on the box, which reads the entry as its text and as the item selected in its list, and is never
// moved onto the list's hidden entries.
TEST_F(AccessibilitaAtspiTest, TheColpiListReadsTheEntryItShowsAsItsTextAndItsSelectedItem) {
    QByteArray uscita;
    QProcess ascolto;
    ascolta(ascolto, "object:state-changed:focused", uscita);
    if (HasFatalFailure() || IsSkipped())
        return;
    QWidget* colpi = apri("mnuGestione21", "frmInsPrev", "cmbColpi");
    ASSERT_NE(colpi, nullptr);
    ASSERT_TRUE(segna(uscita));
    uscita.clear();
    const struct {
        const char* tasti;
        Qt::Key tasto;
        const char* letto;
    } passi[] = {
        {"", Qt::Key_unknown, "combo box|Colpi|10||10|"},   {"2", Qt::Key_unknown, "combo box|Colpi|20||20|"},
        {"", Qt::Key_Home, "combo box|Colpi|1||1|"},        {"", Qt::Key_Down, "combo box|Colpi|2||2|"},
        {"25", Qt::Key_unknown, "combo box|Colpi|25||25|"}, {"", Qt::Key_End, "combo box|Colpi|30||30|"},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(p.letto);
        if (p.tasto != Qt::Key_unknown)
            QTest::keyClick(colpi, p.tasto);
        QTest::keyClicks(colpi, QString::fromLatin1(p.tasti));
        const QString letto = fuoco();
        if (HasFatalFailure() || IsSkipped())
            return;
        EXPECT_EQ(letto.toStdString(), p.letto);
    }
    ASSERT_TRUE(segna(uscita));
    for (const QByteArray& r : ricevuti(uscita))
        EXPECT_EQ(r.toStdString(), "combo box|Colpi") << uscita.toStdString();
    ascolto.kill();
    ascolto.waitForFinished();
}

// Tab coming round in a child window passes the focus through the window itself: what a reader is told last is still
// the control that has the focus, not the window.
TEST_F(AccessibilitaAtspiTest, AfterATabTheLastFocusEventNamesTheFocusedControl) {
    QByteArray uscita;
    QProcess ascolto;
    ascolta(ascolto, "object:state-changed:focused", uscita);
    if (HasFatalFailure() || IsSkipped())
        return;
    const struct {
        const char* voce;
        const char* finestra;
        const char* da;
        const char* a;
        const char* letto;
    } casi[] = {
        {"mnu1metodo1", "frmStatistica", "btnCancella", "DTInizio", "spin button|Data inizio ricerca"},
        {"mnuMetodi", "frmMetodo", "btnAnnulla", "VScroll1", "scroll bar|Estrazione"},
        {"mnuGestione21", "frmInsPrev", "VScroll1", "cmbMetodo", "combo box|Metodo"},
        {"mnuUtility3", "frmSomdif", "btnAnnulla", "VScroll1", "scroll bar|Estrazione"},
        {"mnuUtility2", "frmVinc", "btnCancella", "optSelMetodo_0", "radio button|Tutti"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        QWidget* da = apri(c.voce, c.finestra, c.da);
        ASSERT_NE(da, nullptr);
        ASSERT_TRUE(segna(uscita)); // what opening the window tells is over
        uscita.clear();
        QTest::keyClick(da, Qt::Key_Tab);
        (void)QTest::qWaitFor([&] { return ricevuti(uscita).value(ricevuti(uscita).size() - 1) == c.letto; }, 20000);
        ASSERT_TRUE(segna(uscita)); // and whatever comes after it
        EXPECT_EQ(ricevuti(uscita).value(ricevuti(uscita).size() - 1).toStdString(), c.letto) << uscita.toStdString();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.a);
    }
    ascolto.kill();
    ascolto.waitForFinished();
}

// Ctrl+Tab between the check window and the sums window, whose first controls read alike ("Estrazione"): the reader
// is told that the window it comes to is the active one, under its title, and then of its control, which is the last
// object it is told has the focus. The window it leaves is told to be active no longer.
TEST_F(AccessibilitaAtspiTest, SwitchingWindowsTellsTheWindowsTitleAndThenItsControl) {
    QByteArray uscita;
    QProcess ascolto;
    ascolta(ascolto, "object:state-changed:focused,window:activate,window:deactivate", uscita);
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_NE(apri("mnuMetodi", "frmMetodo", "VScroll1"), nullptr);
    ASSERT_NE(apri("mnuUtility3", "frmSomdif", "VScroll1"), nullptr);
    const struct {
        Qt::KeyboardModifiers tasti;
        const char* lasciata;
        const char* presa;
        const char* finestra;
    } passi[] = {
        {Qt::ControlModifier, "Somma/Distanza Estratti", "Quorvane Previsione", "frmMetodo"},
        {Qt::ControlModifier, "Quorvane Previsione", "Somma/Distanza Estratti", "frmSomdif"},
        {Qt::ControlModifier | Qt::ShiftModifier, "Somma/Distanza Estratti", "Quorvane Previsione", "frmMetodo"},
    };
    const QByteArray controllo = "scroll bar|Estrazione";
    for (const auto& p : passi) {
        SCOPED_TRACE(p.presa);
        ASSERT_TRUE(segna(uscita));
        uscita.clear();
        QTest::keyClick(QApplication::focusWidget(), p.tasti & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab,
                        p.tasti);
        const QByteArray presa = "window:activate frame|" + QByteArray(p.presa) + '|';
        const QByteArray lasciata = "window:deactivate frame|" + QByteArray(p.lasciata) + '|';
        // The events from the window's activation on; none without it.
        const auto dopoLaPresa = [&] {
            const QList<QByteArray> d = ricevuti(uscita, true);
            for (qsizetype i = 0; i < d.size(); ++i)
                if (d[i].startsWith(presa))
                    return d.mid(i);
            return QList<QByteArray>();
        };
        (void)QTest::qWaitFor([&] { return dopoLaPresa().contains(controllo); }, 20000);
        ASSERT_TRUE(segna(uscita));
        const QList<QByteArray> d = ricevuti(uscita, true);
        const auto quanti = [&d](const QByteArray& inizio) {
            return std::count_if(d.cbegin(), d.cend(), [&](const QByteArray& r) { return r.startsWith(inizio); });
        };
        EXPECT_EQ(quanti("window:activate"), 1) << uscita.toStdString();
        EXPECT_EQ(quanti(lasciata), 1) << uscita.toStdString();
        EXPECT_TRUE(dopoLaPresa().contains(controllo)) << uscita.toStdString();
        EXPECT_EQ(d.value(d.size() - 1).toStdString(), controllo.toStdString()) << uscita.toStdString();
        // The window says that it is the active one, which readers look for before they take it as such.
        QWidget* w = frame->figlio(QString::fromLatin1(p.finestra));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(w->parentWidget())->state().active);
    }
    ascolto.kill();
    ascolto.waitForFinished();
}
