// The colour page: picks a standard or a system colour for each colour property of the control.
#pragma once

#include "progressbar/PaginaProprieta.h"

#include <QMap>
#include <QSet>

class QComboBox;
class QLabel;
class QListWidget;

class StandardColor : public PaginaProprieta {
    Q_OBJECT
public:
    explicit StandardColor(QWidget* parent = nullptr);

    void PropertyPage_SelectionChanged() override;
    // Gives every colour chosen on the page to every selected control, property by property.
    ErroreBrivo PropertyPage_ApplyChanges() override;

private:
    void riempiTavolozza();
    void mostraProprieta();
    void coloreScelto();

    QComboBox* cmbProprieta;
    QComboBox* cmbTavolozza;
    QListWidget* lstColori;
    QLabel* lblCampione;

    QMap<QString, quint32> m_valori;
    QSet<QString> m_scelti;
};
