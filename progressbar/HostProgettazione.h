// A small design host: shows the control's property pages, in order, for a selection of controls.
#pragma once

#include "progressbar/ErroreBrivo.h"

#include <QDialog>
#include <QList>

class BrivoProgressBar;
class PaginaProprieta;
class QLabel;
class QPushButton;
class QTabWidget;

class HostProgettazione : public QDialog {
    Q_OBJECT
public:
    explicit HostProgettazione(const QList<BrivoProgressBar*>& selezione, QWidget* parent = nullptr);

    // Gives the pages a new selection; each fills itself from it.
    void setSelezione(const QList<BrivoProgressBar*>& selezione);
    QList<PaginaProprieta*> pagine() const { return m_pagine; }

    // Applies every changed page in order; the first error stops and is shown under the pages.
    bool applica();
    ErroreBrivo ultimoErrore() const { return m_errore; }

private:
    void aggiornaApplica();

    QTabWidget* schede;
    QLabel* lblErrore;
    QPushButton* btnOK;
    QPushButton* btnAnnulla;
    QPushButton* btnApplica;
    QList<PaginaProprieta*> m_pagine;
    ErroreBrivo m_errore;
};
