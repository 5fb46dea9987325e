// A window wearing the skin, to look at and try by hand: drag it by the title, double-click the title, resize it
// by the borders and corners. Not a test; run build/tests/esempio_xp_canvas (add "fisso" for a fixed-size window).
#include "platform/finestre/Fonts.h"
#include "skin/xpcmdbutton.h"
#include "tests/skin/OspiteCanvas.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installaSostituzioniFont();

    OspiteCanvas finestra(true);
    finestra.canvas->setCaption(QStringLiteral("Quorvane Previsioni"));
    finestra.canvas->setFixed_Single(app.arguments().contains(QStringLiteral("fisso")));
    auto* testo = new QLabel(QStringLiteral("Trascina il titolo, fai doppio clic sul titolo,\n"
                                            "ridimensiona dai bordi e dagli angoli."),
                             &finestra);
    testo->move(20, 50);
    auto* esci = xpcmdbutton::crea(&finestra, QStringLiteral("btnEsci"), QStringLiteral("&Esci"),
                                   QStringLiteral("Chiudi la finestra"), QRect(20, 110, 89, 25));
    QObject::connect(esci, &xpcmdbutton::Click, &finestra, &QWidget::close);
    finestra.setGeometry(100, 100, 420, 260);
    finestra.show();
    return app.exec();
}
