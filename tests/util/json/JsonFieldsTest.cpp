/*
 * Reads numbers and colours out of JSON that may be missing, mistyped or out of range. A value
 * that cannot be read gives the caller's fallback, while one that can be read but lies outside its
 * range is clamped.
 */
#include "util/json/JsonFields.h"

#include <gtest/gtest.h>

namespace vandoria {
namespace {

using nlohmann::json;

TEST(JsonFields, NumbersFallBackOnWhatCannotBeReadAndClampToTheirRange) {
    const json d = json::parse(R"({"n": 5, "big": 1e300, "text": "5", "low": -3})");
    struct Case {
        json data;
        const char* key;
        float expected;
    } cases[] = {
        {d, "n", 5},
        {d, "missing", 1},
        {d, "text", 1},
        {d, "big", 1},  // beyond a float: not finite
        {d, "low", 0},  // clamped
        {json::array({1, 2}), "n", 1},
        {json(nullptr), "n", 1},
    };
    // The fallback is 1 and the range 0 to 10, so -3 gives 0, while 1e300 gives 1 and not 10.
    for (const Case& c : cases) EXPECT_EQ(JsonFields::Number(c.data, c.key, 1, 0, 10), c.expected) << c.key;
    EXPECT_EQ(JsonFields::Number(d, "low", 1), -3);
}

TEST(JsonFields, ColoursTakeThreeOrFourNumbersClampedToOne) {
    const json d = json::parse(R"({"rgb": [0.5, 2, -1], "rgba": [0, 0, 1, 0.25], "two": [1, 1], "word": [1, "x", 1]})");
    const engine::Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    // 2 and -1 are clamped to 1 and 0, and the absent fourth number becomes an alpha of 1, not the
    // fallback's 0.4.
    EXPECT_EQ(JsonFields::Colour(d, "rgb", fallback), engine::Color(0.5f, 1, 0, 1));
    EXPECT_EQ(JsonFields::Colour(d, "rgba", fallback), engine::Color(0, 0, 1, 0.25f));
    for (const char* bad : {"two", "word", "missing"}) EXPECT_EQ(JsonFields::Colour(d, bad, fallback), fallback) << bad;
}

}  // namespace
}  // namespace vandoria
