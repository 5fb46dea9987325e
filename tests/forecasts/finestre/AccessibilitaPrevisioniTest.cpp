// The forecast windows as assistive tools see them: the option buttons' actions act as clicks, and every control is
// named by what it is for (the draw browser by its draw, the method and colpi boxes, the reports, the spinner's
// value, the notice of an empty scan).
#include "forecasts/finestre/frmMigliore.h"
#include "platform/finestre/UpDown.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCornice.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <ostream>
#include <utility>

// A failed comparison shows the texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {
QAccessibleInterface* vista(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
QString nome(QObject* o) {
    return vista(o)->text(QAccessible::Name);
}
QString valore(QObject* o) {
    return vista(o)->text(QAccessible::Value);
}
} // namespace

class AccessibilitaPrevisioniTest : public ConCornice {
protected:
    void SetUp() override {
        ConCornice::SetUp();
        ASSERT_TRUE(archivioProva(30).scriviIn(percorso("archivion71.dat")).ok());
        salvaMetodo("Metodo 1", {ambata(30, Ba, 3, 5)});
        salvaMetodo("Metodo 2", {ambata(29, Ca, 3, 6)});
    }
    QWidget* apri(const char* voce, const char* nomeFinestra) {
        frame->findChild<QAction*>(voce)->trigger();
        QCoreApplication::processEvents();
        return frame->figlio(QString::fromLatin1(nomeFinestra));
    }
    // A tool's action, and the events that deliver it.
    static void agisci(QObject* o, const QString& azione) {
        QAccessibleInterface* a = vista(o);
        ASSERT_NE(a->actionInterface(), nullptr);
        ASSERT_TRUE(a->actionInterface()->actionNames().contains(azione)) << azione.toStdString();
        a->actionInterface()->doAction(azione);
        QTest::qWait(20);
    }
};

