// What assistive tools read of the buttons, combo boxes, menu items, date pickers, spinners and notices, and how their
// actions reach the controls: a press or toggle is the control's own click, delivered once the tool has had its answer.
#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/ComboModificabile.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/EtichettaAvviso.h"
#include "platform/finestre/NumberCell.h"
#include "platform/finestre/UpDown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// A failed comparison shows the texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {
QAccessibleInterface* vista(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
} // namespace

class AccessibilitaTest : public ::testing::Test {
protected:
    // As in the program, whose frame puts the views in place before any control is made.
    AccessibilitaTest() { Accessibilita::installa(); }

    QWidget finestra;
};

TEST_F(AccessibilitaTest, PressAndToggleClickTheButtonOnceTheToolHasItsAnswer) {
    auto* scelto = new QRadioButton(QStringLiteral("&Tutti"), &finestra);
    auto* altro = new QRadioButton(QStringLiteral("Scegli"), &finestra);
    auto* strumento = new QToolButton(&finestra);
    strumento->setAccessibleName(QStringLiteral("Inserisci Estrazione"));
    scelto->setChecked(true);
    finestra.show();
    const struct {
        QAbstractButton* pulsante;
        QString azione;
        QAccessible::Role ruolo;
        QString nome;
    } casi[] = {
        // The option already chosen stays chosen and still reports its click, as with the mouse.
        {scelto, QAccessibleActionInterface::toggleAction(), QAccessible::RadioButton, QStringLiteral("Tutti")},
        // Another one is chosen in its place, by its toggle or (then already chosen) by a press alike.
        {altro, QAccessibleActionInterface::toggleAction(), QAccessible::RadioButton, QStringLiteral("Scegli")},
        {altro, QAccessibleActionInterface::pressAction(), QAccessible::RadioButton, QStringLiteral("Scegli")},
        {strumento, QAccessibleActionInterface::pressAction(), QAccessible::Button,
         QStringLiteral("Inserisci Estrazione")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome.toStdString() + " " + c.azione.toStdString());
        QSignalSpy clic(c.pulsante, &QAbstractButton::clicked);
        QAccessibleInterface* a = vista(c.pulsante);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.ruolo);
        EXPECT_EQ(a->text(QAccessible::Name), c.nome);
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_EQ(a->actionInterface()->actionNames().first(), c.ruolo == QAccessible::RadioButton
                                                                   ? QAccessibleActionInterface::toggleAction()
                                                                   : QAccessibleActionInterface::pressAction());
        a->actionInterface()->doAction(c.azione);
        EXPECT_EQ(clic.size(), 0) << "the click comes after the answer";
        QCoreApplication::processEvents();
        EXPECT_EQ(clic.size(), 1);
        if (c.ruolo == QAccessible::RadioButton) {
            EXPECT_TRUE(c.pulsante->isChecked());
            EXPECT_TRUE(a->state().checked);
        }
    }
    EXPECT_FALSE(scelto->isChecked());

    // A disabled button offers nothing and takes no click.
    altro->setEnabled(false);
    QSignalSpy clic(altro, &QAbstractButton::clicked);
    QAccessibleInterface* a = vista(altro);
    EXPECT_FALSE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(clic.size(), 0);
}

// A control out of view takes no action of a tool, as the mouse cannot reach it: neither one asked while its window
// is hidden nor one still waiting for delivery when its window closes (a closed window is only hidden until it is
// deleted, and a button's click does not look).
TEST_F(AccessibilitaTest, AControlOutOfViewTakesNothingFromATool) {
    auto* strumento = new QToolButton(&finestra);
    auto* opzione = new QRadioButton(QStringLiteral("Scegli"), &finestra);
    const struct {
        QAbstractButton* pulsante;
        QString azione;
    } casi[] = {{strumento, QAccessibleActionInterface::pressAction()},
                {opzione, QAccessibleActionInterface::toggleAction()}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.azione.toStdString());
        QSignalSpy clic(c.pulsante, &QAbstractButton::clicked);
        QAccessibleActionInterface* a = vista(c.pulsante)->actionInterface();
        a->doAction(c.azione);
        QCoreApplication::processEvents();
        EXPECT_EQ(clic.size(), 0) << "asked while hidden";
        finestra.show();
        a->doAction(c.azione);
        finestra.hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(clic.size(), 0) << "hidden before delivery";
        finestra.show();
        a->doAction(c.azione);
        QCoreApplication::processEvents();
        EXPECT_EQ(clic.size(), 1) << "shown";
        finestra.hide();
    }
}

