// The forecast windows as assistive tools see them: the option buttons' actions act as clicks, and every control is
// named by what it is for (the draw browser by its draw, the method and colpi boxes, the reports, the spinner by what
// it sets, every frame by its own caption, the notice of an empty scan), the editor's fields described by their hints.
#include "forecasts/finestre/frmMigliore.h"
#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/UpDown.h"
#include "skin/xpgroupbox.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCornice.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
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
QString descrizione(QObject* o) {
    return vista(o)->text(QAccessible::Description);
}

// Every window of the program, by the menu item that opens it; the sums window leaves the others open.
constexpr const char* Voci[] = {"mnu1Inserisci", "mnu1Modifica", "mnuMetodi",   "mnu1metodo1", "mnuGestione21",
                                "mnuGestione22", "mnuUtility1",  "mnuUtility2", "mnuUtility3"};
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

// A reader on a field of the editor hears, beside the field's name (its frame's caption), the example of what to type
// that the label above the field shows; the same for the statistics window's range fields.
TEST_F(AccessibilitaPrevisioniTest, TheFieldsAreDescribedByTheHintsBesideThem) {
    const struct {
        const char* voce;
        const char* finestra;
        const char* campo;
        const char* nome;
        const char* suggerimento;
    } casi[] = {
        {"mnuGestione21", "frmInsPrev", "txtNum", "Numero 899", "Es. 899.50.60.66"},
        {"mnuGestione21", "frmInsPrev", "txtRuote", "Ruote di gioco", "Es.:Ba-Ca-Tutte"},
        {"mnuGestione21", "frmInsPrev", "txtAmbate", "Ambate", "Es.:21;36"},
        {"mnuGestione21", "frmInsPrev", "txtAmbi", "Ambi Secchi", "Es.:15-50;25-12;66-10"},
        {"mnuGestione21", "frmInsPrev", "txtSup", "Sorti Superiori", "Es.:15-50-66-71;25-12-10"},
        {"mnuGestione22", "frmInsPrev", "txtRuote", "Ruote di gioco", "Es.:Ba-Ca-Tutte"},
        {"mnuGestione22", "frmInsPrev", "txtSup", "Sorti Superiori", "Es.:15-50-66-71;25-12-10"},
        {"mnu1metodo1", "frmStatistica", "txtestr_0", "Estrazione di inizio", "Es.N."},
        {"mnu1metodo1", "frmStatistica", "txtestr_1", "Estrazione di fine", "Es.N."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.voce) + " " + c.campo);
        QWidget* w = apri(c.voce, c.finestra);
        ASSERT_NE(w, nullptr);
        auto* campo = w->findChild<QLineEdit*>(QString::fromLatin1(c.campo));
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(nome(campo), QString::fromUtf8(c.nome));
        EXPECT_EQ(descrizione(campo), QString::fromUtf8(c.suggerimento));
    }
}

// Each frame is named by its own caption, also one inside another ("Numero 899" inside "Previsione da Salvare"), in
// every window; the check window's skin frame has no caption, and so no name.
TEST_F(AccessibilitaPrevisioniTest, EveryFrameIsNamedByItsOwnCaption) {
    int cornici = 0;
    for (const char* voce : Voci) {
        SCOPED_TRACE(voce);
        frame->findChild<QAction*>(voce)->trigger();
        QCoreApplication::processEvents();
        for (ChildWindow* w : frame->figli()) {
            for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
                EXPECT_EQ(vista(g)->role(), QAccessible::Grouping);
                EXPECT_EQ(nome(g), Accessibilita::testoLetto(g->title())) << g->objectName().toStdString();
                ++cornici;
            }
            for (xpgroupbox* g : w->findChildren<xpgroupbox*>()) {
                EXPECT_EQ(nome(g), g->Caption()) << g->objectName().toStdString();
                ++cornici;
            }
        }
    }
    EXPECT_GT(cornici, 0);
    // The editor's frames, by name.
    QWidget* editor = apri("mnuGestione22", "frmInsPrev");
    ASSERT_NE(editor, nullptr);
    const std::pair<const char*, const char*> attesi[] = {
        {"Frame3", "Previsione da Salvare"},
        {"Frame11", "Numero 899"},
        {"Frame4", "Ruote di gioco"},
        {"Frame5", "Colpi di gioco"},
        {"Frame6", "Combinazioni da giocare"},
        {"Frame7", "Ambate"},
        {"Frame8", "Ambi Secchi"},
        {"Frame9", "Sorti Superiori"},
        {"Frame10", "Seleziona Previsione"},
    };
    for (const auto& [cornice, atteso] : attesi) {
        auto* g = editor->findChild<QGroupBox*>(QString::fromLatin1(cornice));
        ASSERT_NE(g, nullptr) << cornice;
        EXPECT_EQ(nome(g), QString::fromUtf8(atteso)) << cornice;
    }
}

// What a reader hears of a spinner, a scroll bar or a date picker names what it sets: the winners' spinner the last
// draws to consider (its frame's caption), the draw browsers the draw, the date pickers their dates. Every one of them
// in every window is in the list, so that a new one is named too.
TEST_F(AccessibilitaPrevisioniTest, EverySpinnerScrollBarAndDatePickerIsNamedByWhatItSets) {
    const QMap<QString, QString> attesi = {
        {QStringLiteral("UpDown1"), QStringLiteral("Ultime Estrazioni da Considerare")},
        {QStringLiteral("VScroll1"), QStringLiteral("Estrazione")},
        {QStringLiteral("mcdatecombo1"), QStringLiteral("Estrazione del")},
        {QStringLiteral("DTInizio"), QStringLiteral("Data inizio ricerca")},
        {QStringLiteral("DTFine"), QStringLiteral("Data fine ricerca")},
    };
    QSet<QString> visti;
    for (const char* voce : Voci) {
        SCOPED_TRACE(voce);
        frame->findChild<QAction*>(voce)->trigger();
        QCoreApplication::processEvents();
        for (ChildWindow* w : frame->figli()) {
            QList<QWidget*> controlli;
            for (QWidget* c : w->findChildren<QWidget*>())
                // The scroll bars that a viewer brings are its own, not the window's.
                if (qobject_cast<UpDown*>(c) || qobject_cast<DatePicker*>(c) ||
                    (qobject_cast<QScrollBar*>(c) && !c->objectName().isEmpty()))
                    controlli << c;
            for (QWidget* c : controlli) {
                const QString n = c->objectName();
                EXPECT_TRUE(attesi.contains(n)) << w->objectName().toStdString() << " " << n.toStdString();
                EXPECT_EQ(nome(c), attesi.value(n)) << w->objectName().toStdString() << " " << n.toStdString();
                visti << n;
            }
        }
    }
    EXPECT_EQ(visti, QSet<QString>(attesi.keyBegin(), attesi.keyEnd()));
}
