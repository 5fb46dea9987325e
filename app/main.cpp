// Varnello: starts the main frame.
#include "app/Finestre.h"
#include "app/frmPrincipale.h"
#include "forecasts/core/FileMetodi.h"
#include "platform/core/AvvioProcesso.h"
#include "platform/finestre/MessageBox.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    preparaProcesso();
    QApplication app(argc, argv);
    preparaApplicazione();
    // A first start finds the two methods that the method lists offer.
    const Esito<void> metodi = CreaMetodiIniziali();

    frmPrincipale frame;
    frame.show();
    if (!metodi.ok())
        MsgBox(metodi.errore(), vb::vbExclamation, QStringLiteral("Attenzione"), &frame);
    return app.exec();
}
