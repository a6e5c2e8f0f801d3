/*
 * Checks the JSON dictionary on three sides: what its typed getters make of each kind of value,
 * how it behaves when its text is no object, and whether inserted values come back after a trip
 * through text. The getters do not throw for a missing or unsuitable item but return the given
 * default, or an empty result.
 */
#include <gtest/gtest.h>

#include "sdk/CDictionaryDataGather.h"

using Dictionary = FennickSDK::CDictionaryDataGather;

TEST(JsonDictionary, GettersAnswerOnlyForTheirOwnType) {
    const Dictionary values(R"({"text": "12", "real": 2.9, "flag": true, "huge": 1e12, "list": [7, "x", {"a": 1}]})");
    // Real numbers and booleans convert to int, text does not: 2.9 is cut to 2 and true gives 1,
    // while "12" and 1e12, which is beyond a 32-bit int, give the default.
    EXPECT_EQ(values.GetItemIntValue("text", -1), -1);
    EXPECT_EQ(values.GetItemIntValue("real", -1), 2);
    EXPECT_EQ(values.GetItemIntValue("flag", -1), 1);
    EXPECT_EQ(values.GetItemIntValue("huge", -1), -1);
    EXPECT_FALSE(values.GetItemBoolValue("real"));
    EXPECT_EQ(values.GetItemStringValue("real"), std::nullopt);
    EXPECT_EQ(values.GetIntValueFromArray("list", 0), 7);
    EXPECT_EQ(values.GetStringValueFromArray("list", 1), "x");
    EXPECT_EQ(values.GetSubItemFromArray("list", 2)->GetItemIntValue("a"), 1);
    // The list has three elements, so index 3 is the first one past its end.
    EXPECT_EQ(values.GetIntValueFromArray("list", 3, -1), -1);
    EXPECT_EQ(values.GetIntValueFromArray("list", -1, -1), -1);
    EXPECT_EQ(values.GetIntValueFromArray("absent", 0, -1), -1);
    EXPECT_EQ(values.GetItemCount(), 5);
}

TEST(JsonDictionary, WhatIsNoObjectGivesDefaultsEverywhere) {
    for (const std::string& text :
         std::vector<std::string>{"", "404 Not Found", "[1]", R"({"a": 1, "b)", std::string(5000, '[')}) {
        Dictionary values(text);
        EXPECT_EQ(values.GetItemIntValue("a", -1), -1);
        EXPECT_FALSE(values.IsKeyValidate("a"));
        EXPECT_FALSE(values.GetSubDictionary("a"));
        EXPECT_TRUE(values.GetAllMemberNames().empty());
        EXPECT_FALSE(values.DeleteItem("a"));
        // The results are left unchecked: it is enough that inserting into such a dictionary
        // returns normally.
        values.InsertItem("a", 1);
        values.InsertItemToArray("b", 1);
    }
}

TEST(JsonDictionary, WrittenValuesSurviveTheirText) {
    Dictionary values;
    values.InsertItem("name", "鱼");
    // The key already holds a string, so adding to it as an array is refused and the string must
    // survive.
    EXPECT_FALSE(values.InsertItemToArray("name", 1));
    EXPECT_TRUE(values.InsertItemToArray("list", 1.5));
    EXPECT_TRUE(values.InsertItemToArray("list", Dictionary(R"({"a": 2})")));

    Dictionary copy(values.GetDescription());
    EXPECT_EQ(copy.GetItemStringValue("name"), "鱼");
    EXPECT_EQ(copy.GetFloatValueFromArray("list", 0), 1.5);
    EXPECT_EQ(copy.GetItemTypeFromArray("list", 1), Json::objectValue);
    EXPECT_TRUE(copy.DeleteItem("name"));
    EXPECT_EQ(copy.GetAllMemberNames(), std::vector<std::string>{"list"});
}