TEST_F(AccessibilitaTest, ShowMenuOpensTheDropDownOnceTheToolHasItsAnswer) {
    auto* b = new QToolButton(&finestra);
    b->setAccessibleName(QStringLiteral("Metodo 3"));
    auto* menu = new QMenu(b);
    menu->addAction(QStringLiteral("Calcola Previsione"));
    menu->addAction(QStringLiteral("Statistica"));
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

    QAccessibleInterface* a = vista(b);
    EXPECT_EQ(a->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(a->state().hasPopup);
    ASSERT_EQ(a->childCount(), 1);
    EXPECT_EQ(a->child(0)->object(), static_cast<QObject*>(menu));
    EXPECT_EQ(a->indexOfChild(a->child(0)), 0);
    EXPECT_EQ(a->actionInterface()->actionNames().mid(0, 2),
              (QStringList{QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}));

    // The menu waits for the user: whoever asked must have had the answer before it opens.
    bool risposto = false, apertoDopoLaRisposta = false, chiuso = false;
    QTimer::singleShot(300, menu, [&] {
        apertoDopoLaRisposta = menu->isVisible() && risposto;
        menu->close();
        chiuso = true;
    });
    a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    risposto = true;
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiuso; }, 5000));
    EXPECT_TRUE(apertoDopoLaRisposta);
}

TEST_F(AccessibilitaTest, ComboBoxKeepsItsGivenNameWhateverItHolds) {
    auto* metodo = new ComboModificabile(&finestra, QStringLiteral("cmbMetodo"));
    metodo->addItems({QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2")});
    metodo->setAccessibleName(QStringLiteral("Metodo"));
    auto* colpi = new QComboBox(&finestra);
    colpi->addItems({QStringLiteral("9"), QStringLiteral("10")});
    colpi->setAccessibleName(QStringLiteral("Colpi"));
    auto* senzaNome = new QComboBox(&finestra);
    senzaNome->addItem(QStringLiteral("Unica"));

    metodo->setCurrentIndex(1);
    colpi->setCurrentIndex(1);
    const struct {
        QComboBox* casella;
        QString nome, valore;
    } casi[] = {
        {metodo, QStringLiteral("Metodo"), QStringLiteral("Metodo 2")},
        {colpi, QStringLiteral("Colpi"), QStringLiteral("10")},
        // Without a name of its own a box is named by what it shows, as Qt names it.
        {senzaNome, QStringLiteral("Unica"), QStringLiteral("Unica")},
    };
    for (const auto& c : casi) {
        QAccessibleInterface* a = vista(c.casella);
        EXPECT_EQ(a->role(), QAccessible::ComboBox);
        EXPECT_EQ(a->text(QAccessible::Name), c.nome);
        EXPECT_EQ(a->text(QAccessible::Value), c.valore);
    }

    // Typed text is the value; the name stays.
    metodo->lineEdit()->setText(QStringLiteral("Sistema"));
    QAccessibleInterface* a = vista(metodo);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Metodo"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("Sistema"));
    // The list, and in a box the user types into the text, are its parts.
    ASSERT_EQ(a->childCount(), 2);
    EXPECT_EQ(a->child(0)->object(), static_cast<QObject*>(metodo->view()));
    EXPECT_EQ(a->child(1)->object(), static_cast<QObject*>(metodo->lineEdit()));
    EXPECT_EQ(a->indexOfChild(a->child(1)), 1);
    EXPECT_EQ(vista(colpi)->childCount(), 1);

    // A box the user only picks from reads its entry as its text, and its list holds that entry selected, as the
    // entry changes; a box the user types into has its text field for that.
    EXPECT_EQ(a->textInterface(), nullptr);
    QAccessibleTextInterface* testo = vista(colpi)->textInterface();
    ASSERT_NE(testo, nullptr);
    for (const int i : {1, 0}) {
        colpi->setCurrentIndex(i);
        EXPECT_EQ(testo->text(0, testo->characterCount()), colpi->itemText(i));
        EXPECT_EQ(colpi->view()->selectionModel()->selectedRows(), QModelIndexList{colpi->model()->index(i, 0)});
    }
}

TEST_F(AccessibilitaTest, DatePickerReadsItsDateAsItsValue) {
    auto* p = new DatePicker(&finestra);
    p->setAccessibleName(QStringLiteral("Estrazione del"));
    p->setValue(QDate(2024, 3, 5));
    QAccessibleInterface* a = vista(p);
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Estrazione del"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("05/03/2024"));
    // A date is no number: a reader must not hear one.
    EXPECT_EQ(a->valueInterface(), nullptr);
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), QStringLiteral("05/03/2024"));
    p->setValue(QDate(1999, 12, 13));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("13/12/1999"));
}

