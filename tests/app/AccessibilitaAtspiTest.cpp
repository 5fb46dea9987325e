// What a screen reader gets over the accessibility bus (AT-SPI), asked by a client of its own as a reader asks: an
// action whose click opens a question box or a menu, or a menu item whose command ends in a message, answers at once,
// the notice of a scan that found nothing is announced when it is shown, a drop-down list reads the entry it shows,
// and Tab leaves the reader on the control that has the focus.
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

    // Starts the client listening to the program's `evento` for `secondi`, its lines gathered in `uscita`, and waits
    // until it listens and the program knows it.
    void ascolta(QProcess& ascolto, const char* evento, QByteArray& uscita, int secondi = 20) {
        avviaCliente(ascolto, QStringLiteral("ascolta"), {QString::fromLatin1(evento), QString::number(secondi)});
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
        QTest::qWait(1000);
    }

    // What a reader reads of the focused object: "role|name|text|value|the items selected in its list".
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

TEST_F(AccessibilitaAtspiTest, TheColpiListReadsTheEntryItShowsAsItsTextAndItsSelectedItem) {
    QWidget* colpi = apri("mnuGestione21", "frmInsPrev", "cmbColpi");
    ASSERT_NE(colpi, nullptr);
    const struct {
        const char* tasti;
        Qt::Key tasto;
        const char* letto;
    } passi[] = {
        {"", Qt::Key_unknown, "combo box|Colpi|10||10"}, {"", Qt::Key_Home, "combo box|Colpi|1||1"},
        {"", Qt::Key_Down, "combo box|Colpi|2||2"},      {"25", Qt::Key_unknown, "combo box|Colpi|25||25"},
        {"", Qt::Key_End, "combo box|Colpi|30||30"},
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
}

// Tab coming round in a child window passes the focus through the window itself: what a reader is told last is still
// the control that has the focus, not the window.
TEST_F(AccessibilitaAtspiTest, AfterATabTheLastFocusEventNamesTheFocusedControl) {
    QByteArray uscita;
    QProcess ascolto;
    ascolta(ascolto, "object:state-changed:focused", uscita, 120); // five windows, on a busy machine too
    if (HasFatalFailure() || IsSkipped())
        return;
    // The last object told to have the focus.
    const auto ultimo = [&uscita] {
        const QList<QByteArray> righe = uscita.split('\n');
        for (auto r = righe.crbegin(); r != righe.crend(); ++r)
            if (r->count('|') == 3 && r->split('|').at(2) == "1")
                return r->left(r->indexOf("|1|"));
        return QByteArray();
    };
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
        QTest::qWait(500); // what opening the window tells is over
        uscita.clear();
        QTest::keyClick(da, Qt::Key_Tab);
        QTest::qWaitFor([&] { return ultimo() == c.letto; }, 5000);
        QTest::qWait(300); // nothing comes after it
        EXPECT_EQ(ultimo().toStdString(), c.letto) << uscita.toStdString();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.a);
    }
    ascolto.kill();
    ascolto.waitForFinished();
}
