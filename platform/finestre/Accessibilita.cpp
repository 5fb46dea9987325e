// The program's accessible views of Qt's buttons, combo boxes, text boxes and frames and of its own date pickers,
// spinners and notices.
#include "platform/finestre/Accessibilita.h"

#include "platform/finestre/DatePicker.h"
#include "platform/finestre/EtichettaAvviso.h"
#include "platform/finestre/FinestraFigliaAccessibile.h"
#include "platform/finestre/UpDown.h"
#include "platform/finestre/VoceMenuAccessibile.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QValidator>
#include <utility>

namespace {

using Accessibilita::VistaControllo;

// Push buttons, option buttons and tool buttons (the toolbar's, the spinner's arrows). A press or a toggle is the
// button's own click, delivered after the tool's answer: the window then reacts exactly as to the mouse (Qt's press of
// a push button clicked it later whatever stood in front of it by then).
class PulsanteAccessibile : public VistaControllo {
public:
    explicit PulsanteAccessibile(QAbstractButton* b) : VistaControllo(b, QAccessible::Button) {}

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
        if (auto* p = qobject_cast<QPushButton*>(widget()))
            s.defaultButton = p->isDefault();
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

    void agisci(const QString& azione) override {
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
            VistaControllo::agisci(azione);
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

// Typing into a closed drop-down list picks the entry that begins with what was typed. Qt looks the entry up by making
// it the current entry of the hidden list, and tells tools that the entry has the focus: a reader left the box for an
// entry nobody sees ("20", then "25") and stayed there, since the other keys change the entry without the list. The
// list's own signals are held while it is looked up: the box still picks the entry and tells its new value.
class RicercaSilenziosa : public QObject {
public:
    static void segui(QComboBox* c) {
        static auto* filtro = new RicercaSilenziosa(qApp);
        c->installEventFilter(filtro);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (m_dentro || e->type() != QEvent::KeyPress)
            return false;
        auto* c = static_cast<QComboBox*>(o);
        const QString testo = static_cast<QKeyEvent*>(e)->text();
        if (c->isEditable() || c->view()->isVisible() || testo.isEmpty() || !testo.at(0).isPrint())
            return false;
        const QSignalBlocker zitta(c->view()->selectionModel());
        m_dentro = true;
        QCoreApplication::sendEvent(c, e);
        m_dentro = false;
        return true;
    }

private:
    using QObject::QObject;
    bool m_dentro = false;
};

// A combo box keeps the name it was given ("Metodo", "Colpi") whatever entry it shows or text it holds; that is
// its value. Without a name given it is named by its text, as Qt names it. A box the user only picks from reads the
// entry it shows as its text, as a reader reads a text field (a box the user types into has its text field for that).
class CasellaAccessibile : public VistaControllo, public QAccessibleTextInterface {
public:
    explicit CasellaAccessibile(QComboBox* c) : VistaControllo(c, QAccessible::ComboBox) {
        segnaScelta(c);
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { segnaScelta(c); });
        RicercaSilenziosa::segui(c);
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
    void agisci(const QString& azione) override {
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

// What a reader reads of the text of a field: the text as the field shows it, the caret, the selection, where each
// character stands.
class TestoDiCampo : public VistaControllo, public QAccessibleTextInterface {
public:
    using VistaControllo::VistaControllo;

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
    QString text(int inizio, int fine) const override { return mostrato().mid(inizio, fine - inizio); }
    int characterCount() const override { return int(mostrato().size()); }
    QRect characterRect(int offset) const override {
        return rettangoloCarattere(campo(), campo()->font(), campo()->contentsRect(), mostrato(), offset);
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

protected:
    virtual QLineEdit* campo() const = 0;
    // A hidden text is read as the field shows it.
    QString mostrato() const {
        return campo()->echoMode() == QLineEdit::Normal ? campo()->text() : campo()->displayText();
    }
};

// A date picker reads its date, as it shows it, as its value and as its text; a date is no number, so the picker
// offers none (Qt offered 0, between 0 and 0). The text is the field's inside the picker, which Qt keeps out of view
// and whose changes it tells as the picker's: readers follow them on the control they are on.
class DataAccessibile : public TestoDiCampo {
public:
    explicit DataAccessibile(DatePicker* p) : TestoDiCampo(p, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return campo()->text();
        return QAccessibleWidget::text(t);
    }
    using TestoDiCampo::text;

protected:
    QLineEdit* campo() const override { return widget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }
};

// A text box. A tool writes into it only what the keys could: nothing into a box that is read-only (Qt's view let a
// tool write into one, such as the winners' last draws, which only the spinner sets) or that a click cannot reach,
// and no text that the box's own check refuses (a number cell's digits).
class CampoAccessibile : public TestoDiCampo, public QAccessibleEditableTextInterface {
public:
    explicit CampoAccessibile(QLineEdit* l) : TestoDiCampo(l, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return mostrato();
        return QAccessibleWidget::text(t);
    }
    using TestoDiCampo::text;
    void setText(QAccessible::Text t, const QString& testo) override {
        if (t == QAccessible::Value)
            scrivi(testo);
        else
            QAccessibleWidget::setText(t, testo);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = campo()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        s.passwordEdit = campo()->echoMode() != QLineEdit::Normal;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return TestoDiCampo::interface_cast(t);
    }

    void deleteText(int inizio, int fine) override { scrivi(campo()->text().remove(inizio, fine - inizio)); }
    void insertText(int offset, const QString& testo) override { scrivi(campo()->text().insert(offset, testo)); }
    void replaceText(int inizio, int fine, const QString& testo) override {
        scrivi(campo()->text().replace(inizio, fine - inizio, testo));
    }

protected:
    QLineEdit* campo() const override { return static_cast<QLineEdit*>(widget()); }

private:
    void scrivi(QString testo) {
        if (!Accessibilita::raggiungibile(campo()) || campo()->isReadOnly())
            return;
        if (const QValidator* v = campo()->validator()) {
            int posizione = 0;
            if (v->validate(testo, posizione) == QValidator::Invalid)
                return;
        }
        campo()->setText(testo);
    }
};

// The spinner offers its value within its range; a tool that sets it sets it as the arrows do, Change included. It is
// named by what it sets: without a name of its own, as Qt names a control (by its frame's caption), or else by the
// text box it is attached to.
class SelettoreAccessibile : public VistaControllo, public QAccessibleValueInterface {
public:
    explicit SelettoreAccessibile(UpDown* u) : VistaControllo(u, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(selettore()->Value());
        const QString testo = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && testo.isEmpty() && selettore()->BuddyControl())
            return QAccessible::queryAccessibleInterface(selettore()->BuddyControl())->text(QAccessible::Name);
        return testo;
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

// A frame is named by its own caption: Qt names a frame inside another by the outer one's caption ("Numero 899" and
// "Ruote di gioco" were both "Previsione da Salvare"), as it names any control inside a frame. As Qt's, it labels the
// controls inside it. A frame with a check box of its own is left to Qt's view; the program has none.
class GruppoAccessibile : public QAccessibleWidget {
public:
    explicit GruppoAccessibile(QGroupBox* g) : QAccessibleWidget(g, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Accessibilita::testoLetto(static_cast<QGroupBox*>(widget())->title());
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation quali) const override {
        auto r = QAccessibleWidget::relations(quali);
        if (!(quali & QAccessible::Labelled) || text(QAccessible::Name).isEmpty())
            return r;
        for (QWidget* c : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow())
                if (QAccessibleInterface* v = QAccessible::queryAccessibleInterface(c))
                    r.append({v, QAccessible::Labelled});
        return r;
    }
};

QAccessibleInterface* fabbrica(const QString&, QObject* o) {
    if (auto* b = qobject_cast<QRadioButton*>(o))
        return new PulsanteAccessibile(b);
    if (auto* b = qobject_cast<QToolButton*>(o))
        return new PulsanteAccessibile(b);
    if (auto* b = qobject_cast<QPushButton*>(o))
        return new PulsanteAccessibile(b);
    if (auto* g = qobject_cast<QGroupBox*>(o); g && !g->isCheckable())
        return new GruppoAccessibile(g);
    if (QAccessibleInterface* f = Accessibilita::vistaFinestraFiglia(o))
        return f;
    if (auto* c = qobject_cast<QComboBox*>(o))
        return new CasellaAccessibile(c);
    if (auto* p = qobject_cast<DatePicker*>(o))
        return new DataAccessibile(p);
    if (auto* l = qobject_cast<QLineEdit*>(o))
        return new CampoAccessibile(l);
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

bool raggiungibile(const QWidget* controllo) {
    // Only a control the mouse could reach: one shown in a window still open (a closed child window is only hidden
    // until it is deleted, and neither a button's click() nor a value set from code looks), enabled (in an enabled
    // window and frame: isEnabled() looks at them too), with no modal box in front.
    if (!controllo->isVisible() || !controllo->isEnabled())
        return false;
    const QWidget* modale = QApplication::activeModalWidget();
    return !modale || modale == controllo || modale->isAncestorOf(controllo);
}

void VistaControllo::doAction(const QString& azione) {
    if (raggiungibile(widget()))
        agisci(azione);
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