TEST_F(AccessibilitaTest, SpinnerOffersItsValueAndTakesOneAsItsArrowsDo) {
    auto* testo = new QLineEdit(&finestra);
    auto* u = new UpDown(&finestra);
    u->setRange(1, 5);
    u->setValue(3);
    u->setBuddyControl(testo);
    QSignalSpy cambi(u, &UpDown::Change);
    finestra.show(); // a tool reaches only what is shown
    QAccessibleInterface* a = vista(u);
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("3"));
    QAccessibleValueInterface* v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toInt(), 3);
    EXPECT_EQ(v->minimumValue().toInt(), 1);
    EXPECT_EQ(v->maximumValue().toInt(), 5);
    EXPECT_EQ(v->minimumStepSize().toInt(), 1);
    v->setCurrentValue(4);
    EXPECT_EQ(u->Value(), 4);
    EXPECT_EQ(testo->text(), QStringLiteral("4"));
    v->setCurrentValue(9); // beyond the range: the top of it
    EXPECT_EQ(u->Value(), 5);
    EXPECT_EQ(cambi.size(), 2);
}

TEST_F(AccessibilitaTest, ANoticeIsANotificationReadByItsText) {
    auto* l = new EtichettaAvviso(QStringLiteral("Non ci sono previsioni in gioco"), &finestra);
    QAccessibleInterface* a = vista(l);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Non ci sono previsioni in gioco"));
    // Other labels stay as Qt reads them.
    EXPECT_EQ(vista(new QLabel(QStringLiteral("Es.N."), &finestra))->role(), QAccessible::StaticText);
}

