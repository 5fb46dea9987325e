// The winners window.
#include "forecasts/finestre/frmVinc.h"

#include "forecasts/finestre/SelezioneMetodo.h"
#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/UpDown.h"
#include "platform/finestre/VisoreReport.h"

#include <QLineEdit>

namespace {

// The captions and positions, apparently in twips, that the FinestraScansione base receives; it is
// built before the constructor body below, which adds Frame1 and the spinner.
FinestraScansione::Disposizione disposizione() {
    FinestraScansione::Disposizione d;
    d.caption = QStringLiteral("Vincenti alle ultime Estrazioni");
    d.lblPrevCaption = QStringLiteral("Non ci sono previsioni vincenti");
    d.richTextBox1Nome = QStringLiteral("Previsioni vincenti");
    d.frame2Left = 240;
    d.richTextBox1Left = 240;
    d.lblPrev = QPoint(480, 3480);
    d.prgbarWidth = 2535;
    d.btnCercaLeft = 360;
    return d;
}

} // namespace

frmVinc::frmVinc(MdiFrame* frame) : FinestraScansione(frame, QStringLiteral("frmVinc"), disposizione()) {
    Frame1 =
        ControlliFinestra::cornice(this, QStringLiteral("Frame1"), QStringLiteral("Ultime Estrazioni da Considerare"),
                                   Twips::rect(4680, 240, 2895, 1455));

    txtColpi = ControlliFinestra::casella(Frame1, QStringLiteral("txtColpi"), Twips::rect(720, 720, 360, 405));
    txtColpi->setText(QStringLiteral("1"));
    txtColpi->setFont(ControlliFinestra::carattere(9.75, true));
    txtColpi->setAlignment(Qt::AlignCenter);
    txtColpi->setReadOnly(true); // only the spinner changes N

    UpDown1 = new UpDown(Frame1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(Twips::rect(1080, 720, 255, 405));
    // N runs from 1 to 5 draws, moving by one, and starts at 1 like the text of txtColpi.
    UpDown1->setRange(1, 5);
    UpDown1->setIncrement(1);
    UpDown1->setValue(1);
    UpDown1->setBuddyControl(txtColpi);
    // Each change of N reruns the search at once, as the search button would.
    connect(UpDown1, &UpDown::Change, this, &frmVinc::UpDown1_Change);

    // N beside the method choice, before the report and the buttons.
    ControlliFinestra::ordineTab({Frame2->cmbMetodo(), txtColpi, UpDown1, RichTextBox1});
}

void frmVinc::UpDown1_Change() {
    btnCerca_Click();
}

// The base's choice with ultime set from txtColpi; the field is read-only and the spinner fills
// it, so the text is always one of 1 to 5, for example "3" gives 3.
DatiScansione frmVinc::scelta() const {
    DatiScansione dati = FinestraScansione::scelta();
    dati.ultime = txtColpi->text().toShort();
    return dati;
}

// The winners' scan is handed to the engine's PrevVincenti, with this window for its progress.
RisultatoScansione frmVinc::scansione(ScansioneGestione& motore, const DatiScansione& dati, FormScansione& finestra) {
    return motore.PrevVincenti(dati, finestra);
}
