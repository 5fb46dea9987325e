// Stored values of the wrong kind, for every control of the skin: each reads them as its defaults, comes up as a
// newly placed control of its name would and writes nothing back.
#include "platform/core/PropertyBag.h"
#include "skin/xp_canvas.h"
#include "skin/xpcheckbox.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"
#include "skin/xphelp.h"
#include "skin/xpradiobutton.h"
#include "skin/xptopbuttons.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Every key of the skin's controls, none of them of its property's kind: a hand-edited or damaged file.
PropertyBag saccoGuasto() {
    // The values are of the wrong kind but the JSON itself is well formed, so parsing must still
    // succeed and set ok.
    bool ok = false;
    PropertyBag bag = PropertyBag::fromJson(R"([
        {"name": "Enabled", "value": null},
        {"name": "Caption", "value": null},
        {"name": "Value", "value": "abc"},
        {"name": "State", "value": "uno"},
        {"name": "BackColor", "value": "red"},
        {"name": "ForeColor", "value": null},
        {"name": "Font", "value": 12},
        {"name": "Icon", "value": false},
        {"name": "Fixed_Single", "value": "yes"}
    ])",
                                            &ok);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return from the function and can only
    // be used in one returning void.
    EXPECT_TRUE(ok);
    return bag;
}

// Each verifier expects Caption to equal this object name, so a caption read as null leaves the
// name in its place.
const QString Nome = QStringLiteral("ctl");

struct Controllo {
    const char* classe;
    std::function<void(QWidget* host, const PropertyBag& bag, PropertyBag& scritta)> leggiEScrivi;
};

// Wraps a control class of type T in an untyped entry, so that the loop can run the same create,
// read, check and write steps over different classes.
template <typename T> Controllo controllo(const char* classe, std::function<void(T*)> verifica) {
    return {classe, [verifica](QWidget* host, const PropertyBag& bag, PropertyBag& scritta) {
                // The host is the parent, so the control is deleted along with the host at the end
                // of each loop turn.
                auto* c = new T(host);
                // The name is set before ReadProperties, since the expected Caption is that name.
                c->setObjectName(Nome);
                c->ReadProperties(bag);
                verifica(c);
                // Writes into a bag of its own, which the loop expects to stay empty.
                c->WriteProperties(scritta);
            }};
}

} // namespace

TEST(ValoriSalvatiTest, EveryControlReadsValuesOfTheWrongKindAsItsDefaults) {
    const Controllo controlli[] = {
        controllo<xpradiobutton>("xpradiobutton",
                                 [](xpradiobutton* c) {
                                     EXPECT_TRUE(c->Enabled());
                                     // "abc" is no Boolean, so Value keeps false.
                                     EXPECT_FALSE(c->Value()) << "\"abc\" is no Boolean";
                                     EXPECT_EQ(c->Caption(), Nome);
                                     EXPECT_EQ(c->BackColor(), 0x8000000Fu);
                                     EXPECT_EQ(c->ForeColor(), 0u);
                                     EXPECT_EQ(c->immagineMostrata(), 0);
                                 }),
        controllo<xpcheckbox>("xpcheckbox",
                              [](xpcheckbox* c) {
                                  EXPECT_TRUE(c->Enabled());
                                  EXPECT_EQ(c->Value(), 0);
                                  EXPECT_EQ(c->Caption(), Nome);
                                  EXPECT_EQ(c->BackColor(), 0x8000000Fu);
                              }),
        controllo<xpcmdbutton>("xpcmdbutton",
                               [](xpcmdbutton* c) {
                                   EXPECT_TRUE(c->Enabled());
                                   EXPECT_EQ(c->State(), 0);
                                   EXPECT_EQ(c->Caption(), Nome);
                               }),
        controllo<xpgroupbox>("xpgroupbox",
                              [](xpgroupbox* c) {
                                  EXPECT_TRUE(c->Enabled());
                                  EXPECT_EQ(c->Caption(), Nome);
                                  // The group box's default back colour is the class's own
                                  // constant, not the number the option button and check box
                                  // expect.
                                  EXPECT_EQ(c->BackColor(), xpgroupbox::BackColorPredefinito);
                              }),
        controllo<xphelp>("xphelp", [](xphelp* c) { EXPECT_TRUE(c->Enabled()); }),
        controllo<xptopbuttons>("xptopbuttons",
                                [](xptopbuttons* c) {
                                    EXPECT_TRUE(c->Enabled());
                                    EXPECT_EQ(c->Value(), 0);
                                }),
        controllo<xp_canvas>("xp_canvas",
                             [](xp_canvas* c) {
                                 EXPECT_EQ(c->Caption(), Nome);
                                 // "yes" is a string, not a Boolean, so Fixed_Single stays false.
                                 EXPECT_FALSE(c->Fixed_Single());
                                 EXPECT_EQ(c->Icon().toImage(), xp_canvas::iconaPredefinita().toImage());
                             }),
    };
    // One damaged bag is built once and read by every control through a const reference, so no
    // control can change what the next one reads.
    const PropertyBag guasto = saccoGuasto();
    for (const Controllo& c : controlli) {
        // Names the class in any failure from this turn.
        SCOPED_TRACE(c.classe);
        // A fresh host for each control, so no control sees another's widgets.
        QWidget host;
        PropertyBag scritta;
        c.leggiEScrivi(&host, guasto, scritta);
        // Prints the written bag as JSON, to show which keys a control wrote back.
        EXPECT_TRUE(scritta.isEmpty()) << "written back: " << scritta.toJson().toStdString();
    }
}
