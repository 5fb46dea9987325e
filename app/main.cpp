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
    // One run of the program to a program folder: a second one would write over the draws the first one saves.
    const std::unique_ptr<IstanzaUnica> istanza = prendiCartellaProgramma();
    if (!istanza)
        return 1;
    // A first start finds the two methods that the method lists offer.
    const Esito<void> metodi = CreaMetodiIniziali();

    frmPrincipale frame;
    frame.show();
    if (!metodi.ok())
        MsgBox(metodi.errore(), vb::vbExclamation, QStringLiteral("Attenzione"), &frame);
    return app.exec();
}
