// Masked number cell with a validate-on-leave hook.
#include "platform/finestre/NumberCell.h"

#include "platform/finestre/MotivoFuoco.h"
#include "platform/finestre/TastiAccesso.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {
// True while a cell is validating or taking its focus back: the focus moves that this causes
// must not validate the other cells.
bool g_validating = false;
// Set while a cell whose Validate cancelled waits to take the focus back.
bool g_trattenuto = false;
// A cell left for a control that does not cause validation (or for no control at all), whose check waits.
QPointer<NumberCell> g_rinviata;

const char* const NonConvalida = "CausesValidationFalse";

bool visibile(const NumberCell* c) {
    return c->isVisible() && c->isVisibleTo(c->window());
}

// Whether the focus going from `cella` to `verso` is the user choosing another control of the cell's window, one
// that causes validation. The window's own frame is no such control: a press on its title bar, to move the window or
// on its close box, takes the focus there, and the close box unloads the window as "Esci" does, whatever the cell
// holds.
bool sceltoAltroControllo(NumberCell* cella, QWidget* verso) {
    QWidget* ambito = TastiAccesso::ambitoDi(cella);
    return verso != ambito && TastiAccesso::ambitoDi(verso) == ambito && NumberCell::causesValidation(verso);
}
} // namespace

// Follows the focus while a cell's check waits: the check runs when the focus reaches a control of the cell's own
// window that causes validation, and is dropped when the focus comes back to the cell or the cell's window closes.
class ControlloRinviato : public QObject {
public:
    static void rinvia(NumberCell* cella) {
        static ControlloRinviato* osservatore = [] {
            auto* o = new ControlloRinviato;
            o->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(o);
            return o;
        }();
        Q_UNUSED(osservatore);
        g_rinviata = cella;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusIn || !g_rinviata || g_validating || !o->isWidgetType())
            return false;
        auto* verso = static_cast<QWidget*>(o);
        NumberCell* cella = g_rinviata;
        if (verso == cella || !visibile(cella)) {
            g_rinviata = nullptr;
            return false;
        }
        if (fuocoSoloDiPassaggio(static_cast<QFocusEvent*>(e)->reason()) || !sceltoAltroControllo(cella, verso))
            return false;
        g_rinviata = nullptr;
        cella->convalida();
        return false;
    }
};

bool NumberCell::fuocoTrattenuto() {
    return g_trattenuto;
}

void NumberCell::setCausesValidation(QWidget* controllo, bool causa) {
    controllo->setProperty(NonConvalida, causa ? QVariant() : QVariant(true));
}

bool NumberCell::causesValidation(const QWidget* controllo) {
    return !controllo->property(NonConvalida).toBool();
}

NumberCell::NumberCell(QWidget* parent) : QLineEdit(parent) {}

void NumberCell::setMask(const QString& mask) {
    m_mask = mask;
    if (mask.isEmpty()) {
        setValidator(nullptr);
        setMaxLength(32767);
        return;
    }
    const int digits = int(mask.count(QLatin1Char('#')));
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), this));
    setMaxLength(digits);
}

void NumberCell::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (g_validating)
        return;
    if (fuocoSoloDiPassaggio(e->reason()))
        return;
    // Nor is a cell left when its window goes away: a cell being hidden is not checked (while a window hides,
    // its cells still count as visible until it has told them, but the window itself is already hidden).
    if (!visibile(this))
        return;
    // The user leaves the cell for another control of its window: checked now, unless that control does not cause
    // validation. The focus that goes to the window's own frame, to another window, or to none, leaves the cell
    // unchecked for now too; coming back to the cell, the user finds it as it was.
    QWidget* verso = QApplication::focusWidget();
    if (verso && verso != this && sceltoAltroControllo(this, verso)) {
        convalida();
        return;
    }
    ControlloRinviato::rinvia(this);
}

void NumberCell::convalida() {
    bool cancel = false;
    g_validating = true;
    emit Validate(cancel);
    g_validating = false;
    if (!cancel)
        return;
    // Take the focus back once the move that is under way has finished.
    g_trattenuto = true;
    QPointer<NumberCell> self(this);
    // The application is the timer's context so that the flag clears even if the cell goes meanwhile.
    QTimer::singleShot(0, QCoreApplication::instance(), [self] {
        g_trattenuto = false;
        if (!self)
            return;
        g_validating = true;
        self->setFocus(Qt::OtherFocusReason);
        g_validating = false;
    });
}
