// The method choice of the check, scan and statistics windows.
#include "forecasts/finestre/SelezioneMetodo.h"

#include "forecasts/core/FileMetodi.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ComboModificabile.h"
#include "platform/finestre/ControlliFinestra.h"

#include <QLineEdit>
#include <QRadioButton>

using ControlliFinestra::carattere;

SelezioneMetodo::SelezioneMetodo(QWidget* finestra, const QRect& posto, Caratteri caratteri)
    : QGroupBox(QStringLiteral("Seleziona Metodo"), finestra) {
    setObjectName(QStringLiteral("Frame2"));
    setGeometry(posto);
    const QString opzioni[2] = {QStringLiteral("Tutti"), QStringLiteral("Scegli")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton* o = new QRadioButton(opzioni[i], this);
        o->setObjectName(QStringLiteral("optSelMetodo_%1").arg(i));
        o->setProperty("Index", i);
        // Each option sits 480 twips below the one before: "Tutti" at top 360, "Scegli" at 840, on
        // the same line as the method box.
        o->setGeometry(Twips::rect(120, 360 + 480 * i, 1095, 375));
        // Every click counts, also on the option already chosen; the keyboard's Space and arrows click too.
        connect(o, &QRadioButton::clicked, this, [this, i] { emit optSelMetodo_Click(i); });
        m_optSelMetodo[i] = o;
    }
    m_optSelMetodo[0]->setChecked(true); // the design state, which runs nothing

    // The box starts disabled, so it is usable only after scegli(1) enables it.
    m_cmbMetodo = casellaMetodo(this, Twips::rect(1200, 840, 3015, 360));
    m_cmbMetodo->setEnabled(false);
    // m_indice follows each pick, including a pick of the entry already shown, which scegli later
    // compares against.
    connect(m_cmbMetodo, &QComboBox::activated, this, [this](int i) {
        m_indice = i;
        emit cmbMetodo_Click();
    });
    // Typing over the entry sets m_indice to -1, so the next scegli(1) reports a move even when
    // the text looks the same.
    connect(m_cmbMetodo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_indice = -1; });

    if (caratteri == Caratteri::Propri) {
        setFont(carattere(9.75, true));
        for (QRadioButton* o : m_optSelMetodo)
            o->setFont(carattere(8.25, true));
        m_cmbMetodo->setFont(carattere(9.75));
    }
}

ComboModificabile* SelezioneMetodo::casellaMetodo(QWidget* contenitore, const QRect& posto) {
    auto* c = new ComboModificabile(contenitore, QStringLiteral("cmbMetodo"), posto);
    c->nomina(QStringLiteral("Metodo"));
    c->addItems({QStringLiteral("Metodo 1"), QStringLiteral("Metodo 2")});
    c->setCurrentIndex(-1); // nothing chosen until the user picks or types
    return c;
}

bool SelezioneMetodo::tutti() const {
    return m_optSelMetodo[0]->isChecked();
}

QString SelezioneMetodo::metodo() const {
    return m_cmbMetodo->currentText();
}

// With "Tutti" no name is checked, so an empty or invalid box never blocks a run.
Esito<void> SelezioneMetodo::controlla(bool tutti, const QString& metodo) {
    if (tutti)
        return {};
    return ControllaNomeMetodo(metodo);
}

// Any index other than 1 counts as "Tutti": it disables the box and never reports a move.
bool SelezioneMetodo::scegli(int Index) {
    if (Index != 1) {
        m_cmbMetodo->setEnabled(false);
        return false;
    }
    m_cmbMetodo->setEnabled(true);
    // sposta is taken before m_indice is reset. For example, m_indice -1 (typed text or nothing
    // chosen) gives true, while 0 (already on the first entry) gives false.
    const bool sposta = m_indice != 0;
    m_indice = 0;
    m_cmbMetodo->setCurrentIndex(0);
    // The first name in the box, whatever was typed over it.
    m_cmbMetodo->setEditText(m_cmbMetodo->itemText(0));
    return sposta;
}
