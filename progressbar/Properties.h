// The control's own property page: Max, Value, BarStyle, BorderStyle, Enabled and ValueVisible.
#pragma once

#include "progressbar/PaginaProprieta.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class Properties : public PaginaProprieta {
    Q_OBJECT
public:
    explicit Properties(QWidget* parent = nullptr);

    // Fills the fields from the first selected control.
    void PropertyPage_SelectionChanged() override;
    // Writes the fields to the first selected control in a fixed order; the first error stops it.
    ErroreBrivo PropertyPage_ApplyChanges() override;

private:
    void txtBorderStyle_Change() { setChanged(true); }
    void txtBarStyle_Change() { setChanged(true); }
    void txtValue_Change() { setChanged(true); }
    void txtMax_Change() { setChanged(true); }
    void chkValueVisible_Click() { setChanged(true); }
    void chkEnabled_Click() { setChanged(true); }

    QLabel* lblMax;
    QLineEdit* txtMax;
    QLabel* lblValue;
    QLineEdit* txtValue;
    QLabel* lblBarStyle;
    QLineEdit* txtBarStyle;
    QCheckBox* chkEnabled;
    QCheckBox* chkValueVisible;
    QLabel* lblBorderStyle;
    QLineEdit* txtBorderStyle;
};
