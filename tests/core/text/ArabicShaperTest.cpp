#include "core/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include "util/text/UnicodeText.h"

namespace vandoria {
namespace {

std::u32string Shaped(std::string_view text, ArabicShaper::Options o = {}) {
    return UnicodeText::ToUtf32(ArabicShaper::Shape(text, o));
}

// Display order is left to right, so an Arabic word comes out last letter first.
TEST(ArabicShaper, ContextualFormsLigaturesAndDisplayOrder) {
    struct Case {
        const char* what;
        std::string_view text;
        std::u32string expected;
    } cases[] = {
        // beh yeh teh: initial, medial, final
        {"joined word", "\xD8\xA8\xD9\x8A\xD8\xAA", U"\uFE96\uFEF4\uFE91"},
        // lam alef alone: the isolated ligature
        {"lam-alef", "\xD9\x84\xD8\xA7", U"\uFEFB"},
        // seen lam alef meem: lam-alef after a joining letter takes its final form; meem stands alone
        {"lam-alef inside a word", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", U"\uFEE1\uFEFC\uFEB3"},
        // one letter alone
        {"isolated letter", "\xD8\xA8", U"\uFE8F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shaped(c.text), c.expected);
    }
}

TEST(ArabicShaper, DigitsBecomeHinduAndKeepTheirOrder) {
    // "عمري 12 سنة": the number reads 1 then 2, between the reordered words
    auto out = Shaped("\xD8\xB9\xD9\x85\xD8\xB1\xD9\x8A 12 \xD8\xB3\xD9\x86\xD8\xA9");
    EXPECT_EQ(out, U"\uFE94\uFEE8\uFEB3 \u0661\u0662 \uFEF1\uFEAE\uFEE4\uFECB");
    EXPECT_EQ(Shaped("12", {false, false}), U"12");
}

TEST(ArabicShaper, DiacriticsRemovedUnlessKept) {
    // fatha on beh, then yeh teh
    std::string_view text = "\xD8\xA8\xD9\x8E\xD9\x8A\xD8\xAA";
    EXPECT_EQ(Shaped(text), U"\uFE96\uFEF4\uFE91");
    // Kept, the mark stays after its letter in display order.
    EXPECT_EQ(Shaped(text, {true, true}), U"\uFE96\uFEF4\uFE91\u064E");
    EXPECT_TRUE(ArabicShaper::IsDiacritic(0x064E));
    EXPECT_FALSE(ArabicShaper::IsDiacritic(0x0628));
    EXPECT_FALSE(ArabicShaper::IsDiacritic(0x0301));  // a Latin accent is not touched
}

TEST(ArabicShaper, LatinTextAndLinesStayInPlace) {
    EXPECT_EQ(ArabicShaper::Shape("<NF [ui_play on lang AR (ui)]>"), "<NF [ui_play on lang AR (ui)]>");
    EXPECT_EQ(ArabicShaper::Shape(""), "");
    // Each line is reordered on its own.
    EXPECT_EQ(Shaped("\xD9\x84\xD8\xA7\n\xD8\xA8\r\nabc"), U"\uFEFB\n\uFE8F\r\nabc");
}

}  // namespace
}  // namespace vandoria
