// Fuzzing the progress bar: any value set by name or dispatch id, any stored values, any text in its property page.
#include "platform/core/PropertyBag.h"
#include "progressbar/BrivoProgressBar.h"
#include "progressbar/Properties.h"
#include "tests/support/Fuzz.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QStringList Nomi = {"BorderStyle", "ValueVisible", "MouseIcon", "MousePointer", "ValueFont", "Enabled",
                          "BarStyle",    "ValueColor",   "BarColor",  "Value",        "Max",       "BackColor"};
// Texts that numbers, Booleans and colours are read from, with the odd ones a bag or a caller may hold.
const QStringList Testi = {"0",     "1",          "100",        " 12 ",       "-1",
                           "1e400", "-1e400",     "1,5",        "2.5",        "True",
                           "false", "&H8000000F", "0x10",       "NaN",        "inf",
                           "32768", "-32769",     "2147483648", "4294967296", "99999999999999999999999999",
                           "",      " ",          "abc",        "7 %"};

// A stored value for a key, or another type altogether.
QVariant valorePer(Mutatore& m, const QString& nome) {
    if (nome == QLatin1String("ValueFont") && !m.unoSu(4))
        return QVariantMap{
            {QStringLiteral("Name"), m.unoSu(2) ? QStringLiteral("MS Sans Serif") : m.muta(QString(), Testi, 40)},
            {QStringLiteral("Size"), m.unoSu(2) ? m.reale() : double(m.tra(1, 72))},
            {QStringLiteral("Bold"), m.variante(Testi)},
            {QStringLiteral("Italic"), m.variante(Testi)}};
    if (nome == QLatin1String("MouseIcon") && !m.unoSu(4)) {
        // A tiny picture in base64, often damaged.
        QImage img(int(m.tra(1, 40)), int(m.tra(1, 40)), QImage::Format_ARGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        return QString::fromLatin1((m.unoSu(2) ? m.muta(png) : png).toBase64());
    }
    return m.variante(Testi);
}

// The stored values a host keeps from WriteProperties: only those that differ from their defaults.
QVariantMap salvate(BrivoProgressBar& barra) {
    QVariantMap out;
    for (const QVariant& v : barra.WriteProperties()) {
        const QVariantMap voce = v.toMap();
        if (voce.value("value") != voce.value("default"))
            out.insert(voce.value("name").toString(), voce.value("value"));
    }
    return out;
}

} // namespace

TEST(BrivoProgressBarFuzz, AnyPropertyValueOrStoredValueLeavesAWorkingBar) {
    // The bag the forecast windows give their bar, and one that sets every key.
    std::vector<QByteArray> json = {
        R"([{"name": "BarColor", "value": 255}, {"name": "ValueColor", "value": 8388608},
            {"name": "ValueFont", "value": {"Name": "MS Sans Serif", "Size": 8.25, "Bold": false, "Italic": false,
                                            "Underline": false, "Strikethrough": false}},
            {"name": "BorderStyle", "value": 0}])"};
    {
        BrivoProgressBar tutte;
        tutte.ReadProperties({{"Max", "250"},
                              {"Value", "17"},
                              {"BarStyle", 3},
                              {"Enabled", false},
                              {"MousePointer", 2},
                              {"ValueVisible", false},
                              {"BackColor", 0x80000005u}});
        PropertyBag bag;
        for (const QVariant& v : tutte.WriteProperties()) {
            const QVariantMap voce = v.toMap();
            bag.WriteProperty(voce.value("name").toString(), voce.value("value"), voce.value("default"));
        }
        json.push_back(bag.toJson());
    }

    cicloFuzz(3, [&](Mutatore& m, quint64) {
        BrivoProgressBar barra;
        Properties pagina;
        pagina.setSelectedControls({&barra});
        QImage superficie(260, 90, QImage::Format_ARGB32);

        for (int passo = int(m.tra(1, 12)); passo > 0; --passo) {
            QString nome = m.unoSu(10) ? m.muta(m.scegli(Nomi), Testi, 40) : m.scegli(Nomi);
            if (m.unoSu(4))
                nome = m.unoSu(2) ? nome.toUpper() : nome.toLower();
            switch (m.sotto(7)) {
            case 0:
            case 1: {
                const QVariantMap errore = barra.LetProperty(nome, valorePer(m, nome));
                ASSERT_TRUE(errore.isEmpty() || errore.value("Number").toInt() != 0);
                break;
            }
            case 2:
                barra.LetDispId(qint32(m.unoSu(2) ? 0x68030000 + m.tra(-1, 12) : m.intero()), valorePer(m, nome));
                barra.GetDispId(qint32(0x68030000 + m.tra(-1, 12)));
                break;
            case 3: {
                // Stored values as the host passes them: from a bag of JSON text (its own, damaged), or of any type.
                QVariantMap valori;
                if (m.unoSu(2)) {
                    const PropertyBag bag = PropertyBag::fromJson(m.muta(m.scegli(json), json, 4096));
                    for (const QString& chiave : bag.keys())
                        valori.insert(chiave, bag.ReadProperty(chiave));
                } else {
                    for (const QString& chiave : Nomi)
                        if (m.unoSu(3))
                            valori.insert(chiave, valorePer(m, chiave));
                }
                barra.ReadProperties(valori);
                break;
            }
            case 4: {
                // What a user types into the page's fields, applied to the bar.
                for (const char* campo : {"txtMax", "txtValue", "txtBarStyle", "txtBorderStyle"})
                    if (m.unoSu(2))
                        pagina.findChild<QLineEdit*>(campo)->setText(m.muta(m.scegli(Testi), Testi, 60));
                pagina.PropertyPage_ApplyChanges();
                pagina.PropertyPage_SelectionChanged();
                break;
            }
            case 5:
                barra.setDimensioniTwips(int(m.tra(-200, 60000)), int(m.tra(-200, 20000)));
                break;
            default:
                barra.render(&superficie);
                break;
            }
            ASSERT_TRUE(barra.testoPercentuale().endsWith(QStringLiteral(" %")))
                << barra.testoPercentuale().toStdString();
            for (const QString& n : Nomi)
                barra.GetProperty(n);
        }

        // What the bar stores reads back into a new bar without error, and that bar stores the same.
        const QVariantMap prima = salvate(barra);
        BrivoProgressBar copia;
        const QVariantMap errore = copia.ReadProperties(prima);
        ASSERT_TRUE(errore.isEmpty()) << errore.value("Description").toString().toStdString();
        ASSERT_EQ(salvate(copia), prima);
    });
}
