/*
 * Checks that case mapping works on whole code points of UTF-8 text, and that decoding to UTF-32
 * and encoding again restores the same bytes.
 */
#include "util/text/UnicodeText.h"

#include <gtest/gtest.h>

namespace vandoria {
namespace {

TEST(UnicodeText, UpperCasesAccentedLettersAndEnye) {
    // A literal is split where a or A follows a hex escape, which would otherwise take that letter
    // as one more digit.
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"\xC3\xB1"
         "and\xC3\xBA",
         "\xC3\x91"
         "AND\xC3\x9A"},  // ñandú
        {"\xC3\xA9\xC3\xA0\xC3\xA7\xC3\xA3\xC3\xB5\xC3\xBC",
         "\xC3\x89\xC3\x80\xC3\x87\xC3\x83\xC3\x95\xC3\x9C"},  // éàçãõü
        {"coraz\xC3\xB3n", "CORAZ\xC3\x93N"},
        {"istanbul", "ISTANBUL"},  // no locale-specific dotted I
        {"\xD8\xA8", "\xD8\xA8"},  // Arabic has no case
    };
    for (const auto& c : cases) EXPECT_EQ(UnicodeText::ToUpper(c.in), c.out);
    EXPECT_EQ(UnicodeText::ToLower("\xC3\x91U"), "\xC3\xB1u");
}

TEST(UnicodeText, CodePointRoundTrip) {
    std::string text = "a\xC3\xB1\xD8\xA8\xF0\x9F\x98\x80";  // a ñ beh and an emoji
    auto cps = UnicodeText::ToUtf32(text);
    // Sequences of 1, 2, 2 and 4 bytes give one element each.
    EXPECT_EQ(cps, (std::u32string{U'a', 0xF1, 0x628, 0x1F600}));
    EXPECT_EQ(UnicodeText::FromUtf32(cps), text);
}

}  // namespace
}  // namespace vandoria
