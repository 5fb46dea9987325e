// The font of the push button, the option button and the check box is the control's own: setting it marks "Font"
// changed, also when a newly placed control takes the host's; a later change of the host's font is no setting.
#include "platform/core/PropertyBag.h"
#include "skin/xpcheckbox.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpradiobutton.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* classe;
    std::function<ControlloSkin*(QWidget*)> crea;
    std::function<void(ControlloSkin*)> InitProperties;
    std::function<void(ControlloSkin*, PropertyBag&)> WriteProperties;
};

template <typename T> Caso caso(const char* classe) {
    return {classe,
            [](QWidget* host) {
                auto* c = new T(host);
                c->setObjectName(QStringLiteral("ctl"));
                return c;
            },
            [](ControlloSkin* c) { static_cast<T*>(c)->InitProperties(); },
            [](ControlloSkin* c, PropertyBag& bag) { static_cast<T*>(c)->WriteProperties(bag); }};
}

} // namespace

TEST(FontControlliTest, SettingTheFontMarksItTheHostsFontChangingDoesNot) {
    for (const Caso& k :
         {caso<xpcmdbutton>("xpcmdbutton"), caso<xpradiobutton>("xpradiobutton"), caso<xpcheckbox>("xpcheckbox")}) {
        SCOPED_TRACE(k.classe);
        QWidget host;
        QFont ambiente("DejaVu Sans");
        ambiente.setPointSizeF(8.25);
        host.setFont(ambiente);
        ControlloSkin* c = k.crea(&host);
        QStringList cambiate;
        QObject::connect(c, &ControlloSkin::PropertyChanged, [&](const QString& n) { cambiate << n; });
        // A newly placed control takes the host's font through the property, which marks it.
        k.InitProperties(c);
        EXPECT_TRUE(cambiate.contains("Font")) << cambiate.join(',').toStdString();
        EXPECT_EQ(c->Font(), ambiente);
        cambiate.clear();
        c->setFont(c->Font());
        EXPECT_EQ(cambiate, QStringList{"Font"}) << "setting it to the font it has marks it too";

        cambiate.clear();
        const int larghezza = c->lbl()->width();
        QFont grande = ambiente;
        grande.setPointSize(20);
        grande.setBold(true);
        host.setFont(grande);
        EXPECT_TRUE(cambiate.isEmpty()) << cambiate.join(',').toStdString();
        EXPECT_EQ(c->Font().family(), ambiente.family());
        EXPECT_DOUBLE_EQ(c->Font().pointSizeF(), 8.25);
        EXPECT_FALSE(c->Font().bold());
        EXPECT_EQ(c->lbl()->width(), larghezza) << "the caption keeps the control's font";
        // What is stored is the control's own font, which now differs from the host's.
        PropertyBag bag;
        k.WriteProperties(c, bag);
        QFont scritto;
        ASSERT_TRUE(scritto.fromString(bag.ReadProperty("Font").toString()));
        EXPECT_DOUBLE_EQ(scritto.pointSizeF(), 8.25);
        EXPECT_FALSE(scritto.bold());
    }
}
