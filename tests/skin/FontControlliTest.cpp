// The font of the push button, the option button, the check box and the group box is the control's own: setting it
// marks "Font" changed, also when a newly placed control takes the host's; a later change of the host's font is no
// setting. A font given through QWidget's own setter is a setting like any other.
#include "platform/core/PropertyBag.h"
#include "skin/xpcheckbox.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"
#include "skin/xpradiobutton.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* classe;
    std::function<QWidget*(QWidget*)> crea;
    std::function<void(QWidget*)> InitProperties;
    std::function<QFont(QWidget*)> Font;
    std::function<void(QWidget*, const QFont&)> setFont;
    std::function<void(QWidget*, PropertyBag&)> WriteProperties;
    // Notes the name of every property the control marks changed.
    std::function<void(QWidget*, QStringList&)> segui;
};

template <typename T> Caso caso(const char* classe) {
    return {classe,
            [](QWidget* host) {
                auto* c = new T(host);
                c->setObjectName(QStringLiteral("ctl"));
                return c;
            },
            [](QWidget* c) { static_cast<T*>(c)->InitProperties(); },
            [](QWidget* c) { return static_cast<T*>(c)->Font(); },
            [](QWidget* c, const QFont& f) { static_cast<T*>(c)->setFont(f); },
            [](QWidget* c, PropertyBag& bag) { static_cast<T*>(c)->WriteProperties(bag); },
            [](QWidget* c, QStringList& cambiate) {
                QObject::connect(static_cast<T*>(c), &T::PropertyChanged,
                                 [&cambiate](const QString& n) { cambiate << n; });
            }};
}

QLabel* didascalia(QWidget* c) {
    return c->findChild<QLabel*>(QStringLiteral("lbl"));
}

// The font the control stores.
QFont fontScritto(const Caso& k, QWidget* c) {
    PropertyBag bag;
    k.WriteProperties(c, bag);
    QFont scritto;
    EXPECT_TRUE(scritto.fromString(bag.ReadProperty("Font").toString()));
    return scritto;
}

// A font bigger, bold and italic: every attribute the host's font may pass on.
QFont diverso(const QFont& f) {
    QFont grande = f;
    grande.setPointSize(20);
    grande.setBold(true);
    grande.setItalic(true);
    return grande;
}

} // namespace

TEST(FontControlliTest, SettingTheFontMarksItTheHostsFontChangingDoesNot) {
    for (const Caso& k : {caso<xpcmdbutton>("xpcmdbutton"), caso<xpradiobutton>("xpradiobutton"),
                          caso<xpcheckbox>("xpcheckbox"), caso<xpgroupbox>("xpgroupbox")}) {
        SCOPED_TRACE(k.classe);
        QWidget host;
        QFont ambiente("DejaVu Sans");
        ambiente.setPointSizeF(8.25);
        host.setFont(ambiente);
        QWidget* c = k.crea(&host);
        QStringList cambiate;
        k.segui(c, cambiate);
        // A newly placed control takes the host's font through the property, which marks it.
        k.InitProperties(c);
        EXPECT_TRUE(cambiate.contains("Font")) << cambiate.join(',').toStdString();
        EXPECT_EQ(k.Font(c), ambiente);
        cambiate.clear();
        k.setFont(c, k.Font(c));
        EXPECT_EQ(cambiate, QStringList{"Font"}) << "setting it to the font it has marks it too";

        cambiate.clear();
        const int larghezza = didascalia(c)->width();
        host.setFont(diverso(ambiente));
        EXPECT_TRUE(cambiate.isEmpty()) << cambiate.join(',').toStdString();
        EXPECT_EQ(k.Font(c).family(), ambiente.family());
        EXPECT_DOUBLE_EQ(k.Font(c).pointSizeF(), 8.25);
        EXPECT_FALSE(k.Font(c).bold());
        EXPECT_FALSE(k.Font(c).italic());
        EXPECT_FALSE(didascalia(c)->font().italic());
        EXPECT_EQ(didascalia(c)->width(), larghezza) << "the caption keeps the control's font";
        // What is stored is the control's own font, which now differs from the host's.
        const QFont scritto = fontScritto(k, c);
        EXPECT_DOUBLE_EQ(scritto.pointSizeF(), 8.25);
        EXPECT_FALSE(scritto.bold());
        EXPECT_FALSE(scritto.italic());
    }
}

// A caller that holds the control as a plain widget reaches QWidget's setter, not the control's: the font is a
// setting all the same, marked, and wholly the control's own, so the host's font does not reach it afterwards.
TEST(FontControlliTest, AFontSetThroughAPlainWidgetIsMarkedAndStaysTheControlsOwn) {
    for (const Caso& k : {caso<xpcmdbutton>("xpcmdbutton"), caso<xpradiobutton>("xpradiobutton"),
                          caso<xpcheckbox>("xpcheckbox"), caso<xpgroupbox>("xpgroupbox")}) {
        SCOPED_TRACE(k.classe);
        QWidget host;
        QFont ambiente("DejaVu Sans");
        ambiente.setPointSize(9);
        host.setFont(ambiente);
        QWidget* c = k.crea(&host);
        QStringList cambiate;
        k.segui(c, cambiate);
        // Before its properties are applied the control has no font of its own: the host's reaches it, unmarked (a
        // group box applies them as it is made, and the host's font no longer reaches it).
        host.setFont(diverso(ambiente));
        EXPECT_TRUE(cambiate.isEmpty()) << cambiate.join(',').toStdString();
        host.setFont(ambiente);
        k.InitProperties(c);
        cambiate.clear();
        const int larghezza = didascalia(c)->width();

        QFont solaAltezza; // sets the size alone and leaves every other attribute to the parent
        solaAltezza.setPointSize(14);
        c->setFont(solaAltezza);
        EXPECT_EQ(cambiate, QStringList{"Font"});
        EXPECT_EQ(k.Font(c).pointSize(), 14);
        EXPECT_EQ(k.Font(c).family(), ambiente.family());
        EXPECT_GT(didascalia(c)->width(), larghezza) << "the caption takes it";

        cambiate.clear();
        host.setFont(diverso(ambiente));
        EXPECT_TRUE(cambiate.isEmpty()) << cambiate.join(',').toStdString();
        EXPECT_EQ(k.Font(c).pointSize(), 14);
        EXPECT_FALSE(k.Font(c).bold());
        EXPECT_FALSE(k.Font(c).italic());
        const QFont scritto = fontScritto(k, c);
        EXPECT_EQ(scritto.pointSize(), 14);
        EXPECT_FALSE(scritto.italic());
    }
}
