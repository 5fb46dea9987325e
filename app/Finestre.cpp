// The application's setup, and the windows the frame's menus and buttons open, by name.
#include "app/Finestre.h"

#include "app/AggiornaViaInternet.h"
#include "app/archivio/Globals.h"
#include "app/finestre/frmInserisci.h"
#include "app/finestre/frmModifica.h"
#include "app/finestre/frmSomdif.h"
#include "app/frmInfo.h"
#include "app/frmPrincipale.h"
#include "forecasts/finestre/frmInsPrev.h"
#include "forecasts/finestre/frmMetodo.h"
#include "forecasts/finestre/frmPrev.h"
#include "forecasts/finestre/frmStatistica.h"
#include "forecasts/finestre/frmVinc.h"
#include "platform/finestre/Fonts.h"
#include "platform/finestre/MessageBox.h"

#include <QApplication>

void preparaApplicazione() {
    QApplication::setApplicationName(QStringLiteral("Varnello"));
    setTitoloProgramma(QStringLiteral("Quorvane Previsioni"));
    installaSostituzioniFont();
    registraFinestre();
}

std::unique_ptr<IstanzaUnica> prendiCartellaProgramma() {
    auto istanza = std::make_unique<IstanzaUnica>(Globals::CartellaProgramma());
    if (!istanza->giaInUso())
        return istanza;
    MsgBox(QStringLiteral("Quorvane Previsioni è già aperto.\nUsa la finestra del programma già aperta."),
           vb::vbExclamation, QStringLiteral("Attenzione"));
    return nullptr;
}

void registraFinestre() {
    frmPrincipale::registraFinestra(QStringLiteral("frmInfo"), [](frmPrincipale* f) { return new frmInfo(f); });
    frmPrincipale::registraAggiornamento([](frmPrincipale* f) { aggiornaViaInternet(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmInserisci"),
                                    [](frmPrincipale* f) { return new frmInserisci(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmModifica"), [](frmPrincipale* f) { return new frmModifica(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmSomdif"), [](frmPrincipale* f) { return new frmSomdif(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmMetodo"), [](frmPrincipale* f) { return new frmMetodo(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmInsPrev"), [](frmPrincipale* f) { return new frmInsPrev(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmPrev"), [](frmPrincipale* f) { return new frmPrev(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmVinc"), [](frmPrincipale* f) { return new frmVinc(f); });
    frmPrincipale::registraFinestra(QStringLiteral("frmStatistica"),
                                    [](frmPrincipale* f) { return new frmStatistica(f); });
}
