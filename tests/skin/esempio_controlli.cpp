// The option buttons, check boxes, help button and title-bar buttons side by side, to look at and try by hand with
// the mouse or the keyboard (Tab, Space, Alt with an underlined letter). Not a test; run
// build/tests/esempio_controlli.
#include "platform/finestre/Fonts.h"
#include "skin/xpcheckbox.h"
#include "skin/xphelp.h"
#include "skin/xpradiobutton.h"
#include "skin/xptopbuttons.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installaSostituzioniFont();

    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Controlli"));
    auto* stato = new QLabel(&finestra);
    stato->setGeometry(20, 250, 400, 20);
    const auto annota = [stato](ControlloSkin* c) {
        QObject::connect(c, &ControlloSkin::Click, stato,
                         [stato, c] { stato->setText(QStringLiteral("Click: ") + c->objectName()); });
    };

    // Option buttons in two frames: one choice across both.
    const char* const opzioni[] = {"&Prima", "&Seconda", "&Terza"};
    for (int i = 0; i < 3; ++i) {
        auto* cornice = new QGroupBox(QStringLiteral("Cornice %1").arg(i < 2 ? 1 : 2), &finestra);
        cornice->setGeometry(20 + 140 * (i / 2), 10 + 50 * (i % 2), 130, 45);
        auto* o = new xpradiobutton(cornice);
        o->setObjectName(QStringLiteral("opt%1").arg(i));
        o->InitProperties();
        o->setCaption(QString::fromUtf8(opzioni[i]));
        o->setGeometry(8, 20, 110, 17);
        o->setValue(i == 0);
        annota(o);
    }
    auto* spenta = new xpradiobutton(&finestra);
    spenta->setObjectName(QStringLiteral("optSpenta"));
    spenta->InitProperties();
    spenta->setCaption(QStringLiteral("Disabilitata"));
    spenta->setValue(true);
    spenta->setEnabled(false);
    spenta->setGeometry(300, 30, 120, 17);

    // Check boxes: unchecked, checked, grayed and a disabled one.
    const struct {
        const char* caption;
        qint32 valore;
        bool abilitata;
    } caselle[] = {{"&Vuota", 0, true}, {"Spu&ntata", 1, true}, {"&Grigia", 2, true}, {"Disabilitata", 1, false}};
    for (int i = 0; i < 4; ++i) {
        auto* c = new xpcheckbox(&finestra);
        c->setObjectName(QStringLiteral("chk%1").arg(i));
        c->InitProperties();
        c->setCaption(QString::fromUtf8(caselle[i].caption));
        c->setValue(caselle[i].valore);
        c->setEnabled(caselle[i].abilitata);
        c->setGeometry(20 + 110 * i, 120, 105, 17);
        annota(c);
    }

    // The help button and the four title-bar buttons, then the same disabled.
    auto* aiuto = new xphelp(&finestra);
    aiuto->setObjectName(QStringLiteral("aiuto"));
    aiuto->move(20, 170);
    annota(aiuto);
    for (int i = 0; i < 8; ++i) {
        auto* t = new xptopbuttons(&finestra);
        t->setObjectName(QStringLiteral("titolo%1").arg(i));
        t->InitProperties();
        t->setValue(i % 4);
        t->setEnabled(i < 4);
        t->move(60 + 26 * i + (i < 4 ? 0 : 20), 170);
        annota(t);
    }

    finestra.setGeometry(100, 100, 470, 290);
    finestra.show();
    return app.exec();
}
