/*
 * Feeds JSON text and CBOR bytes to a checker that bounds size, nesting depth and member counts
 * before anything is mapped to values. An empty result means the input is accepted; otherwise it
 * is a reason, compared word for word. Small generators build inputs that sit exactly on a limit
 * and just past it. The last test shows that the mapper refuses deep input too.
 */
#include "util/json/JsonLimits.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "util/json/NotSoSimpleJSON.h"

namespace vandoria {
namespace {

std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// The keys k0, k1 and so on are all different, so the object really has as many members as asked
// for.
std::string ObjectWith(size_t members) {
    std::string text = "{";
    for (size_t i = 0; i < members; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

// An array of `count` objects of `members` members each.
std::string Many(size_t count, size_t members) {
    const std::string one = ObjectWith(members);
    std::string text = "[";
    for (size_t i = 0; i < count; ++i) text += (i ? "," : "") + one;
    return text + "]";
}

TEST(JsonLimitsTest, TextWithinTheBoundsPassesAndBeyondThemIsRefusedWithItsReason) {
    struct Case {
        std::string text;
        std::optional<std::string> reason;
    };
    // A limit itself still passes. Twenty objects of 10000 members make exactly 200000 and are
    // accepted; the 21st brings 210000 and is refused, though no single object is over its own
    // cap.
    const Case cases[] = {
        {R"({"a":[1,2,{"b":"[[[["}]})", std::nullopt},  // brackets inside texts do not count
        {Nested(JsonLimits::MAX_DEPTH), std::nullopt},
        {Nested(JsonLimits::MAX_DEPTH + 1), "nested deeper than 128 levels"},
        {Nested(100000), "nested deeper than 128 levels"},
        {"[" + std::string(100000, '['), "nested deeper than 128 levels"},  // unclosed as well
        {ObjectWith(JsonLimits::MAX_MEMBERS), std::nullopt},
        {ObjectWith(JsonLimits::MAX_MEMBERS + 1), "an object with more than 10000 members"},
        // Many objects each under the cap of one: the whole input's cap holds them.
        {Many(20, JsonLimits::MAX_MEMBERS), std::nullopt},
        {Many(21, JsonLimits::MAX_MEMBERS), "more than 200000 members in all"},
        {Many(160, JsonLimits::MAX_MEMBERS), "more than 200000 members in all"},
        {"{\"a\":", "not JSON"},
        {"", "not JSON"},
    };
    for (const auto& c : cases) {
        // Traces only the start of the text, since the longest inputs run to millions of
        // characters.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(JsonLimits::CheckText(c.text), c.reason);
    }
    JsonLimits small;
    // The text "[1,2]" has five bytes, one over this limit.
    small.maxBytes = 4;
    EXPECT_EQ(JsonLimits::CheckText("[1,2]", small), "larger than 4 bytes");
}

TEST(JsonLimitsTest, CborIsBoundedTheSameWay) {
    nlohmann::json shallow = {{"v", {1, 2, 3}}};
    const auto bytes = nlohmann::json::to_cbor(shallow);
    EXPECT_EQ(JsonLimits::CheckCbor(std::string(bytes.begin(), bytes.end())), std::nullopt);
    // 100000 nested one-element arrays: 0x81 each, then a zero.
    std::string deep(100000, '\x81');
    // Closes the innermost array with the integer 0, so the input is well formed and depth is the
    // only ground for refusing it.
    deep.push_back('\0');
    EXPECT_EQ(JsonLimits::CheckCbor(deep), "nested deeper than 128 levels");
    // An array that declares more elements than the bytes hold.
    EXPECT_EQ(JsonLimits::CheckCbor(std::string("\x9b\x7f\xff\xff\xff\xff\xff\xff\xff", 9)), "not JSON");
}

TEST(JsonLimitsTest, TheMapperRefusesDeepInput) {
    EXPECT_FALSE(NotSoSimpleJSON::ReadTree(Nested(100000)));
    EXPECT_FALSE(NotSoSimpleJSON::Parse<std::vector<int>>(Nested(100000)));
    // A small array still parses, so the refusals above come from the depth.
    EXPECT_TRUE(NotSoSimpleJSON::Parse<std::vector<int>>("[1,2]"));
}

}  // namespace
}  // namespace vandoria
