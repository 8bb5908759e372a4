/*
 * Checks how JSON text becomes C++ records, from a typed Parse down to the single-value
 * conversions. The records at the top name their fields with NOTSOSIMPLEJSON_FIELDS, and Parse<T>
 * returns something testable that is empty when the outermost shape does not fit. Inside a
 * document the mapping is lenient: a misfit member turns into a default or an absent value. The
 * exception is a record that reads its own node, whose failure ends the whole mapping and hands
 * its message to the caller.
 */
#include "util/json/NotSoSimpleJSON.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vandoria {
namespace {

struct Plain {
    int a = 0;
    std::string b;
    bool c = false;  // not described: plays a non-public field
};
NOTSOSIMPLEJSON_FIELDS(Plain, a, b)

struct Ids {
    std::int64_t id = 0;
    // Given the same JSON number as id in the test, so that the 32-bit and 64-bit results can be
    // compared.
    int small = 0;
    std::vector<std::int64_t> more;
};
NOTSOSIMPLEJSON_FIELDS(Ids, id, small, more)

struct Inner {
    // The default is not zero, so a test can tell an untouched Inner (5) from one whose x was read
    // or zeroed.
    int x = 5;
};
NOTSOSIMPLEJSON_FIELDS(Inner, x)

struct Outer {
    Inner inner;
    std::optional<Inner> maybe;
    std::shared_ptr<Inner> ptr;
    std::vector<Inner> list;
    // Differs from list in what a misfit element leaves behind: an empty optional here, a default
    // Inner there.
    std::vector<std::optional<Inner>> nullable;
    std::map<std::string, int> dict;
    std::map<int, std::string> byNumber;
    double d = 0;
    float f = 0;
};
NOTSOSIMPLEJSON_FIELDS(Outer, inner, maybe, ptr, list, nullable, dict, byNumber, d, f)

// Reads itself: the keys of its node, in the node's order.
struct Keys : NotSoSimpleJSON::IParseable {
    std::vector<std::string> keys;
    int a = 0;
    bool Parse(const NotSoSimpleJSON::Node& json, std::string& error) override {
        for (auto it = json.begin(); it != json.end(); ++it) {
            // The first "fail" key ends the reading, and the text of its value becomes the tail of
            // the message.
            if (it.key() == "fail") {
                error = "error parsing file, type unsuported: " + NotSoSimpleJSON::AsText(it.value());
                return false;
            }
            keys.push_back(it.key());
        }
        return true;
    }
};
// The list names a, yet Parse above takes precedence: the test feeds "a": 2 and still expects 0.
NOTSOSIMPLEJSON_FIELDS(Keys, a)

struct HasKeys {
    std::string title;
    std::vector<Keys> items;
};
NOTSOSIMPLEJSON_FIELDS(HasKeys, title, items)

TEST(NotSoSimpleJSON, FillsDescribedFieldsByExactName) {
    // "A" comes after "a", so matching that ignored case would leave 9 in the field. The unknown
    // "zzz" is skipped whatever its shape.
    auto p = NotSoSimpleJSON::Parse<Plain>(R"({"a": 1, "b": "x", "c": true, "A": 9, "zzz": [1]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->a, 1);
    EXPECT_EQ(p->b, "x");
    EXPECT_FALSE(p->c);
}

TEST(NotSoSimpleJSON, WrongShapesGiveNothing) {
    // The outermost value has to fit the requested type: an object for a record or dictionary, an
    // array for a list.
    EXPECT_FALSE(NotSoSimpleJSON::Parse<Plain>("[1, 2]"));
    EXPECT_FALSE(NotSoSimpleJSON::Parse<std::vector<int>>(R"({"a": 1})"));
    EXPECT_FALSE((NotSoSimpleJSON::Parse<std::map<std::string, int>>("[1]")));
    std::string error;
    // Malformed text also gives an empty result, and the optional second argument receives a
    // message.
    EXPECT_FALSE(NotSoSimpleJSON::Parse<Plain>("{not json", &error));
    EXPECT_FALSE(error.empty());

    auto ints = NotSoSimpleJSON::Parse<std::vector<int>>("[1,2,3]");
    ASSERT_TRUE(ints);
    EXPECT_EQ(*ints, (std::vector<int>{1, 2, 3}));
}

TEST(NotSoSimpleJSON, LongsKeepValuesBeyond32Bits) {
    // 4294967297 is 2^32 + 1, so a detour through 32 bits would turn it into 1. Quoted numbers and
    // exponent notation have to reach the 64-bit list as well.
    auto ids = NotSoSimpleJSON::Parse<Ids>(
        R"({"id": 5000000000, "small": 5000000000, "more": [-9000000000, 4294967297, "6000000000", 2.5e10]})");
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->id, 5000000000LL);
    EXPECT_EQ(ids->small, 2147483647);  // a 32-bit field saturates rather than wrapping
    EXPECT_EQ(ids->more, (std::vector<std::int64_t>{-9000000000LL, 4294967297LL, 6000000000LL, 25000000000LL}));
}

TEST(NotSoSimpleJSON, NestedRecordsListsDictionariesAndNulls) {
    // Misfits sit beside good values on purpose: 2 in a list of records, "2" among integers, 20
    // among texts, and number-like keys that must become int in one map and stay text in the
    // other.
    auto o = NotSoSimpleJSON::Parse<Outer>(R"({
        "inner": 3, "maybe": {"x": 7}, "ptr": {"x": 8},
        "list": [{"x": 1}, 2, {"y": 0}],
        "nullable": [{"x": 1}, "no"],
        "dict": {"one": 1, "two": "2", "3": 3},
        "byNumber": {"10": "ten", "20": 20},
        "d": 0.1, "f": "2.5"})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->inner.x, 5);  // a number where a record belongs: null, so the default
    ASSERT_TRUE(o->maybe);
    EXPECT_EQ(o->maybe->x, 7);
    ASSERT_TRUE(o->ptr);
    EXPECT_EQ(o->ptr->x, 8);
    ASSERT_EQ(o->list.size(), 3u);
    EXPECT_EQ(o->list[0].x, 1);
    // Elements 1 and 2 both end at 5 by different routes: the number 2 is no record, while {"y":
    // 0} is a record that lacks x.
    EXPECT_EQ(o->list[1].x, 5);
    EXPECT_EQ(o->list[2].x, 5);
    ASSERT_EQ(o->nullable.size(), 2u);
    EXPECT_TRUE(o->nullable[0]);
    EXPECT_FALSE(o->nullable[1]);
    EXPECT_EQ(o->dict, (std::map<std::string, int>{{"one", 1}, {"two", 2}, {"3", 3}}));
    EXPECT_EQ(o->byNumber, (std::map<int, std::string>{{10, "ten"}, {20, "20"}}));
    EXPECT_DOUBLE_EQ(o->d, 0.1);
    EXPECT_FLOAT_EQ(o->f, 2.5f);

    // An explicit null and a wrong shape both leave the optional and the pointer empty, and an
    // object where a list belongs gives an empty list without failing the whole parse.
    auto cleared = NotSoSimpleJSON::Parse<Outer>(R"({"maybe": null, "ptr": [1], "list": {}})");
    ASSERT_TRUE(cleared);
    EXPECT_FALSE(cleared->maybe);
    EXPECT_FALSE(cleared->ptr);
    EXPECT_TRUE(cleared->list.empty());
}