TEST_F(AccessibilitaPrevisioniTest, ChoosingAnOptionByItsToggleActsAsItsClick) {
    const struct {
        const char* voce;
        const char* finestra;
        const char* report; // what "Scegli" runs again; none in the statistics window, where it runs nothing
    } finestre[] = {
        {"mnuMetodi", "frmMetodo", "Esiti.txt"},
        {"mnuUtility1", "frmPrev", "PrevGioco.txt"},
        {"mnuUtility2", "frmVinc", "Vincenti.txt"},
        {"mnu1metodo1", "frmStatistica", nullptr},
    };
    for (const auto& f : finestre) {
        SCOPED_TRACE(f.finestra);
        QWidget* w = apri(f.voce, f.finestra);
        ASSERT_NE(w, nullptr);
        auto* tutti = w->findChild<QRadioButton*>("optSelMetodo_0");
        auto* scegli = w->findChild<QRadioButton*>("optSelMetodo_1");
        auto* casella = w->findChild<QComboBox*>("cmbMetodo");
        if (f.report)
            QFile::remove(percorso(f.report));

        agisci(scegli, QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(scegli->isChecked());
        EXPECT_TRUE(casella->isEnabled());
        EXPECT_EQ(casella->currentText(), QStringLiteral("Metodo 1"));
        if (f.report)
            EXPECT_TRUE(QFile::exists(percorso(f.report))) << "the window ran for the method chosen";

        agisci(tutti, QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(tutti->isChecked());
        EXPECT_FALSE(casella->isEnabled());
    }
}

// A tool's actions queued together for one window: once "Esci" has closed it, the option's toggle finds it gone and
// runs no scan for it.
TEST_F(AccessibilitaPrevisioniTest, AnActionQueuedForAWindowThatClosesMeanwhileDoesNothing) {
    QWidget* w = apri("mnuUtility1", "frmPrev");
    ASSERT_NE(w, nullptr);
    QPointer<QRadioButton> scegli = w->findChild<QRadioButton*>("optSelMetodo_1");
    QAccessibleInterface* esci = vista(w->findChild<QWidget*>("btnCancella"));
    QAccessibleInterface* opzione = vista(scegli);
    ASSERT_TRUE(esci->actionInterface() && opzione->actionInterface());
    QFile::remove(percorso("PrevGioco.txt"));
    esci->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    opzione->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTest::qWait(20);
    EXPECT_EQ(frame->figlio(QStringLiteral("frmPrev")), nullptr);
    EXPECT_TRUE(!scegli || !scegli->isChecked());
    EXPECT_FALSE(QFile::exists(percorso("PrevGioco.txt"))) << "a scan ran for the window that was gone";
}

// A value a tool sets in the same turn as its press on "Esci" reaches a window that is gone: the winners' spinner
// and the check window's draw scroll bar take it as the mouse would, that is not at all, and nothing is scanned.
TEST_F(AccessibilitaPrevisioniTest, AValueSetForAWindowThatHasClosedDoesNothing) {
    const struct {
        const char* voce;
        const char* finestra;
        const char* esci;
        const char* controllo;
        const char* report;
        int valore;
    } casi[] = {
        {"mnuUtility2", "frmVinc", "btnCancella", "UpDown1", "Vincenti.txt", 3},
        {"mnuMetodi", "frmMetodo", "btnAnnulla", "VScroll1", "Esiti.txt", 20},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        QWidget* w = apri(c.voce, c.finestra);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* esci = vista(w->findChild<QWidget*>(QString::fromLatin1(c.esci)));
        QAccessibleInterface* controllo = vista(w->findChild<QWidget*>(QString::fromLatin1(c.controllo)));
        ASSERT_TRUE(esci->actionInterface() && controllo->valueInterface());
        QFile::remove(percorso(c.report));
        esci->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents(); // the press is delivered: the window is closed, not yet deleted
        controllo->valueInterface()->setCurrentValue(c.valore);
        QTest::qWait(20);
        EXPECT_EQ(frame->figlio(QString::fromLatin1(c.finestra)), nullptr);
        EXPECT_FALSE(QFile::exists(percorso(c.report))) << "a scan ran for the window that was gone";
    }
}

TEST_F(AccessibilitaPrevisioniTest, TheCheckWindowsControlsAreReadByWhatTheyAreFor) {
    QWidget* w = apri("mnuMetodi", "frmMetodo");
    ASSERT_NE(w, nullptr);
    auto* barra = w->findChild<QScrollBar*>("VScroll1");
    EXPECT_EQ(nome(barra), QStringLiteral("Estrazione"));
    EXPECT_EQ(valore(barra), QStringLiteral("30"));
    vista(barra)->valueInterface()->setCurrentValue(12);
    EXPECT_EQ(w->findChild<QLabel*>("lblnestr")->text(), QStringLiteral("12"));
    EXPECT_EQ(valore(barra), QStringLiteral("12"));

    EXPECT_EQ(nome(w->findChild<QLineEdit*>("txtestr_0")), QStringLiteral("Bari 1°"));
    EXPECT_EQ(nome(w->findChild<QLineEdit*>("txtestr_54")), QStringLiteral("Nazionale 5°"));
    EXPECT_EQ(nome(w->findChild<QWidget*>("RichTextBox1")), QStringLiteral("Esiti"));

    auto* casella = w->findChild<QComboBox*>("cmbMetodo");
    EXPECT_EQ(nome(casella), QStringLiteral("Metodo"));
    QTest::mouseClick(w->findChild<QRadioButton*>("optSelMetodo_1"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(nome(casella), QStringLiteral("Metodo"));
    EXPECT_EQ(valore(casella), QStringLiteral("Metodo 1"));
}

TEST_F(AccessibilitaPrevisioniTest, TheOtherWindowsControlsAreReadByWhatTheyAreFor) {
    QWidget* editor = apri("mnuGestione22", "frmInsPrev");
    ASSERT_NE(editor, nullptr);
    auto* colpi = editor->findChild<QComboBox*>("cmbColpi");
    EXPECT_EQ(nome(colpi), QStringLiteral("Colpi"));
    EXPECT_EQ(valore(colpi), QStringLiteral("10"));
    // The focus sits in the text of a box the user types into: the text is read by the box's name.
    for (const auto& [casella, atteso] : {std::pair{"cmbMetodo", "Metodo"}, std::pair{"cmbPrevisione", "Previsione"}}) {
        auto* c = editor->findChild<QComboBox*>(casella);
        EXPECT_EQ(nome(c), QString::fromUtf8(atteso));
        EXPECT_EQ(nome(c->lineEdit()), QString::fromUtf8(atteso)) << casella;
    }
    auto* barra = editor->findChild<QScrollBar*>("VScroll1");
    EXPECT_EQ(nome(barra), QStringLiteral("Estrazione"));
    EXPECT_EQ(valore(barra), QStringLiteral("30"));

    QWidget* prev = apri("mnuUtility1", "frmPrev");
    ASSERT_NE(prev, nullptr);
    EXPECT_EQ(nome(prev->findChild<QWidget*>("RichTextBox1")), QStringLiteral("Previsioni in gioco"));

    QWidget* vinc = apri("mnuUtility2", "frmVinc");
    ASSERT_NE(vinc, nullptr);
    EXPECT_EQ(nome(vinc->findChild<QWidget*>("RichTextBox1")), QStringLiteral("Previsioni vincenti"));
    // The spinner offers N, and a tool that sets it scans again with it.
    auto* spinner = vinc->findChild<UpDown*>("UpDown1");
    QAccessibleValueInterface* n = vista(spinner)->valueInterface();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->currentValue().toInt(), 1);
    EXPECT_EQ(n->maximumValue().toInt(), 5);
    QFile::remove(percorso("Vincenti.txt"));
    n->setCurrentValue(2);
    EXPECT_EQ(vinc->findChild<QLineEdit*>("txtColpi")->text(), QStringLiteral("2"));
    EXPECT_TRUE(QFile::exists(percorso("Vincenti.txt")));

    QWidget* stat = apri("mnu1metodo1", "frmStatistica");
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(nome(stat->findChild<QWidget*>("RichTextBox1")), QStringLiteral("Statistica"));

    for (const bool vincite : {true, false}) {
        frame->chiudiFigli();
        auto* v = qobject_cast<frmMigliore*>(frame->mostraFiglio(
            QStringLiteral("frmMigliore"), [this, vincite] { return new frmMigliore(frame.get(), vincite); }));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(nome(v->findChild<QWidget*>("RichTextBox1")), v->Caption());
    }
}

TEST_F(AccessibilitaPrevisioniTest, AScanThatFindsNothingIsANoticeReadersAnnounce) {
    QFile::remove(percorso("Metodi/Metodo 1.dat"));
    QFile::remove(percorso("Metodi/Metodo 2.dat"));
    const struct {
        const char* voce;
        const char* finestra;
        const char* avviso;
    } casi[] = {
        {"mnuUtility1", "frmPrev", "Non ci sono previsioni in gioco"},
        {"mnuUtility2", "frmVinc", "Non ci sono previsioni vincenti"},
    };
    for (const auto& c : casi) {
        QWidget* w = apri(c.voce, c.finestra);
        ASSERT_NE(w, nullptr);
        auto* lblPrev = w->findChild<QLabel*>("lblPrev");
        ASSERT_TRUE(lblPrev->isVisible());
        EXPECT_EQ(vista(lblPrev)->role(), QAccessible::Notification) << c.finestra;
        EXPECT_EQ(nome(lblPrev), QString::fromUtf8(c.avviso));
    }
}
