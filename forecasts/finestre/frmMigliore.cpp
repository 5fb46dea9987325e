// The result viewer: its caption by the report it shows, and the report read again at every activation.
#include "forecasts/finestre/frmMigliore.h"

#include "app/archivio/Globals.h"
#include "forecasts/core/clsStatistica.h"
#include "forecasts/finestre/BarraAvanzamento.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/VisoreReport.h"

#include <QPushButton>

frmMigliore::frmMigliore(MdiFrame* frame, bool ModoMigliore)
    : ChildWindow(frame, QStringLiteral("frmMigliore")), m_vincite(ModoMigliore) {
    ControlliFinestra::impostaFont(this);
    // The button lies under the viewer: only its click is of use.
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(4320, 2400, 975, 375));
    // Hidden under the viewer, it is no stop for Tab: the focus would vanish into it.
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, &frmMigliore::Command1_Click);

    m_prgbar = BarraAvanzamento::crea(this, QRect(1200, 2520, 2895, 255));
    m_prgbar.setVisible(false);

    RichTextBox1 = new VisoreReport(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(Twips::rect(0, 0, 8655, 4575));
}

void frmMigliore::Form_Load() {
    RichTextBox1->setVisible(false);
    setCaption(m_vincite ? QStringLiteral("Vincite Conseguite") : QStringLiteral("Previsioni ancora in gioco"));
    RichTextBox1->setAccessibleName(Caption());
    convenzione(8745, 5040, 1200, 2500, false);
    // The report is all there is to read: the window opens on it, once its activation has shown it.
    RichTextBox1->setFocus();
}

void frmMigliore::Form_Activate() {
    Command1_Click();
}

QString frmMigliore::report() const {
    return Globals::FileProgramma(m_vincite ? clsStatistica::NomeVincite() : clsStatistica::NomePrevGioco());
}

void frmMigliore::Command1_Click() {
    RichTextBox1->setVisible(true);
    RichTextBox1->LoadFile(report()); // a missing report leaves the viewer empty
}
