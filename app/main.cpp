// Varnello: starts the main frame.
#include "AvvioProcesso.h"
#include "FileMetodi.h"
#include "Finestre.h"
#include "MessageBox.h"
#include "frmPrincipale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    preparaProcesso();
    QApplication app(argc, argv);
    preparaApplicazione();
    // A first start finds the two methods that the method lists offer.
    const RisultatoScrittura metodi = CreaMetodiIniziali();

    frmPrincipale frame;
    frame.show();
    if (!metodi.ok)
        MsgBox(metodi.errore, vb::vbExclamation, QStringLiteral("Attenzione"), &frame);
    return app.exec();
}
