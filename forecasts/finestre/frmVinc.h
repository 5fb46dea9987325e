// The winners window "Vincenti alle ultime Estrazioni": the open forecasts whose first hit fell in the last N draws,
// N chosen with a spinner.
#pragma once

#include "forecasts/finestre/FinestraScansione.h"

class QGroupBox;
class QLineEdit;
class UpDown;

class frmVinc : public FinestraScansione {
    Q_OBJECT
public:
    explicit frmVinc(MdiFrame* frame);

    void UpDown1_Change();

protected:
    RisultatoScansione scansione(ScansioneGestione& motore, const DatiScansione& dati,
                                 FormScansione& finestra) override;
    QString NomeReport() const override { return ScansioneGestione::ReportVincenti(); }
    // The method choice and N, the number txtColpi shows.
    DatiScansione scelta() const override;

private:
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtColpi = nullptr;
    UpDown* UpDown1 = nullptr;
};