TEST_F(AccessibilitaTest, AControlBehindAModalBoxTakesNothingFromATool) {
    auto* pulsante = new QToolButton(&finestra);
    auto* u = new UpDown(&finestra);
    u->setRange(1, 5);
    u->setValue(1);
    finestra.show();
    QSignalSpy clic(pulsante, &QAbstractButton::clicked);

    // The mouse cannot reach the window while the box waits for the user; a tool cannot either.
    QDialog box;
    box.setModal(true);
    auto* ok = new QToolButton(&box);
    QSignalSpy clicBox(ok, &QAbstractButton::clicked);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    ASSERT_NE(vista(u)->valueInterface(), nullptr);
    vista(pulsante)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    vista(u)->valueInterface()->setCurrentValue(4);
    vista(ok)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(clic.size(), 0);
    EXPECT_EQ(u->Value(), 1);
    EXPECT_EQ(clicBox.size(), 1) << "the box's own controls take it";

    // A press given while the box waits is lost, as a click would be, even when the box has gone by its delivery.
    vista(pulsante)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    box.hide();
    QCoreApplication::processEvents();
    vista(pulsante)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    vista(u)->valueInterface()->setCurrentValue(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(clic.size(), 1);
    EXPECT_EQ(u->Value(), 4);
}

// A tool reaches a control only where a click could: shown, enabled (with what holds it), no modal box in front. The
// one rule holds for a value set (the spinner), the drop-down list's own opening, a push button's press and a text
// written into a box alike; nor does a tool write what the keys could not (into a read-only box, or a letter into a
// number cell).
TEST_F(AccessibilitaTest, AToolReachesOnlyWhatAClickCouldReach) {
    auto* contenitore = new QWidget(&finestra);
    auto* u = new UpDown(contenitore);
    u->setRange(1, 5);
    u->setValue(1);
    auto* casella = new QComboBox(contenitore);
    casella->addItems({QStringLiteral("9"), QStringLiteral("10")});
    auto* pulsante = new QPushButton(QStringLiteral("&Trova"), contenitore);
    QSignalSpy clic(pulsante, &QAbstractButton::clicked);
    auto* testo = new QLineEdit(contenitore);
    const auto scrivi = [](QWidget* campo, const QString& t) {
        vista(campo)->editableTextInterface()->insertText(0, t);
    };
    QDialog box;
    box.setModal(true);
    finestra.show();

    const struct {
        const char* nome;
        QWidget* controllo;
        std::function<void()> agisci;
        std::function<bool()> fatto;
        std::function<void()> disfa;
    } controlli[] = {
        {"spinner", u, [&] { vista(u)->valueInterface()->setCurrentValue(4); }, [&] { return u->Value() == 4; },
         [&] { u->setValue(1); }},
        {"drop-down list", casella,
         [&] { vista(casella)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction()); },
         [&] { return casella->view()->isVisible(); }, [&] { casella->hidePopup(); }},
        // Its press is its click once the tool has its answer; Qt's pressed it in view of all, and clicked it later.
        {"push button", pulsante,
         [&] { vista(pulsante)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
         [&] { return !clic.isEmpty() || pulsante->isDown(); },
         [&] {
             clic.clear();
             pulsante->setDown(false);
         }},
        {"text box", testo, [&] { scrivi(testo, QStringLiteral("7")); },
         [&] { return testo->text() == QStringLiteral("7"); }, [&] { testo->clear(); }},
    };
    const struct {
        const char* nome;
        std::function<void(QWidget*, bool)> metti; // puts the condition on the control, or takes it away
    } condizioni[] = {
        {"disabled", [](QWidget* c, bool si) { c->setEnabled(!si); }},
        {"in a disabled frame", [&](QWidget*, bool si) { contenitore->setEnabled(!si); }},
        {"in a hidden window", [&](QWidget*, bool si) { finestra.setVisible(!si); }},
        {"behind a modal box", [&](QWidget*, bool si) { box.setVisible(si); }},
    };
    for (const auto& c : controlli) {
        SCOPED_TRACE(c.nome);
        for (const auto& k : condizioni) {
            SCOPED_TRACE(k.nome);
            k.metti(c.controllo, true);
            c.agisci();
            QCoreApplication::processEvents();
            EXPECT_FALSE(c.fatto());
            c.disfa();
            k.metti(c.controllo, false);
        }
        c.agisci();
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.fatto()) << "a control a click can reach";
        c.disfa();
    }

    testo->setReadOnly(true);
    scrivi(testo, QStringLiteral("9"));
    vista(testo)->setText(QAccessible::Value, QStringLiteral("9"));
    EXPECT_EQ(testo->text(), QString());
    EXPECT_TRUE(vista(testo)->state().readOnly);
    auto* cella = new NumberCell(contenitore);
    cella->setMask(QStringLiteral("##"));
    cella->show();
    scrivi(cella, QStringLiteral("x"));
    EXPECT_EQ(cella->text(), QString());
    scrivi(cella, QStringLiteral("42"));
    EXPECT_EQ(cella->text(), QStringLiteral("42"));
}

