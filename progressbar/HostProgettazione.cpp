// A small design host for the control's property pages.
#include "progressbar/HostProgettazione.h"

#include "progressbar/BrivoProgressBar.h"
#include "progressbar/INFO.h"
#include "progressbar/Properties.h"
#include "progressbar/StandardColor.h"
#include "progressbar/StandardFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

HostProgettazione::HostProgettazione(const QList<BrivoProgressBar*>& selezione, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HostProgettazione"));
    setWindowTitle(QStringLiteral("Pagine delle proprietà"));
    schede = new QTabWidget(this);
    schede->setObjectName(QStringLiteral("schede"));
    // addTab gives the four pages a parent, and each page's changedCambiato signal reruns
    // aggiornaApplica so the Applica button follows their changed state.
    m_pagine = {new Properties, new StandardFont, new StandardColor, new INFO};
    for (PaginaProprieta* p : m_pagine) {
        schede->addTab(p, p->windowTitle());
        connect(p, &PaginaProprieta::changedCambiato, this, &HostProgettazione::aggiornaApplica);
    }

    lblErrore = new QLabel(this);
    lblErrore->setObjectName(QStringLiteral("lblErrore"));
    lblErrore->setWordWrap(true);
    // Only this label's palette is made red, so the error text stands out from the rest of the
    // dialog.
    QPalette rosso = lblErrore->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    lblErrore->setPalette(rosso);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnApplica = new QPushButton(QStringLiteral("&Applica"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnOK->setDefault(true);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(btnOK);
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addWidget(btnApplica);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(schede);
    tutto->addWidget(lblErrore);
    tutto->addLayout(pulsanti);

    connect(btnApplica, &QPushButton::clicked, this, &HostProgettazione::applica);
    // OK closes the dialog only when applica succeeds; after a failure the dialog stays open on
    // the page that failed.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (applica())
            accept();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    // setSelezione runs last, after btnApplica exists, because aggiornaApplica enables or disables
    // that button.
    setSelezione(selezione);
}

void HostProgettazione::setSelezione(const QList<BrivoProgressBar*>& selezione) {
    for (PaginaProprieta* p : m_pagine)
        p->setSelectedControls(selezione);
    aggiornaApplica();
}

bool HostProgettazione::applica() {
    // The previous error and its text are cleared first, so a successful apply leaves no old
    // message behind.
    m_errore = {};
    lblErrore->clear();
    for (PaginaProprieta* p : m_pagine) {
        // Pages are applied in tab order and unchanged ones are skipped; the pages before a
        // failing one keep what they applied and have their changed flag cleared.
        if (!p->Changed())
            continue;
        m_errore = p->PropertyPage_ApplyChanges();
        if (m_errore.presente()) {
            // The page stays changed, so the designer can mend the field and apply again.
            schede->setCurrentWidget(p);
            lblErrore->setText(QStringLiteral("Errore %1: %2").arg(m_errore.Number).arg(m_errore.Description));
            return false;
        }
        p->setChanged(false);
    }
    // The Applica button is refreshed from the pages' changed state now that they have been
    // applied.
    aggiornaApplica();
    return true;
}

void HostProgettazione::aggiornaApplica() {
    bool cambiata = false;
    for (PaginaProprieta* p : m_pagine)
        cambiata = cambiata || p->Changed();
    btnApplica->setEnabled(cambiata);
}
