// Message and input boxes on Qt, in Italian.
#include "platform/finestre/MessageBox.h"

#include "platform/finestre/TitoloEsatto.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// One process-wide instance shared by both boxes and by DialogSeam. While active is set, MsgBox
// takes its answers from risposte and InputBox from input, each in the order queued. shown keeps
// growing until azzera clears it.
struct SeamState {
    bool active = false;
    QQueue<int> risposte;
    QQueue<std::optional<QString>> input;
    QList<DialogSeam::Mostrato> shown;
};
// A function-local static, so it is built on first use, whichever box or seam call comes first.
SeamState& seam() {
    static SeamState s;
    return s;
}

// Stays null until setTitoloProgramma is called. titoloProgramma tests isNull rather than isEmpty,
// so a title set to a non-null empty string is kept as an empty title.
QString& titoloImpostato() {
    static QString t;
    return t;
}

// With no parent given, the box is modal over the currently active window. If no window is active,
// it gets no parent.
QWidget* defaultParent(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

// A box is at least as wide as its title bar needs to show the title whole beside the window manager's icon and
// buttons: a short message under the program's title would otherwise cut the title to "Quorva... evisioni".
void largoQuantoIlTitolo(QMessageBox& box, const QString& titolo) {
    // The box's grid is needed to append a row. If the cast fails or there is no title to measure,
    // the box keeps Qt's own width.
    auto* griglia = qobject_cast<QGridLayout*>(box.layout());
    if (!griglia || titolo.isEmpty())
        return;
    QFont grassetto = QApplication::font("QMdiSubWindowTitleBar");
    grassetto.setBold(true);
    constexpr int IconaEPulsanti = 140; // the icon and three buttons of a title bar, with their margins
    const int larghezza = QFontMetrics(grassetto).horizontalAdvance(titolo) + IconaEPulsanti;
    // The spacer goes in a new row below the existing ones and spans every column. Its zero height
    // adds no height, while its width becomes the grid's minimum width.
    griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), griglia->rowCount(), 0,
                     1, griglia->columnCount());
}
} // namespace

void setTitoloProgramma(const QString& titolo) {
    titoloImpostato() = titolo;
}

QString titoloProgramma() {
    return titoloImpostato().isNull() ? QApplication::applicationDisplayName() : titoloImpostato();
}

int MsgBox(const QString& prompt, int stile, const std::optional<QString>& titolo, QWidget* parent) {
    // Only nullopt falls back to the program's title; an explicit empty string stays empty.
    const QString title = titolo ? *titolo : titoloProgramma();
    // The low three bits choose the buttons. For example, vbYesNo|vbExclamation is 52, and 52 & 7
    // = 4 gives Yes/No; vbExclamation alone is 48, and 48 & 7 = 0 gives OK.
    const bool yesNo = (stile & 0x7) == vb::vbYesNo;
    // A queued answer is returned as it is, without checking that it suits the style. An empty
    // queue answers with the first button.
    if (seam().active) {
        seam().shown.append({false, prompt, title, stile});
        if (!seam().risposte.isEmpty())
            return seam().risposte.dequeue();
        return yesNo ? vb::vbYes : vb::vbOK;
    }

    QMessageBox box(defaultParent(parent));
    // Messages carry names, paths and typed values: they are shown exactly as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    // Both bits of 48 must be set for the warning icon.
    box.setIcon((stile & vb::vbExclamation) == vb::vbExclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    QPushButton* primo = nullptr;
    if (yesNo) {
        primo = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        // No is the escape button, so Esc or closing the box answers No.
        box.setEscapeButton(box.addButton(QStringLiteral("No"), QMessageBox::NoRole));
    } else {
        primo = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(primo);
    }
    box.setDefaultButton(primo);
    impostaTitoloEsatto(&box, title);
    // Runs after the buttons are added, so the width row is appended below every row the box
    // already has.
    largoQuantoIlTitolo(box, title);
    box.exec();
    // An OK box returns vbOK however it was closed.
    if (!yesNo)
        return vb::vbOK;
    // Any way out other than the first button, Esc included, counts as No.
    return box.clickedButton() == primo ? vb::vbYes : vb::vbNo;
}

QString InputBox(const QString& prompt, const QString& titolo, const QString& predefinito, QWidget* parent) {
    // Unlike MsgBox, an empty title here also means the program's title.
    const QString title = titolo.isEmpty() ? titoloProgramma() : titolo;
    if (seam().active) {
        seam().shown.append({true, prompt, title, 0});
        if (!seam().input.isEmpty()) {
            const auto answer = seam().input.dequeue();
            // A cancel queued by annullaInput gives the empty text, the same as an empty queue or
            // a real cancel.
            return answer ? *answer : QString();
        }
        return QString();
    }

    QDialog dlg(defaultParent(parent));
    // The label, field and buttons are children of dlg, so they are deleted with it when the
    // function returns.
    auto* label = new QLabel(&dlg);
    label->setTextFormat(Qt::PlainText);
    label->setText(prompt);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(predefinito, &dlg);
    // The field is what a reader lands on: it is named by the question it answers.
    edit->setAccessibleName(prompt);
    auto* buttons = new QDialogButtonBox(&dlg);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    impostaTitoloEsatto(&dlg, title);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return edit->text();
}

// Turning the seam off keeps the queued answers and the record of shown boxes.
void DialogSeam::attiva(bool on) {
    seam().active = on;
}
bool DialogSeam::attivo() {
    return seam().active;
}
void DialogSeam::rispondi(int risposta) {
    seam().risposte.enqueue(risposta);
}
void DialogSeam::digita(const QString& testo) {
    seam().input.enqueue(testo);
}
void DialogSeam::annullaInput() {
    seam().input.enqueue(std::nullopt);
}
// Returns a copy, which later boxes do not change.
QList<DialogSeam::Mostrato> DialogSeam::mostrati() {
    return seam().shown;
}
QStringList DialogSeam::messaggi() {
    QStringList out;
    for (const auto& m : seam().shown)
        out << m.prompt;
    return out;
}
// Leaves the active flag as it is.
void DialogSeam::azzera() {
    seam().shown.clear();
    seam().risposte.clear();
    seam().input.clear();
}
