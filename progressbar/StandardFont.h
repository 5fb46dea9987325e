// The font page: name, size and effects of the control's font properties.
#pragma once

#include "progressbar/PaginaProprieta.h"

#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;

class StandardFont : public PaginaProprieta {
    Q_OBJECT
public:
    explicit StandardFont(QWidget* parent = nullptr);

    void PropertyPage_SelectionChanged() override;
    // Gives the font to every selected control.
    ErroreBrivo PropertyPage_ApplyChanges() override;

private:
    void campoCambiato();
    void mostra(const QFont& carattere);

    QComboBox* cmbProprieta;
    QComboBox* cmbCarattere;
    QComboBox* cmbDimensione;
    QCheckBox* chkGrassetto;
    QCheckBox* chkCorsivo;
    QCheckBox* chkSottolineato;
    QCheckBox* chkBarrato;
    QLabel* lblEsempio;
};
