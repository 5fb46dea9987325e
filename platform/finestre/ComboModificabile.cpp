// The editable combo box that keeps what was typed.
#include "platform/finestre/ComboModificabile.h"

#include "platform/finestre/Accessibilita.h"

#include <QKeyEvent>
#include <QLineEdit>

ComboModificabile::ComboModificabile(QWidget* contenitore, const QString& nome, const QRect& posto)
    : QComboBox(contenitore) {
    Accessibilita::installa();
    if (!nome.isEmpty())
        setObjectName(nome);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The completer that an editable box gets would finish "Metodo" as "Metodo 1" and turn "metodo 2" into
    // "Metodo 2": the box would then name another method than the one typed.
    setCompleter(nullptr);
    // Qt takes the text of a box being left (Tab, a click elsewhere) for a pick when it is exactly the name of an
    // entry: the entry becomes current and activated() is raised, so a typed name would run a check or a scan.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    if (posto.isValid())
        setGeometry(posto);
    lineEdit()->installEventFilter(this);
}

void ComboModificabile::nomina(const QString& nomeLetto) {
    setAccessibleName(nomeLetto);
    lineEdit()->setAccessibleName(nomeLetto);
}

namespace {
bool invio(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}
} // namespace

// Enter in the text would pick the entry whose name matches it, whatever its case, and report that as a pick. The
// box has the focus and hands its keys to its text, so Enter is dropped here...
void ComboModificabile::keyPressEvent(QKeyEvent* e) {
    if (invio(e)) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ... and where a key reaches the text directly.
bool ComboModificabile::eventFilter(QObject* o, QEvent* e) {
    if (o == lineEdit() && e->type() == QEvent::KeyPress && invio(static_cast<QKeyEvent*>(e)))
        return true;
    return QComboBox::eventFilter(o, e);
}
