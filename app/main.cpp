// Varnello: starts the main frame.
#include "Finestre.h"
#include "Fonts.h"
#include "frmPrincipale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnello"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane Previsioni"));
    installaSostituzioniFont();
    registraFinestre();

    frmPrincipale frame;
    frame.show();
    return app.exec();
}
