// The windows the frame's menus and buttons open, by name.
#include "Finestre.h"

#include "frmInfo.h"
#include "frmPrincipale.h"

void registraFinestre() {
    frmPrincipale::registraFinestra(QStringLiteral("frmInfo"), [](frmPrincipale* f) { return new frmInfo(f); });
}
