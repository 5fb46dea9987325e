// The program's accessible views of Qt's buttons, combo boxes and menu items and of its own date pickers, spinners and
// notices.
#include "platform/finestre/Accessibilita.h"

#include "platform/finestre/DatePicker.h"
#include "platform/finestre/EtichettaAvviso.h"
#include "platform/finestre/UpDown.h"
#include "platform/finestre/VoceMenuAccessibile.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <utility>

namespace {

// Option buttons and tool buttons (the toolbar's, the spinner's arrows). A press or a toggle is the button's own
// click, delivered after the tool's answer: the window then reacts exactly as to the mouse.
class PulsanteAccessibile : public QAccessibleWidget {
public:
    explicit PulsanteAccessibile(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QAccessible::Role role() const override {
        if (menu())
            return strumento()->popupMode() == QToolButton::DelayedPopup ? QAccessible::ButtonDropDown
                                                                         : QAccessible::ButtonMenu;
        if (pulsante()->isCheckable())
            return pulsante()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Accessibilita::testoLetto(pulsante()->text());
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(pulsante()->text()).toString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = pulsante()->isCheckable();
        s.checked = pulsante()->isChecked();
        s.pressed = pulsante()->isDown();
        if (QToolButton* t = strumento()) {
            s.hotTracked = t->autoRaise();
            s.hasPopup = t->menu() != nullptr;
        }
        return s;
    }

    // A button with a drop-down arrow beside it holds its menu.
    int childCount() const override { return diviso() ? 1 : 0; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && diviso() ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c && diviso() && c->object() == menu() ? 0 : -1;
    }

    QStringList actionNames() const override {
        QStringList nomi;
        if (widget()->isEnabled()) {
            if (menu())
                nomi << showMenuAction();
            if (!menu() || strumento()->popupMode() != QToolButton::InstantPopup)
                nomi << (pulsante()->isCheckable() ? toggleAction() : pressAction());
        }
        return nomi + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& azione) override {
        if (!widget()->isEnabled())
            return;
        if (azione == pressAction() || azione == toggleAction()) {
            QAbstractButton* b = pulsante();
            Accessibilita::dopoLaRisposta(b, [b] { b->click(); });
        } else if (azione == showMenuAction() && menu()) {
            QToolButton* t = strumento();
            Accessibilita::dopoLaRisposta(t, [t] {
                t->setDown(true);
                t->showMenu();
            });
        } else {
            QAccessibleWidget::doAction(azione);
        }
    }

private:
    QAbstractButton* pulsante() const { return static_cast<QAbstractButton*>(widget()); }
    QToolButton* strumento() const { return qobject_cast<QToolButton*>(widget()); }
    QMenu* menu() const { return strumento() ? strumento()->menu() : nullptr; }
    bool diviso() const { return menu() && strumento()->popupMode() == QToolButton::MenuButtonPopup; }
};

// Where character `offset` of `testo`, shown in `font` from the left of `area` (in `w`'s coordinates), stands on the
// screen.
QRect rettangoloCarattere(const QWidget* w, const QFont& font, const QRect& area, const QString& testo, int offset) {
    if (offset < 0 || offset >= testo.size())
        return {};
    const QFontMetrics fm(font);
    const QPoint angolo(area.x() + fm.horizontalAdvance(testo.left(offset)), area.y());
    return {w->mapToGlobal(angolo), QSize(fm.horizontalAdvance(testo.at(offset)), area.height())};
}

// The list of a combo box marks the entry the box shows as selected, closed or open: a reader on the box looks for
// the entry there. Qt marks it only while the list is open.
void segnaScelta(QComboBox* c) {
    QItemSelectionModel* selezione = c->view()->selectionModel();
    if (!selezione)
        return;
    const QModelIndex scelta = c->model()->index(c->currentIndex(), c->modelColumn(), c->rootModelIndex());
    if (!scelta.isValid())
        selezione->clearSelection();
    else if (!selezione->isSelected(scelta))
        selezione->select(scelta, QItemSelectionModel::ClearAndSelect);
}

// A combo box keeps the name it was given ("Metodo", "Colpi") whatever entry it shows or text it holds; that is
// its value. Without a name given it is named by its text, as Qt names it. A box the user only picks from reads the
// entry it shows as its text, as a reader reads a text field (a box the user types into has its text field for that).
class CasellaAccessibile : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CasellaAccessibile(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {
        segnaScelta(c);
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { segnaScelta(c); });
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return casella()->isEditable() ? casella()->lineEdit()->text() : casella()->currentText();
        if (t == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    // The list and, in a box the user types into, the text.
    int childCount() const override { return casella()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int i) const override {
        if (i == 0)
            return QAccessible::queryAccessibleInterface(casella()->view());
        if (i == 1 && casella()->isEditable())
            return QAccessible::queryAccessibleInterface(casella()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c)
            return -1;
        if (c->object() == casella()->view())
            return 0;
        return casella()->isEditable() && c->object() == casella()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!casella()->isEditable())
            return nullptr;
        const QLineEdit* testo = casella()->lineEdit();
        return QRect(testo->mapToGlobal(QPoint(0, 0)), testo->size()).contains(x, y) ? child(1) : nullptr;
    }

    // Opening the list waits for nobody: it only shows the list.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& azione) override {
        if (azione != showMenuAction() && azione != pressAction())
            return;
        if (casella()->view()->isVisible())
            casella()->hidePopup();
        else
            casella()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !casella()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The entry's text, read only, with no caret or selection of its own.
    void selection(int, int* inizio, int* fine) const override { *inizio = *fine = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int inizio, int fine) const override {
        return casella()->currentText().mid(inizio, fine < 0 ? -1 : fine - inizio);
    }
    int characterCount() const override { return int(casella()->currentText().size()); }
    QRect characterRect(int offset) const override {
        return rettangoloCarattere(casella(), casella()->font(), areaTesto(), casella()->currentText(), offset);
    }
    int offsetAtPoint(const QPoint& punto) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(punto))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inizio, int* fine) const override {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }

private:
    QComboBox* casella() const { return static_cast<QComboBox*>(widget()); }
    // Where the box shows its entry's text.
    QRect areaTesto() const {
        QStyleOptionComboBox opzioni;
        opzioni.initFrom(casella());
        return casella()->style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField,
                                                  casella());
    }
};

