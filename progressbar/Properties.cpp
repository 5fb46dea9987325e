// The control's own property page.
#include "progressbar/Properties.h"

#include "progressbar/BrivoProgressBar.h"
#include "progressbar/ConversioniBrivo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Converts each of the four twips figures through pixel separately, so every field keeps the
// page's twips layout.
QRect twips(int left, int top, int width, int height) {
    using ConversioniBrivo::pixel;
    return QRect(pixel(left), pixel(top), pixel(width), pixel(height));
}

// Names and places the widget and returns the same pointer with its own type, so creating, naming
// and placing a field fit in one assignment.
template <class T> T* campo(T* w, const char* nome, const QRect& posizione) {
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(posizione);
    return w;
}

// A check box's state as a number: 0 unchecked, 1 checked, 2 grey.
int stato(const QCheckBox* c) {
    switch (c->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// The property's value as text; a value QVariant cannot turn into a string gives an empty one.
QString testo(BrivoProgressBar* c, const char* nome) {
    return c->GetProperty(QLatin1String(nome)).toString();
}

// A value that converts to true ticks the box, anything else leaves it clear; the grey state that
// stato can report is never set from here.
Qt::CheckState spunta(BrivoProgressBar* c, const char* nome) {
    return c->GetProperty(QLatin1String(nome)).toBool() ? Qt::Checked : Qt::Unchecked;
}
} // namespace

Properties::Properties(QWidget* parent) : PaginaProprieta(QStringLiteral("Properties"), 5928, 3492, parent) {
    setObjectName(QStringLiteral("Properties"));
    // Created in tab order.
    lblMax = campo(new QLabel(QStringLiteral("Max:"), this), "lblMax", twips(90, 120, 2700, 240));
    txtMax = campo(new QLineEdit(this), "txtMax", twips(90, 370, 2700, 330));
    lblValue = campo(new QLabel(QStringLiteral("Value:"), this), "lblValue", twips(90, 770, 2700, 240));
    txtValue = campo(new QLineEdit(this), "txtValue", twips(90, 1020, 2700, 330));
    lblBarStyle = campo(new QLabel(QStringLiteral("BarStyle:"), this), "lblBarStyle", twips(2976, 768, 2736, 240));
    txtBarStyle = campo(new QLineEdit(this), "txtBarStyle", twips(2976, 1020, 2736, 330));
    chkEnabled = campo(new QCheckBox(QStringLiteral("Enabled"), this), "chkEnabled", twips(2988, 1440, 2700, 285));
    chkValueVisible =
        campo(new QCheckBox(QStringLiteral("ValueVisible"), this), "chkValueVisible", twips(108, 1440, 2700, 285));
    lblBorderStyle =
        campo(new QLabel(QStringLiteral("BorderStyle:"), this), "lblBorderStyle", twips(3000, 120, 2700, 240));
    txtBorderStyle = campo(new QLineEdit(this), "txtBorderStyle", twips(3000, 370, 2700, 330));

    lblMax->setBuddy(txtMax);
    lblValue->setBuddy(txtValue);
    lblBarStyle->setBuddy(txtBarStyle);
    lblBorderStyle->setBuddy(txtBorderStyle);
    // The explicit chain repeats the creation order, so the tab order stays Max, Value, BarStyle,
    // Enabled, ValueVisible, BorderStyle even if the creation lines are moved.
    setTabOrder(txtMax, txtValue);
    setTabOrder(txtValue, txtBarStyle);
    setTabOrder(txtBarStyle, chkEnabled);
    setTabOrder(chkEnabled, chkValueVisible);
    setTabOrder(chkValueVisible, txtBorderStyle);

    // All six edit signals end in setChanged(true) and none clears it, so the page stays changed
    // until something else sets the flag back to false.
    connect(txtBorderStyle, &QLineEdit::textChanged, this, &Properties::txtBorderStyle_Change);
    connect(txtBarStyle, &QLineEdit::textChanged, this, &Properties::txtBarStyle_Change);
    connect(txtValue, &QLineEdit::textChanged, this, &Properties::txtValue_Change);
    connect(txtMax, &QLineEdit::textChanged, this, &Properties::txtMax_Change);
    connect(chkValueVisible, &QCheckBox::stateChanged, this, &Properties::chkValueVisible_Click);
    connect(chkEnabled, &QCheckBox::stateChanged, this, &Properties::chkEnabled_Click);
}

void Properties::PropertyPage_SelectionChanged() {
    const QList<BrivoProgressBar*> selezione = SelectedControls();
    // With no live selection the fields keep whatever they already showed.
    if (selezione.isEmpty())
        return;
    // Only the first control fills the page; with several selected, the values of the others are
    // not shown.
    BrivoProgressBar* c = selezione.first();
    // Filling runs the fields' change handlers, so new values mark the page as changed.
    txtBorderStyle->setText(testo(c, "BorderStyle"));
    chkValueVisible->setCheckState(spunta(c, "ValueVisible"));
    chkEnabled->setCheckState(spunta(c, "Enabled"));
    txtBarStyle->setText(testo(c, "BarStyle"));
    txtValue->setText(testo(c, "Value"));
    txtMax->setText(testo(c, "Max"));
}

ErroreBrivo Properties::PropertyPage_ApplyChanges() {
    const QList<BrivoProgressBar*> selezione = SelectedControls();
    // No live control: nothing is written and no error is returned.
    if (selezione.isEmpty())
        return {};
    BrivoProgressBar* c = selezione.first();
    // Value goes before Max: raising both at once fails at Value while Max is still the old one.
    const QList<QPair<const char*, QVariant>> ordine = {
        {"BorderStyle", txtBorderStyle->text()},
        {"ValueVisible", stato(chkValueVisible)},
        {"Enabled", stato(chkEnabled)},
        {"BarStyle", txtBarStyle->text()},
        {"Value", txtValue->text()},
        {"Max", txtMax->text()},
    };
    // Text fields go as strings and check boxes as 0, 1 or 2; daMappa turns each reply into an
    // ErroreBrivo. Earlier writes stay: if Value fails, BorderStyle, ValueVisible, Enabled and
    // BarStyle are already set and Max is untouched.
    for (const auto& [nome, valore] : ordine) {
        const ErroreBrivo e = ErroreBrivo::daMappa(c->LetProperty(QLatin1String(nome), valore));
        if (e.presente())
            return e;
    }
    // The page's changed flag is not cleared here.
    return {};
}
