/*
 * Pins what the record reader does at the edges of its number types and nesting depth. Each row
 * reads one small text and compares success with the expected answer. A number that does not fit
 * its field fails the whole read instead of wrapping around.
 */
#include <string>

#include <gtest/gtest.h>

#include "backend/records/Records.h"

namespace vandoria {
namespace {

TEST(JsonRecordLimitsTest, NumbersThatDoNotFitTheirFieldFailTheRead) {
    struct Case {
        std::string text;
        bool readable;
    };
    // The 32-bit limits themselves are accepted and 3000000000 is refused. A fraction is cut, so
    // 7.9 is readable, but a number given as text is not.
    const Case cases[] = {
        {R"({"languageId": 2147483647})", true},  {R"({"languageId": -2147483648})", true},
        {R"({"languageId": 7.9})", true},  // truncated toward zero
        {R"({"languageId": 3000000000})", false}, {R"({"languageId": -3000000000})", false},
        {R"({"languageId": 1e300})", false},      {R"({"languageId": 18446744073709551615})", false},
        {R"({"languageId": "2"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Language language;
        // A non-default start value, so that a failed read which still wrote to the field would be
        // noticed.
        language.languageId = 5;
        std::string error;
        EXPECT_EQ(TryParseJson(c.text, language, &error), c.readable) << error;
        if (!c.readable) EXPECT_EQ(language.languageId, 5);
    }

    // These fields are 64-bit: 9223372036854775807 fits and one more does not.
    const Case wide[] = {
        {R"({"childId": 9223372036854775807, "coins": -9223372036854775808})", true},
        {R"({"childId": 9223372036854775808})", false},
        {R"({"childId": 1e19})", false},
        {R"({"childId": -1e19})", false},
    };
    for (const auto& c : wide) {
        SCOPED_TRACE(c.text);
        ChildCoinDTO coins;
        EXPECT_EQ(TryParseJson(c.text, coins), c.readable);
    }

    ZukaAchievementCard card;
    EXPECT_TRUE(TryParseJson(R"({"completeness": 3.4e38})", card));
    // 1e300 fits a double but not a float. The refused read leaves the earlier 3.4e38 in place.
    EXPECT_FALSE(TryParseJson(R"({"completeness": 1e300})", card));
    EXPECT_FLOAT_EQ(card.completeness, 3.4e38f);
}

TEST(JsonRecordLimitsTest, DeepCardChainsAreRefusedAndShallowOnesRoundTrip) {
    auto chain = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"parentAchievementCard":)";
        text += "null";
        for (int i = 0; i < depth; ++i) text += "}";
        return text;
    };
    ZukaAchievementCard card;
    std::string error;
    EXPECT_FALSE(TryParseJson(chain(100000), card, &error));
    EXPECT_EQ(error, "nested deeper than 128 levels");

    ASSERT_TRUE(TryParseJson(chain(100), card));
    // The outermost card counts as one, so a chain of 100 objects has 99 links to follow.
    int depth = 1;
    for (auto* c = &card; c->parentAchievementCard; c = c->parentAchievementCard.get()) ++depth;
    EXPECT_EQ(depth, 100);
    ZukaAchievementCard again;
    ASSERT_TRUE(TryParseJson(ToJsonText(card), again));
}

}  // namespace
}  // namespace vandoria
