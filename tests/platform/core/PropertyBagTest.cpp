// Property bag: defaults never stored, write order kept, JSON round trip.
#include "platform/core/PropertyBag.h"

#include <gtest/gtest.h>

TEST(PropertyBagTest, MissingKeyReadsDefaultAndDefaultIsNotStored) {
    PropertyBag bag;
    EXPECT_EQ(bag.ReadProperty("State", 0).toInt(), 0);
    bag.WriteProperty("State", 0, 0);
    EXPECT_FALSE(bag.contains("State"));
    bag.WriteProperty("State", 1, 0);
    EXPECT_EQ(bag.ReadProperty("State", 0).toInt(), 1);
    // Writing the default again removes the stored value.
    bag.WriteProperty("State", 0, 0);
    EXPECT_TRUE(bag.isEmpty());
}

TEST(PropertyBagTest, JsonRoundTripKeepsOrderAndValues) {
    PropertyBag bag;
    bag.WriteProperty("Caption", QStringLiteral("&Salva"), QString());
    bag.WriteProperty("Enabled", false, true);
    bag.WriteProperty("BackColor", 65535.0, 0xFFFF); // equal to its default: not stored
    bag.WriteProperty("Max", QStringLiteral("12.5"), QStringLiteral("100"));
    const QByteArray json = bag.toJson();

    bool ok = false;
    const PropertyBag back = PropertyBag::fromJson(json, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back.keys(), (QStringList{"Caption", "Enabled", "Max"}));
    EXPECT_EQ(back.ReadProperty("Caption").toString(), QStringLiteral("&Salva"));
    EXPECT_FALSE(back.ReadProperty("Enabled", true).toBool());
    EXPECT_EQ(back.ReadProperty("Max").toString(), QStringLiteral("12.5"));
    EXPECT_EQ(back.ReadProperty("BackColor", 0xFFFF).toInt(), 0xFFFF);
}

TEST(PropertyBagTest, BrokenJsonGivesEmptyBag) {
    bool ok = true;
    EXPECT_TRUE(PropertyBag::fromJson("{not json", &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// A stored value is taken only when it is of the default's kind; anything else, a null included, reads as the
// default, where Qt's conversions would make black of "red" and True of "abc".
TEST(PropertyBagTest, AValueOfAnotherKindThanTheDefaultReadsAsTheDefault) {
    bool ok = false;
    const PropertyBag bag = PropertyBag::fromJson(R"([
        {"name": "Nullo", "value": null},
        {"name": "Testo", "value": "red"},
        {"name": "Numero", "value": 255},
        {"name": "Vero", "value": true},
        {"name": "Oggetto", "value": {"Name": "Arial"}}
    ])",
                                                  &ok);
    ASSERT_TRUE(ok);
    const struct {
        const char* chiave;
        QVariant predefinito, atteso;
    } casi[] = {
        {"Nullo", true, true},
        {"Nullo", QStringLiteral("opt1"), QStringLiteral("opt1")},
        {"Testo", qlonglong(0x8000000F), qlonglong(0x8000000F)},
        {"Testo", false, false},
        {"Testo", QString(), QStringLiteral("red")},
        {"Numero", qlonglong(0), 255},
        {"Numero", 0u, 255},
        {"Numero", QStringLiteral("100"), QStringLiteral("100")},
        {"Numero", true, true},
        {"Vero", 0, 0},
        {"Vero", false, true},
        {"Oggetto", QVariantMap{{"Name", "Tahoma"}}, QVariantMap{{"Name", "Arial"}}},
        {"Oggetto", QStringLiteral("font"), QStringLiteral("font")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + " default " + c.predefinito.toString().toStdString());
        const QVariant letto = bag.ReadProperty(QLatin1String(c.chiave), c.predefinito);
        if (c.atteso.typeId() == QMetaType::Int)
            EXPECT_EQ(letto.toLongLong(), c.atteso.toLongLong());
        else
            EXPECT_EQ(letto, c.atteso);
    }
    // Without a default the reader gets the stored value as it is.
    EXPECT_EQ(bag.ReadProperty("Testo").toString(), QStringLiteral("red"));
}