TEST(NotSoSimpleJSON, LeafConversions) {
    using N = NotSoSimpleJSON::Node;
    // Each row holds one JSON value followed by its expected text, truth value, integer and
    // floating-point reading.
    struct Case {
        const char* json;
        const char* text;
        bool b;
        std::int64_t l;
        double d;
    } cases[] = {
        {"\"abc\"", "abc", false, 0, 0.0},
        {"\"TRUE\"", "TRUE", true, 0, 0.0},
        {"\"-12\"", "-12", false, -12, -12.0},
        {"\"3.75\"", "3.75", false, 3, 3.75},
        {"42", "42", true, 42, 42.0},
        {"-2.9", "-2.9", true, -2, -2.9},
        {"true", "true", true, 1, 1.0},
        {"false", "false", false, 0, 0.0},
        {"null", "", false, 0, 0.0},
        {"{}", "", false, 0, 0.0},
        {"[1]", "", false, 0, 0.0},
    };
    for (const Case& c : cases) {
        // The rows fix some uneven rules: the number 42 is true but the quoted "-12" is false,
        // "TRUE" counts in capitals, and fractions are cut toward zero, so -2.9 gives -2.
        N n = N::parse(c.json);
        EXPECT_EQ(NotSoSimpleJSON::AsText(n), c.text) << c.json;
        EXPECT_EQ(NotSoSimpleJSON::AsBool(n), c.b) << c.json;
        EXPECT_EQ(NotSoSimpleJSON::AsLong(n), c.l) << c.json;
        EXPECT_DOUBLE_EQ(NotSoSimpleJSON::AsDouble(n), c.d) << c.json;
    }
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    EXPECT_EQ(NotSoSimpleJSON::AsInt(N::parse("-5000000000")), -2147483647 - 1);
    // The input is 2^64 - 1, which a plain cast to a signed 64-bit integer would turn into -1; the
    // limit is expected instead.
    EXPECT_EQ(NotSoSimpleJSON::AsLong(N::parse("18446744073709551615")), INT64_MAX);
}

TEST(NotSoSimpleJSON, ParseableRecordsReadTheirOwnNode) {
    // The keys are not in alphabetical order, so a node that sorted them would be noticed. The 4
    // is no object but still takes up an element.
    auto h = NotSoSimpleJSON::Parse<HasKeys>(R"({"title": "t", "items": [{"z": 1, "a": 2, "m": 3}, 4]})");
    ASSERT_TRUE(h);
    ASSERT_EQ(h->items.size(), 2u);
    EXPECT_EQ(h->items[0].keys, (std::vector<std::string>{"z", "a", "m"}));  // node order
    EXPECT_EQ(h->items[0].a, 0);                                             // not set by name
    EXPECT_TRUE(h->items[1].keys.empty());

    // A record's own failure fails the whole mapping.
    std::string error;
    // The first item reads well and only the second fails, which is enough to lose the title and
    // the first item too.
    EXPECT_FALSE(NotSoSimpleJSON::Parse<HasKeys>(R"({"title": "t", "items": [{"ok": 1}, {"fail": "video"}]})", &error));
    EXPECT_EQ(error, "error parsing file, type unsuported: video");
}

}  // namespace
}  // namespace vandoria
