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
