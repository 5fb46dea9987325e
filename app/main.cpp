// Varnello: starts the main frame.
#include "FileMetodi.h"
#include "Finestre.h"
#include "MessageBox.h"
#include "frmPrincipale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    preparaApplicazione();
    // A first start finds the two methods that the method lists offer.
    const RisultatoScrittura metodi = CreaMetodiIniziali();

    frmPrincipale frame;
    frame.show();
    if (!metodi.ok)
        MsgBox(QStringLiteral("Impossibile creare i metodi iniziali: %1").arg(metodi.errore), vb::vbExclamation,
               QStringLiteral("Attenzione"), &frame);
    return app.exec();
}
