// The font page.
#include "progressbar/StandardFont.h"

#include "progressbar/BrivoProgressBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Caption and twips size go to PaginaProprieta as on the other pages.
StandardFont::StandardFont(QWidget* parent) : PaginaProprieta(QStringLiteral("Carattere"), 5928, 3492, parent) {
    setObjectName(QStringLiteral("StandardFont"));
    cmbProprieta = new QComboBox(this);
    cmbProprieta->setObjectName(QStringLiteral("cmbProprieta"));
    cmbProprieta->addItem(QStringLiteral("ValueFont"));
    cmbCarattere = new QComboBox(this);
    cmbCarattere->setObjectName(QStringLiteral("cmbCarattere"));
    // Editable, so a family or size not in the list can be typed; the size text is only checked
    // when the page is applied.
    cmbCarattere->setEditable(true);
    cmbCarattere->addItems(QFontDatabase::families());
    cmbDimensione = new QComboBox(this);
    cmbDimensione->setObjectName(QStringLiteral("cmbDimensione"));
    cmbDimensione->setEditable(true);
    for (const char* d : {"8", "8.25", "9", "9.75", "10", "11", "12", "14", "16", "18", "20", "24", "28", "36"})
        cmbDimensione->addItem(QLatin1String(d));

    auto* effetti = new QGroupBox(QStringLiteral("Effetti"), this);
    chkGrassetto = new QCheckBox(QStringLiteral("Grassetto"), effetti);
    chkGrassetto->setObjectName(QStringLiteral("chkGrassetto"));
    chkCorsivo = new QCheckBox(QStringLiteral("Corsivo"), effetti);
    chkCorsivo->setObjectName(QStringLiteral("chkCorsivo"));
    chkSottolineato = new QCheckBox(QStringLiteral("Sottolineato"), effetti);
    chkSottolineato->setObjectName(QStringLiteral("chkSottolineato"));
    chkBarrato = new QCheckBox(QStringLiteral("Barrato"), effetti);
    chkBarrato->setObjectName(QStringLiteral("chkBarrato"));
    auto* colonna = new QVBoxLayout(effetti);
    for (QCheckBox* c : {chkGrassetto, chkCorsivo, chkSottolineato, chkBarrato})
        colonna->addWidget(c);

    auto* esempio = new QGroupBox(QStringLiteral("Esempio"), this);
    lblEsempio = new QLabel(QStringLiteral("AaBbYyZz 100 %"), esempio);
    lblEsempio->setObjectName(QStringLiteral("lblEsempio"));
    lblEsempio->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(esempio))->addWidget(lblEsempio);

    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("&Proprietà:"), cmbProprieta);
    campi->addRow(QStringLiteral("&Carattere:"), cmbCarattere);
    campi->addRow(QStringLiteral("&Dimensione:"), cmbDimensione);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(effetti);
    sotto->addWidget(esempio, 1);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(campi);
    tutto->addLayout(sotto);

    // Any change of family, size or effect rebuilds the sample font and marks the page changed.
    connect(cmbCarattere, &QComboBox::currentTextChanged, this, &StandardFont::campoCambiato);
    connect(cmbDimensione, &QComboBox::currentTextChanged, this, &StandardFont::campoCambiato);
    for (QCheckBox* c : {chkGrassetto, chkCorsivo, chkSottolineato, chkBarrato})
        connect(c, &QCheckBox::toggled, this, &StandardFont::campoCambiato);
}

// Every field's signals are blocked while a font is loaded, so filling neither rebuilds the sample
// from half-set fields nor marks the page changed; the sample takes the font directly. A 9.75 pt
// font shows as "9.75".
void StandardFont::mostra(const QFont& carattere) {
    const QSignalBlocker b1(cmbCarattere), b2(cmbDimensione), b3(chkGrassetto), b4(chkCorsivo), b5(chkSottolineato),
        b6(chkBarrato);
    cmbCarattere->setCurrentText(carattere.family());
    cmbDimensione->setCurrentText(QString::number(carattere.pointSizeF()));
    chkGrassetto->setChecked(carattere.bold());
    chkCorsivo->setChecked(carattere.italic());
    chkSottolineato->setChecked(carattere.underline());
    chkBarrato->setChecked(carattere.strikeOut());
    lblEsempio->setFont(carattere);
}

void StandardFont::PropertyPage_SelectionChanged() {
    const QList<BrivoProgressBar*> selezione = SelectedControls();
    // Only the first control's value for the property now in the combo is shown; with no selection
    // the fields keep their content.
    if (!selezione.isEmpty())
        mostra(selezione.first()->GetProperty(cmbProprieta->currentText()).value<QFont>());
}

void StandardFont::campoCambiato() {
    // Starting from the sample's font keeps every attribute the page does not edit; a size that
    // does not parse or is not above zero keeps the previous size, so typing "abc" over 10 leaves
    // 10 pt.
    QFont f = lblEsempio->font();
    f.setFamily(cmbCarattere->currentText());
    const double dimensione = cmbDimensione->currentText().toDouble();
    if (dimensione > 0)
        f.setPointSizeF(dimensione);
    f.setBold(chkGrassetto->isChecked());
    f.setItalic(chkCorsivo->isChecked());
    f.setUnderline(chkSottolineato->isChecked());
    f.setStrikeOut(chkBarrato->isChecked());
    lblEsempio->setFont(f);
    setChanged(true);
}

ErroreBrivo StandardFont::PropertyPage_ApplyChanges() {
    // An unparsable or non-positive size refuses the whole apply before any control is touched,
    // even though the sample still holds the previous size: "0" or "12pt" gives valoreNonValido.
    bool ok = false;
    const double dimensione = cmbDimensione->currentText().toDouble(&ok);
    if (!ok || dimensione <= 0)
        return ErroreBrivo::valoreNonValido();
    // The sample label's font is what gets written; the first failing control stops the loop, and
    // the controls before it keep the new font.
    for (BrivoProgressBar* c : SelectedControls()) {
        const ErroreBrivo e =
            ErroreBrivo::daMappa(c->LetProperty(cmbProprieta->currentText(), QVariant::fromValue(lblEsempio->font())));
        if (e.presente())
            return e;
    }
    // The page's changed flag is left as it was.
    return {};
}
