// What assistive tools read of the buttons, combo boxes, date pickers, spinners and notices, and how their actions
// reach the controls: a press or toggle is the control's own click, delivered once the tool has had its answer.
#include "platform/finestre/Accessibilita.h"
#include "platform/finestre/ComboModificabile.h"
#include "platform/finestre/DatePicker.h"
#include "platform/finestre/EtichettaAvviso.h"
#include "platform/finestre/UpDown.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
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
