/*
 * Checks the JSON list helper in both directions, with the list held under an "Items" key. ToJson
 * writes that wrapper itself, while WrapList puts it around a bare array reply so that FromJson
 * and TryFromJson can read it. The two readers differ on failure: TryFromJson returns false and
 * leaves the caller's list as it was, and FromJson returns an empty list.
 */
#include "backend/JsonHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/records/Records.h"

namespace vandoria {
namespace {

TEST(JsonHelper, EmptyArrayBothWays) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Language>{}), R"({"Items":[]})");
    for (const std::string& text : {std::string(R"({"Items":[]})"), JsonHelper::WrapList("[]")}) {
        // The list starts with one element, so finding it empty afterwards proves that a
        // successful read replaces the contents instead of appending to them.
        std::vector<Language> items{Language("EN")};
        EXPECT_TRUE(JsonHelper::TryFromJson(text, items)) << text;
        EXPECT_TRUE(items.empty()) << text;
    }
    EXPECT_EQ(JsonHelper::WrapList("[]"), R"({ "Items": []})");
}

TEST(JsonHelper, ArraysRoundTripInOrderWithLongs) {
    // These values need 64 bits: 5000000000 is above the 32-bit range, and -4294967296 is -2^32,
    // whose low 32 bits are all zero, so a narrowing anywhere on the way would turn it into 0.
    std::vector<ChildCoinDTO> coins{{5000000000LL, 5}, {1, -4294967296LL}, {7, 0}};
    for (bool pretty : {false, true}) {
        std::string text = JsonHelper::ToJson(coins, pretty);
        // The pretty form must contain a line break and the compact form must not, so the flag
        // itself is the expected result.
        EXPECT_EQ(text.find('\n') != std::string::npos, pretty) << text;
        std::vector<ChildCoinDTO> back = JsonHelper::FromJson<ChildCoinDTO>(text);
        ASSERT_EQ(back.size(), 3u);
        for (size_t i = 0; i < coins.size(); ++i) {
            EXPECT_EQ(back[i].childId, coins[i].childId);
            EXPECT_EQ(back[i].coins, coins[i].coins);
        }
    }
    EXPECT_EQ(JsonHelper::ToJson(std::vector<ChildCoinDTO>{{5000000000LL, 5}}),
              R"({"Items":[{"childId":5000000000,"coins":5}]})");
    EXPECT_EQ(
        JsonHelper::ToJson(std::vector<ChildCoinDTO>{{1, 2}}, true),
        "{\n    \"Items\": [\n        {\n            \"childId\": 1,\n            \"coins\": 2\n        }\n    ]\n}");
}

TEST(JsonHelper, ListRepliesAreReadThroughTheWrapper) {
    std::string reply = R"([{"languageId":1,"name":"Spanish","isoCode":"ES","extra":true},)"
                        R"({"languageId":2,"name":"English","isoCode":"EN"}])";
    std::vector<Language> langs = JsonHelper::FromJson<Language>(JsonHelper::WrapList(reply));
    ASSERT_EQ(langs.size(), 2u);
    EXPECT_EQ(langs[0].isoCode, "ES");
    EXPECT_EQ(langs[1].languageId, 2);

    // Keys after the array (as the children cut leaves them) are ignored.
    std::string cut = R"({ "Items": [{"childId":1,"name":"Ana"}], "position": "x", "school": null})";
    std::vector<ZukaChild> kids = JsonHelper::FromJson<ZukaChild>(cut);
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(kids[0].name, "Ana");
}

TEST(JsonHelper, AReplyCannotAddMembersToTheWrapper) {
    // Pasted into a template, this would close the array and add an "Items" of its own.
    const std::string smuggled = R"([], "Items": [{"languageId":9,"isoCode":"XX"}])";
    std::vector<Language> items{Language("EN")};
    // WrapList gives text that fails to parse when its argument is not one complete JSON value, so
    // the failure shows up in TryFromJson and the old element survives.
    EXPECT_FALSE(JsonHelper::TryFromJson(JsonHelper::WrapList(smuggled), items));
    EXPECT_EQ(items.size(), 1u);
    for (const std::string& bad : {std::string("[1,"), std::string(100000, '[')})
        EXPECT_FALSE(JsonHelper::TryFromJson(JsonHelper::WrapList(bad), items));
    // The array is written again in compact form, which drops its inner spaces, while the wrapper
    // keeps its own spacing.
    EXPECT_EQ(JsonHelper::WrapList(R"([ {"isoCode" : "ES"} ])"), R"({ "Items": [{"isoCode":"ES"}]})");
}

TEST(JsonHelper, BadTextGivesAnErrorAndAnEmptyList) {
    const char* bad[] = {
        "", "[]", R"({"Items":[)", R"({"Items":{}})", R"({"Items":[1]})", R"({"Items":[{"childId":1}])",
    };
    for (const char* text : bad) {
        // One element beforehand tells a list left alone (size 1) from one that was cleared (size
        // 0).
        std::vector<ChildCoinDTO> items{{1, 1}};
        EXPECT_FALSE(JsonHelper::TryFromJson(text, items)) << text;
        EXPECT_EQ(items.size(), 1u) << text;
        EXPECT_TRUE(JsonHelper::FromJson<ChildCoinDTO>(text).empty()) << text;
    }
    // A wrapper without Items, or with null, is an empty list.
    for (const char* text : {"{}", R"({"Items":null})"}) {
        // Unlike the texts above, these count as a success, so the old element has to go.
        std::vector<ChildCoinDTO> items{{1, 1}};
        EXPECT_TRUE(JsonHelper::TryFromJson(text, items)) << text;
        EXPECT_TRUE(items.empty()) << text;
    }
}

}  // namespace
}  // namespace vandoria
