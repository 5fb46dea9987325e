// The windows the frame's menus and buttons open, by name.
#include "Finestre.h"

#include "AggiornaViaInternet.h"
#include "frmInfo.h"
#include "frmPrincipale.h"

void registraFinestre() {
    frmPrincipale::registraFinestra(QStringLiteral("frmInfo"), [](frmPrincipale* f) { return new frmInfo(f); });
    frmPrincipale::registraAggiornamento([](frmPrincipale* f) { aggiornaViaInternet(f); });
}
