// The in-play window.
#include "forecasts/finestre/frmPrev.h"

namespace {

// The captions and positions that set this window apart from the other scan windows, including the
// label shown when the scan finds nothing in play.
FinestraScansione::Disposizione disposizione() {
    FinestraScansione::Disposizione d;
    d.caption = QStringLiteral("Previsioni in Gioco");
    d.lblPrevCaption = QStringLiteral("Non ci sono previsioni in gioco");
    d.richTextBox1Nome = QStringLiteral("Previsioni in gioco");
    d.frame2Left = 1200;
    d.richTextBox1Left = 120;
    d.lblPrev = QPoint(360, 3600);
    d.prgbarWidth = 2415;
    d.btnCercaLeft = 120;
    return d;
}

} // namespace

frmPrev::frmPrev(MdiFrame* frame) : FinestraScansione(frame, QStringLiteral("frmPrev"), disposizione()) {}

// The scan the base window runs: the engine's in-play search over the given data, with the window
// passed as its form.
RisultatoScansione frmPrev::scansione(ScansioneGestione& motore, const DatiScansione& dati, FormScansione& finestra) {
    return motore.PrevInGioco(dati, finestra);
}