// A frame's menu bar as the program builds it: menus, a submenu, commands on the bar itself.
class AccessibilitaMenuTest : public AccessibilitaTest {
protected:
    AccessibilitaMenuTest() {
        barra = new QMenuBar(&finestra);
        archivio = barra->addMenu(QStringLiteral("&Archivio"));
        inserisci = archivio->addAction(QStringLiteral("&Inserisci Estrazione"));
        aggiorna = archivio->addAction(QStringLiteral("&Aggiorna via Internet"));
        statistica = barra->addAction(QStringLiteral("&Statistica"));
        gestione = barra->addMenu(QStringLiteral("&Gestione"));
        previsioni = gestione->addMenu(QStringLiteral("&Previsioni"));
        crea = previsioni->addAction(QStringLiteral("&Crea Previsione"));
        testo = new QLineEdit(&finestra);
        testo->move(0, 40);
        finestra.resize(400, 200);
    }
    void mostra() {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    // The item's view as a tool reaches it: through its menu's or its bar's.
    QAccessibleInterface* vistaVoce(QAction* voce) const {
        for (QWidget* dove : {static_cast<QWidget*>(barra), static_cast<QWidget*>(archivio),
                              static_cast<QWidget*>(gestione), static_cast<QWidget*>(previsioni)}) {
            if (const int i = int(dove->actions().indexOf(voce)); i >= 0)
                return vista(dove)->child(i);
        }
        return nullptr;
    }
    void agisci(QAction* voce, const QString& azione) const {
        QAccessibleInterface* a = vistaVoce(voce);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(azione);
    }

    QMenuBar* barra;
    QMenu *archivio, *gestione, *previsioni;
    QAction *inserisci, *aggiorna, *statistica, *crea;
    QLineEdit* testo;
};

TEST_F(AccessibilitaMenuTest, ItemsReadAsTheMenusShowThem) {
    aggiorna->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    auto* spunta = archivio->addAction(QStringLiteral("Spunta"));
    spunta->setCheckable(true);
    spunta->setChecked(true);
    auto* spenta = archivio->addAction(QStringLiteral("Spenta"));
    spenta->setEnabled(false);
    mostra();
    const struct {
        QAction* voce;
        QWidget* dove;
        QString nome, tasti, azione;
        QMenu* sottomenu;
    } casi[] = {
        {archivio->menuAction(), barra, QStringLiteral("Archivio"), QStringLiteral("Alt+A"),
         QAccessibleActionInterface::showMenuAction(), archivio},
        {statistica, barra, QStringLiteral("Statistica"), QStringLiteral("Alt+S"),
         QAccessibleActionInterface::pressAction(), nullptr},
        {inserisci, archivio, QStringLiteral("Inserisci Estrazione"), QStringLiteral("Alt+I"),
         QAccessibleActionInterface::pressAction(), nullptr},
        // A shortcut is read in place of the access key.
        {aggiorna, archivio, QStringLiteral("Aggiorna via Internet"), QStringLiteral("Ctrl+U"),
         QAccessibleActionInterface::pressAction(), nullptr},
        {previsioni->menuAction(), gestione, QStringLiteral("Previsioni"), QStringLiteral("Alt+P"),
         QAccessibleActionInterface::showMenuAction(), previsioni},
        {crea, previsioni, QStringLiteral("Crea Previsione"), QStringLiteral("Alt+C"),
         QAccessibleActionInterface::pressAction(), nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        QAccessibleInterface* a = vistaVoce(c.voce);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::MenuItem);
        EXPECT_EQ(a->text(QAccessible::Name), c.nome);
        EXPECT_EQ(a->text(QAccessible::Accelerator), c.tasti);
        // Where it sits: in its menu or bar, at its place there, as the menu shows it.
        ASSERT_NE(a->parent(), nullptr);
        EXPECT_EQ(a->parent()->object(), static_cast<QObject*>(c.dove));
        EXPECT_EQ(a->parent()->indexOfChild(a), c.dove->actions().indexOf(c.voce));
        EXPECT_EQ(a->parent()->child(a->parent()->indexOfChild(a)), a);
        const QRect r = qobject_cast<QMenuBar*>(c.dove) ? barra->actionGeometry(c.voce)
                                                        : static_cast<QMenu*>(c.dove)->actionGeometry(c.voce);
        EXPECT_EQ(a->rect(), QRect(c.dove->mapToGlobal(r.topLeft()), r.size()));
        // A submenu is the item's one child.
        ASSERT_EQ(a->childCount(), c.sottomenu ? 1 : 0);
        if (c.sottomenu) {
            EXPECT_EQ(a->child(0)->object(), static_cast<QObject*>(c.sottomenu));
            EXPECT_EQ(a->indexOfChild(a->child(0)), 0);
            EXPECT_EQ(vista(c.sottomenu)->parent(), a);
        }
        EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{c.azione});
        const QAccessible::State s = a->state();
        EXPECT_TRUE(s.focusable);
        EXPECT_FALSE(s.disabled);
        EXPECT_FALSE(s.focused || s.selected);
        EXPECT_EQ(bool(s.invisible), !c.dove->isVisible()) << "an item of a closed menu is out of view";
    }

