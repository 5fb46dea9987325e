// The in-play window "Previsioni in Gioco": the forecasts still open at the end of the archive without a hit.
#pragma once

#include "forecasts/finestre/FinestraScansione.h"

class frmPrev : public FinestraScansione {
    Q_OBJECT
public:
    explicit frmPrev(MdiFrame* frame);

protected:
    RisultatoScansione scansione(ScansioneGestione& motore, const DatiScansione& dati,
                                 FormScansione& finestra) override;
    QString NomeReport() const override { return ScansioneGestione::ReportInGioco(); }
};