// A date picker reads its date, as it shows it, as its value and as its text; a date is no number, so the picker
// offers none (Qt offered 0, between 0 and 0). The text is the field's inside the picker, which Qt keeps out of view
// and whose changes it tells as the picker's: readers follow them on the control they are on.
class DataAccessibile : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DataAccessibile(DatePicker* p) : QAccessibleWidget(p, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return campo()->text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int, int* inizio, int* fine) const override {
        *inizio = campo()->hasSelectedText() ? campo()->selectionStart() : 0;
        *fine = *inizio + campo()->selectionLength();
    }
    int selectionCount() const override { return campo()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inizio, int fine) override { setSelection(0, inizio, fine); }
    void removeSelection(int) override { campo()->deselect(); }
    void setSelection(int, int inizio, int fine) override { campo()->setSelection(inizio, fine - inizio); }
    int cursorPosition() const override { return campo()->cursorPosition(); }
    void setCursorPosition(int posizione) override { campo()->setCursorPosition(posizione); }
    QString text(int inizio, int fine) const override { return campo()->text().mid(inizio, fine - inizio); }
    int characterCount() const override { return int(campo()->text().size()); }
    QRect characterRect(int offset) const override {
        return rettangoloCarattere(campo(), campo()->font(), campo()->contentsRect(), campo()->text(), offset);
    }
    int offsetAtPoint(const QPoint& punto) const override {
        return campo()->cursorPositionAt(campo()->mapFromGlobal(punto));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inizio, int* fine) const override {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }

private:
    QLineEdit* campo() const { return widget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }
};

// The spinner offers its value within its range; a tool that sets it sets it as the arrows do, Change included.
class SelettoreAccessibile : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SelettoreAccessibile(UpDown* u) : QAccessibleWidget(u, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(selettore()->Value());
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return selettore()->Value(); }
    void setCurrentValue(const QVariant& v) override {
        if (Accessibilita::raggiungibile(selettore()))
            selettore()->setValue(v.toInt());
    }
    QVariant maximumValue() const override { return selettore()->Max(); }
    QVariant minimumValue() const override { return selettore()->Min(); }
    QVariant minimumStepSize() const override { return selettore()->Increment(); }

private:
    UpDown* selettore() const { return static_cast<UpDown*>(widget()); }
};

// A notice: tools announce a notification when it comes into view.
class AvvisoAccessibile : public QAccessibleWidget {
public:
    explicit AvvisoAccessibile(QLabel* l) : QAccessibleWidget(l, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Tells tools again of the control that holds the focus once a window has passed its focus on to it.
class FuocoPassato : public QObject {
public:
    explicit FuocoPassato(QWidget* finestra) : QObject(finestra), m_finestra(finestra) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_finestra && e->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(this, &FuocoPassato::ridici, Qt::QueuedConnection);
        return false;
    }

private:
    void ridici() {
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || fuoco == m_finestra || !m_finestra->isAncestorOf(fuoco))
            return;
        QAccessibleEvent evento(fuoco, QAccessible::Focus);
        QAccessible::updateAccessibility(&evento);
    }

    QWidget* m_finestra;
};

QAccessibleInterface* fabbrica(const QString&, QObject* o) {
    if (auto* b = qobject_cast<QRadioButton*>(o))
        return new PulsanteAccessibile(b);
    if (auto* b = qobject_cast<QToolButton*>(o))
        return new PulsanteAccessibile(b);
    if (auto* c = qobject_cast<QComboBox*>(o))
        return new CasellaAccessibile(c);
    if (auto* p = qobject_cast<DatePicker*>(o))
        return new DataAccessibile(p);
    if (auto* u = qobject_cast<UpDown*>(o))
        return new SelettoreAccessibile(u);
    if (auto* l = qobject_cast<EtichettaAvviso*>(o))
        return new AvvisoAccessibile(l);
    return Accessibilita::vistaVoceMenu(o);
}

} // namespace

namespace Accessibilita {

void installa() {
    static const bool fatto = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(fatto);
}

QString testoLetto(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption.at(i);
    }
    return out;
}

void fuocoAlControllo(QWidget* finestra) {
    new FuocoPassato(finestra);
}

bool raggiungibile(const QWidget* controllo) {
    // Only a control the mouse could reach: one shown in a window still open (a closed child window is only hidden
    // until it is deleted, and neither a button's click() nor a value set from code looks), with no modal box in
    // front.
    if (!controllo->isVisible())
        return false;
    const QWidget* modale = QApplication::activeModalWidget();
    return !modale || modale == controllo || modale->isAncestorOf(controllo);
}

void dopoLaRisposta(QWidget* destinatario, std::function<void()> azione) {
    if (!raggiungibile(destinatario))
        return;
    QMetaObject::invokeMethod(
        destinatario,
        [destinatario, azione = std::move(azione)] {
            if (raggiungibile(destinatario))
                azione();
        },
        Qt::QueuedConnection);
}

} // namespace Accessibilita
