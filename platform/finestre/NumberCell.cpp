// Masked number cell with a validate-on-leave hook.
#include "platform/finestre/NumberCell.h"

#include "platform/finestre/MotivoFuoco.h"

#include <QCoreApplication>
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
} // namespace

bool NumberCell::fuocoTrattenuto() {
    return g_trattenuto;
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
    if (!isVisible() || !isVisibleTo(window()))
        return;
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