    const QAccessible::State s = vistaVoce(spunta)->state();
    EXPECT_TRUE(s.checkable && s.checked);
    EXPECT_TRUE(vistaVoce(spenta)->state().disabled);
    EXPECT_FALSE(vistaVoce(spenta)->state().focusable);

    // The item the user is on is the focused and selected one, in the bar and in the open menu.
    barra->setActiveAction(archivio->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return archivio->isVisible(); }, 2000));
    archivio->setActiveAction(aggiorna);
    for (QAction* voce : {archivio->menuAction(), aggiorna}) {
        EXPECT_TRUE(vistaVoce(voce)->state().focused);
        EXPECT_TRUE(vistaVoce(voce)->state().selected);
        EXPECT_FALSE(vistaVoce(voce)->state().invisible);
    }
    EXPECT_FALSE(vistaVoce(inserisci)->state().focused);
    EXPECT_EQ(vistaVoce(inserisci)->window(), vista(archivio)->window());
    archivio->close();
}

TEST_F(AccessibilitaMenuTest, ActionsAreAClicksOnceTheToolHasItsAnswer) {
    mostra();
    QSignalSpy comando(statistica, &QAction::triggered);
    QSignalSpy creata(crea, &QAction::triggered);

    // A command on the bar.
    agisci(statistica, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(comando.size(), 0) << "the command runs after the answer";
    QCoreApplication::processEvents();
    EXPECT_EQ(comando.size(), 1);

    // An item in a submenu of a closed menu: its menu opens the way the user opens it, then its press runs the
    // command and closes the menus, as a click does.
    agisci(previsioni->menuAction(), QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(gestione->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return previsioni->isVisible(); }, 2000));
    EXPECT_TRUE(gestione->isVisible());
    EXPECT_EQ(barra->activeAction(), gestione->menuAction());
    agisci(crea, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(creata.size(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(creata.size(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A command that waits for the user in a box of its own.
    bool apertoDopoLaRisposta = false, risposto = false;
    QObject::connect(aggiorna, &QAction::triggered, &finestra, [&] {
        QDialog box(&finestra);
        QTimer::singleShot(0, &box, [&] { box.reject(); });
        apertoDopoLaRisposta = risposto;
        box.exec();
    });
    agisci(aggiorna, QAccessibleActionInterface::pressAction());
    risposto = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return apertoDopoLaRisposta; }, 2000));

    // A disabled item takes nothing.
    crea->setEnabled(false);
    agisci(crea, QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(creata.size(), 1);
}

TEST_F(AccessibilitaMenuTest, APressLeavesTheKeysHoldOnTheMenuBarAsAClickDoes) {
    mostra();
    testo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return testo->hasFocus(); }, 2000));
    // Alt pressed and let go alone hands the keys to the bar; Escape takes them back.
    QTest::keyClick(&finestra, Qt::Key_Alt);
    if (!barra->hasFocus())
        GTEST_SKIP() << "this style gives the menu bar no keyboard use";
    QTest::keyClick(barra, Qt::Key_Escape);
    ASSERT_TRUE(testo->hasFocus());
    // A command on the bar, and an item of a menu the keys have opened.
    for (QMenu* aperto : {static_cast<QMenu*>(nullptr), archivio}) {
        QAction* voce = aperto ? inserisci : statistica;
        SCOPED_TRACE(voce->text().toStdString());
        QTest::keyClick(&finestra, Qt::Key_Alt);
        ASSERT_TRUE(barra->hasFocus());
        if (aperto) {
            QTest::keyClick(barra, Qt::Key_Down);
            ASSERT_TRUE(QTest::qWaitFor([&] { return aperto->isVisible(); }, 2000));
        }
        agisci(voce, QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        // The window's focus is back where it was (the window itself may wait for the window system to be active
        // again once the menu has gone).
        EXPECT_EQ(finestra.focusWidget(), testo);
        EXPECT_EQ(barra->activeAction(), nullptr);
    }
}
