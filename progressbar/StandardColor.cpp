// The colour page.
#include "progressbar/StandardColor.h"

#include "platform/contratto/Colori.h"
#include "progressbar/BrivoProgressBar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// One palette entry: the text shown in the list and the value stored in the item's data, compared
// with property values and written on apply.
struct VoceColore {
    const char* nome;
    quint32 valore;
};

// Entries appear in the list in this order when the standard palette is chosen.
const VoceColore ColoriStandard[] = {
    {"Nero", 0x000000},        {"Blu scuro", 0x800000}, {"Verde scuro", 0x008000}, {"Verde acqua", 0x808000},
    {"Rosso scuro", 0x000080}, {"Viola", 0x800080},     {"Oliva", 0x008080},       {"Grigio chiaro", 0xC0C0C0},
    {"Grigio", 0x808080},      {"Blu", 0xFF0000},       {"Verde", 0x00FF00},       {"Azzurro", 0xFFFF00},
    {"Rosso", 0x0000FF},       {"Fucsia", 0xFF00FF},    {"Giallo", 0x00FFFF},      {"Bianco", 0xFFFFFF},
    {"Lilla", 0xFF8080},
};

// The system palette; its values go through vb::colore for the samples and are stored and written
// exactly like the standard ones.
const VoceColore ColoriSistema[] = {
    {"Faccia pulsante", 0x8000000F},    {"Ombra pulsante", 0x80000010},    {"Testo pulsante", 0x80000012},
    {"Luce pulsante", 0x80000014},      {"Finestra", 0x80000005},          {"Testo finestra", 0x80000008},
    {"Evidenziazione", 0x8000000D},     {"Testo evidenziato", 0x8000000E}, {"Testo disattivato", 0x80000011},
    {"Sfondo descrizioni", 0x80000018}, {"Testo descrizioni", 0x80000017},
};

// A sample of the given size filled with what vb::colore gives for the value; it serves both the
// 16 x 12 list icons and the current-colour label.
QPixmap campione(quint32 colore, QSize dimensione) {
    QPixmap p(dimensione);
    p.fill(vb::colore(colore));
    return p;
}
} // namespace

StandardColor::StandardColor(QWidget* parent) : PaginaProprieta(QStringLiteral("Colore"), 5928, 3492, parent) {
    setObjectName(QStringLiteral("StandardColor"));
    cmbProprieta = new QComboBox(this);
    cmbProprieta->setObjectName(QStringLiteral("cmbProprieta"));
    cmbProprieta->addItems({QStringLiteral("BackColor"), QStringLiteral("BarColor"), QStringLiteral("ValueColor")});
    cmbTavolozza = new QComboBox(this);
    cmbTavolozza->setObjectName(QStringLiteral("cmbTavolozza"));
    cmbTavolozza->addItems({QStringLiteral("Colori standard"), QStringLiteral("Colori di sistema")});
    lstColori = new QListWidget(this);
    lstColori->setObjectName(QStringLiteral("lstColori"));
    lblCampione = new QLabel(this);
    lblCampione->setObjectName(QStringLiteral("lblCampione"));
    lblCampione->setFixedSize(48, 24);
    lblCampione->setFrameShape(QFrame::Box);

    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("&Proprietà:"), cmbProprieta);
    campi->addRow(QStringLiteral("&Tavolozza:"), cmbTavolozza);
    campi->addRow(QStringLiteral("Colore attuale:"), lblCampione);
    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(campi);
    tutto->addWidget(lstColori, 1);

    // The list is filled before the connections exist, so the first fill triggers nothing; a
    // palette switch refills and then reselects the current property's colour in the new list.
    riempiTavolozza();
    connect(cmbTavolozza, &QComboBox::currentIndexChanged, this, [this] {
        riempiTavolozza();
        mostraProprieta();
    });
    connect(cmbProprieta, &QComboBox::currentIndexChanged, this, &StandardColor::mostraProprieta);
    connect(lstColori, &QListWidget::itemClicked, this, &StandardColor::coloreScelto);
}

void StandardColor::riempiTavolozza() {
    // No list signals go out while the items are cleared and rebuilt.
    const QSignalBlocker blocco(lstColori);
    lstColori->clear();
    auto aggiungi = [this](const VoceColore& v) {
        auto* item = new QListWidgetItem(QIcon(campione(v.valore, {16, 12})), QString::fromUtf8(v.nome), lstColori);
        item->setData(Qt::UserRole, v.valore);
    };
    // Index 0 is the standard palette; any other index shows the system one.
    if (cmbTavolozza->currentIndex() == 0)
        for (const VoceColore& v : ColoriStandard)
            aggiungi(v);
    else
        for (const VoceColore& v : ColoriSistema)
            aggiungi(v);
}

// Shows the stored value of the property in the combo; before any selection has been read there is
// no key, and label and list stay as they were.
void StandardColor::mostraProprieta() {
    const QString nome = cmbProprieta->currentText();
    if (!m_valori.contains(nome))
        return;
    const quint32 valore = m_valori.value(nome);
    lblCampione->setPixmap(campione(valore, lblCampione->size()));
    const QSignalBlocker blocco(lstColori);
    // The highlight is cleared first, so a colour absent from the current palette leaves no row
    // selected; if a value appeared twice, the last matching row would win.
    lstColori->setCurrentItem(nullptr);
    for (int i = 0; i < lstColori->count(); ++i)
        if (lstColori->item(i)->data(Qt::UserRole).toUInt() == valore)
            lstColori->setCurrentRow(i);
}

// Both maps are emptied first, so a new selection discards choices not yet applied; then every
// property named in the combo is read from the first control as an unsigned number.
void StandardColor::PropertyPage_SelectionChanged() {
    m_valori.clear();
    m_scelti.clear();
    const QList<BrivoProgressBar*> selezione = SelectedControls();
    if (selezione.isEmpty())
        return;
    for (int i = 0; i < cmbProprieta->count(); ++i) {
        const QString nome = cmbProprieta->itemText(i);
        m_valori.insert(nome, selezione.first()->GetProperty(nome).toUInt());
    }
    mostraProprieta();
}

void StandardColor::coloreScelto() {
    const QListWidgetItem* item = lstColori->currentItem();
    // Ignored with no current item or before a selection has been read, so a click never adds a
    // key for a page that was never filled.
    if (!item || m_valori.isEmpty())
        return;
    const QString nome = cmbProprieta->currentText();
    // Only the property now shown gets the new value, and it is recorded as picked so apply writes
    // just the properties the user actually chose.
    m_valori.insert(nome, item->data(Qt::UserRole).toUInt());
    m_scelti.insert(nome);
    mostraProprieta();
    setChanged(true);
}

ErroreBrivo StandardColor::PropertyPage_ApplyChanges() {
    // Properties go in combo order, unpicked ones skipped, each to every selected control; the
    // first error returns with m_scelti intact, so the next apply rewrites every picked property,
    // including those already written.
    for (int i = 0; i < cmbProprieta->count(); ++i) {
        const QString nome = cmbProprieta->itemText(i);
        if (!m_scelti.contains(nome))
            continue;
        for (BrivoProgressBar* c : SelectedControls()) {
            const ErroreBrivo e = ErroreBrivo::daMappa(c->LetProperty(nome, m_valori.value(nome)));
            if (e.presente())
                return e;
        }
    }
    // The picks are forgotten only after every write has succeeded.
    m_scelti.clear();
    return {};
}
