// The application's setup, and the windows the frame's menus and buttons open, by name.
#include "Finestre.h"

#include "AggiornaViaInternet.h"
#include "Fonts.h"
#include "frmInfo.h"
#include "frmInsPrev.h"
#include "frmInserisci.h"
#include "frmMetodo.h"
#include "frmMigliore.h"
#include "frmModifica.h"
#include "frmPrev.h"
#include "frmPrincipale.h"
#include "frmStatistica.h"
#include "frmVinc.h"

#include <QApplication>

void preparaApplicazione() {
    QApplication::setApplicationName(QStringLiteral("Varnello"));
    installaSostituzioniFont();
    registraFinestre();
}

void registraFinestre() {
    frmPrincipale::registraFinestra(QStringLiteral("frmInfo"), [](frmPrincipale* f) { return new frmInfo(f); });
    frmPrincipale::registraAggiornamento([](frmPrincipale* f) { aggiornaViaInternet(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmInserisci"),
                                    [](frmPrincipale* f) { return new frmInserisci(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmModifica"), [](frmPrincipale* f) { return new frmModifica(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmMetodo"), [](frmPrincipale* f) { return new frmMetodo(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmInsPrev"), [](frmPrincipale* f) { return new frmInsPrev(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmPrev"), [](frmPrincipale* f) { return new frmPrev(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmVinc"), [](frmPrincipale* f) { return new frmVinc(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmStatistica"),
                                    [](frmPrincipale* f) { return new frmStatistica(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmMigliore"), [](frmPrincipale* f) { return new frmMigliore(f); });
}
