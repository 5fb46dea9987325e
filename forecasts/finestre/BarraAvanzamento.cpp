// The windows' progress bar, created through the control host.
#include "forecasts/finestre/BarraAvanzamento.h"

#include "platform/finestre/ControlHost.h"
#include "progressbar/IdentitaBrivo.h"

#include <QString>

// The resources of a static library are registered by hand, and from outside any namespace (the macro declares a
// function of the global one).
static void registraRisorse() {
    Q_INIT_RESOURCE(BarraAvanzamento);
}

namespace BarraAvanzamento {

PropertyBag sacco() {
    registraRisorse();
    return ControlHost::leggiSacco(QStringLiteral(":/barra/prgbar.json"));
}

HostedControl crea(QWidget* finestra, const QRect& twips) {
    return ControlHost::crea(Brivo::ClsidBrivoProgressBar, finestra, twips, sacco(), QStringLiteral("prgbar"),
                             QStringLiteral("La barra di avanzamento (BrivoProgressBar) non è disponibile: %1.\n"
                                            "Le elaborazioni funzionano ugualmente, senza barra."));
}

} // namespace BarraAvanzamento
