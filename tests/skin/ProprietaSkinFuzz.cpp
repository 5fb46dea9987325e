// Fuzzing the skin controls' stored properties: any property bag, from damaged JSON text or with values of any type,
// read by every skin control, which then paints and stores what it took.
#include "platform/core/PropertyBag.h"
#include "skin/xp_canvas.h"
#include "skin/xpcheckbox.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"
#include "skin/xphelp.h"
#include "skin/xpradiobutton.h"
#include "skin/xptopbuttons.h"
#include "tests/support/Fuzz.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QStringList Chiavi = {"State",     "Enabled",   "Caption", "Font",        "Value",
                            "BackColor", "ForeColor", "Icon",    "Fixed_Single"};
// Texts a stored value may hold: font descriptions whole and broken, numbers, Booleans, captions with access keys.
const QStringList Testi = {
    "MS Sans Serif,8.25,-1,5,400,0,0,0,0,0",
    "Tahoma,1e400,-1,5,700,1,1,1,0,0",
    "Arial,-3",
    ",,,,,,,,,,,,,,,,",
    "Arial,12,-1,5,50,0,0,0,0,0,0,0,0,0,0,1,Bold",
    "&Salva",
    "&&",
    "&",
    "0",
    "1",
    "-1",
    "2147483648",
    "4294967295",
    "true",
    "False",
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==",
    ""};

// One of each skin control, on a host window as a form places it, reached through the same three calls.
struct Controllo {
    QWidget* widget;
    std::function<void(const PropertyBag&)> leggi;
    std::function<void(PropertyBag&)> scrivi;
};

template <typename T> Controllo controllo(T* c) {
    return {c, [c](const PropertyBag& b) { c->ReadProperties(b); }, [c](PropertyBag& b) { c->WriteProperties(b); }};
}

Controllo crea(int tipo, QWidget* host) {
    const QString nome = QStringLiteral("Controllo1");
    Controllo c;
    switch (tipo) {
    case 0:
        c = controllo(new xpcmdbutton(host));
        break;
    case 1:
        c = controllo(new xpgroupbox(host, nome));
        break;
    case 2:
        c = controllo(new xpradiobutton(host));
        break;
    case 3:
        c = controllo(new xpcheckbox(host));
        break;
    case 4:
        c = controllo(new xphelp(host));
        break;
    case 5:
        c = controllo(new xptopbuttons(host));
        break;
    default:
        c = controllo(new xp_canvas(host));
        break;
    }
    c.widget->setObjectName(nome);
    c.widget->setGeometry(10, 10, 120, 40);
    return c;
}
constexpr int Tipi = 7;

// A small PNG, for the skin's icon; the mutator damages it now and then.
QString png(Mutatore& m) {
    QImage img(int(m.tra(1, 48)), int(m.tra(1, 48)), QImage::Format_ARGB32);
    img.fill(QColor(int(m.sotto(256)), 10, 200, int(m.sotto(256))));
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return QString::fromLatin1((m.unoSu(3) ? m.muta(dati) : dati).toBase64());
}

PropertyBag saccoCasuale(Mutatore& m) {
    PropertyBag bag;
    for (const QString& k : Chiavi) {
        if (!m.unoSu(2))
            continue;
        QVariant v = m.variante(Testi);
        if (k == QLatin1String("Icon") && !m.unoSu(3))
            v = png(m);
        else if (k == QLatin1String("Font") && m.unoSu(2))
            v = m.muta(m.scegli(Testi), Testi, 200);
        bag.WriteProperty(m.unoSu(12) ? m.muta(k, Chiavi, 30) : k, v);
    }
    return bag;
}

} // namespace

TEST(ProprietaSkinFuzz, EverySkinControlTakesAnyBagPaintsAndStoresWhatItTook) {
    // The bags the controls write for themselves, as the seeds of the damaged JSON texts.
    std::vector<QByteArray> json;
    {
        QWidget host;
        Mutatore m(1);
        for (int tipo = 0; tipo < Tipi; ++tipo) {
            for (int volte = 0; volte < 3; ++volte) {
                Controllo c = crea(tipo, &host);
                c.leggi(saccoCasuale(m));
                PropertyBag bag;
                c.scrivi(bag);
                json.push_back(bag.toJson());
            }
        }
    }

    cicloFuzz(3, [&](Mutatore& m, quint64) {
        const PropertyBag sacco =
            m.unoSu(2) ? PropertyBag::fromJson(m.muta(m.scegli(json), json, 8192)) : saccoCasuale(m);
        const int tipo = int(m.sotto(Tipi));
        QWidget host;
        host.resize(300, 200);
        Controllo c = crea(tipo, &host);
        c.leggi(sacco);
        QImage superficie(host.size(), QImage::Format_ARGB32);
        c.widget->render(&superficie);

        // What it stores reads back into a new control that then stores the same. (In memory, as a host keeps it:
        // a JSON text would lose a byte-order mark at the start of a text, which Qt's parser drops.)
        PropertyBag scritto;
        c.scrivi(scritto);
        Controllo copia = crea(tipo, &host);
        copia.leggi(scritto);
        PropertyBag ancora;
        copia.scrivi(ancora);
        ASSERT_EQ(ancora.toJson().toStdString(), scritto.toJson().toStdString()) << "control " << tipo;
        ASSERT_TRUE(ancora == scritto) << "control " << tipo;
    });
}
