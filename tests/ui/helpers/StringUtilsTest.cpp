/*
 * Pins down the text helpers by literal input and expected output, on UTF-8 strings whose
 * positions and lengths are counted in characters or UTF-16 units rather than bytes. Odd input has
 * a defined result throughout: it is clamped, left unchanged or turned into an empty text.
 * Non-ASCII letters are written as byte escapes, and a literal is broken after an escape where
 * following letters such as "abc" would be read as more hex digits. The tests are independent of
 * each other and can run in any order.
 */
#include "ui/helpers/StringUtils.h"

#include <gtest/gtest.h>

using namespace vandoria;

namespace {

TEST(StringUtils, CaseAndLetterChecks) {
    EXPECT_EQ(StringUtils::UCFirst(""), "");
    EXPECT_EQ(StringUtils::UCFirst("hola"), "Hola");
    EXPECT_EQ(StringUtils::UCFirst("\xC3\xB1u"), "\xC3\x91u");  // ñu -> Ñu
    // Both checks judge the whole string: a space fails both, one digit fails the first, and an
    // empty string is neither. The letter ñ does not count as alphabetic here.
    struct Case {
        const char* s;
        bool alpha, alnum;
    } const cases[] = {
        {"abcXYZ", true, true}, {"abc1", false, true},      {"", false, false},
        {"a b", false, false},  {"\xC3\xB1", false, false}, {"007", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::IsAlpha(c.s), c.alpha) << c.s;
        EXPECT_EQ(StringUtils::IsAlphaNumeric(c.s), c.alnum) << c.s;
    }
}

TEST(StringUtils, Replacements) {
    EXPECT_EQ(StringUtils::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringUtils::ReplaceFirst("abc", "x", "+"), "abc");
    // An empty search text matches nothing, instead of matching at position 0 and putting the "+"
    // in front.
    EXPECT_EQ(StringUtils::ReplaceFirst("abc", "", "+"), "abc");
    // Takes out three units from position 1, "ell", and puts "EY" in their place; the replacement
    // need not have the same length.
    EXPECT_EQ(StringUtils::ReplaceAt("hello", 1, 3, "EY"), "hEYo");
    // Counted in UTF-16 units: "ñ" is one.
    EXPECT_EQ(StringUtils::ReplaceAt("\xC3\xB1"
                                     "abc",
                                     1, 1, "X"),
              "\xC3\xB1"
              "Xbc");
    // Out-of-range positions and lengths are clamped instead of failing.
    EXPECT_EQ(StringUtils::ReplaceAt("abc", 2, 10, "Z"), "abZ");
    // Position 7 is clamped to the end, 3, where nothing is left to take out, so the Z is
    // appended.
    EXPECT_EQ(StringUtils::ReplaceAt("abc", 7, 1, "Z"), "abcZ");
    // Position -3 is clamped to 0 and the length stays 1, so the Z replaces the a.
    EXPECT_EQ(StringUtils::ReplaceAt("abc", -3, 1, "Z"), "Zbc");
}

TEST(StringUtils, RemoveAccentsOnlyTouchesTheSixVowelsWithMarks) {
    EXPECT_EQ(StringUtils::RemoveAccents("\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC"), "aeiouu");
    EXPECT_EQ(StringUtils::RemoveAccents("\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A\xC3\x9C"), "AEIOUU");
    // Letters with other marks pass through unchanged, even ã, which is a vowel.
    const std::string kept = "\xC3\xB1\xC3\xA7\xC3\xA3";  // ñ ç ã
    EXPECT_EQ(StringUtils::RemoveAccents(kept), kept);
    EXPECT_EQ(StringUtils::RemoveAccents("Ping\xC3\xBC"
                                         "ino"),
              "Pinguino");
}

TEST(StringUtils, GetBetween) {
    // The text runs from the opening mark to the first closing one, or to the end when none
    // follows. With the marks in reverse order, the text between them is still returned.
    struct Case {
        const char* s;
        const char* expected;
    } const cases[] = {
        {"say [hello] now", "hello"}, {"[a]b]", "a"},       {"no end [tail", "tail"},
        {"none at all", ""},          {"]first[", "first"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::GetBetween(c.s, u'[', u']'), c.expected) << c.s;
}

TEST(StringUtils, GetToCompleteString) {
    // Each letter of the word becomes one underscore, so ñ gives one although it takes two bytes.
    // The characters of the last argument are dropped from the result, as the full stop is in the
    // next case.
    EXPECT_EQ(StringUtils::GetToCompleteString("the cat", "cat", ""), "the ___");
    EXPECT_EQ(StringUtils::GetToCompleteString("cat and cat.", "cat", "."), "___ and ___");
    EXPECT_EQ(StringUtils::GetToCompleteString("el ni\xC3\xB1o", "ni\xC3\xB1o", ""), "el ____");
    // An empty word is not a pattern.
    EXPECT_EQ(StringUtils::GetToCompleteString("abc", "", "b"), "ac");
}

TEST(StringUtils, ClockFormat) {
    EXPECT_EQ(StringUtils::ToClockFormat(9, 5), "09:05");
    EXPECT_EQ(StringUtils::ToClockFormat(10, 30), "10:30");
    EXPECT_EQ(StringUtils::ToClockFormat(0, 0), "00:00");
}

// A code is "u" and hexadecimal digits. Among the rejected ones, "u110000" is the first value past
// the Unicode range and "uD800" is half of a surrogate pair.
TEST(StringUtils, CharacterCodes) {
    EXPECT_EQ(StringUtils::GetUnicodeFromChar("A", false), "u0041");
    EXPECT_EQ(StringUtils::GetCharFromUnicode("u0041"), "A");
    EXPECT_EQ(StringUtils::GetCharFromUnicode("u0627"), "\xD8\xA7");  // alef
    EXPECT_EQ(StringUtils::GetUnicodeFromChar("\xD8\xA7", false), "u0627");
    // A presentation form of beh normalises to beh.
    EXPECT_EQ(StringUtils::GetUnicodeFromChar("\xEF\xBA\x91", false), "uFE91");
    EXPECT_EQ(StringUtils::GetUnicodeFromChar("\xEF\xBA\x91", true), "u0628");
    // Above 16 bits: a surrogate pair; the code of its first unit.
    EXPECT_EQ(StringUtils::GetCharFromUnicode("u1F600"), "\xF0\x9F\x98\x80");
    // 1F600 less 10000 is F600; its upper ten bits are 3D, and D800 plus 3D gives D83D.
    EXPECT_EQ(StringUtils::GetUnicodeFromChar("\xF0\x9F\x98\x80", false), "uD83D");
    // Bad input gives an empty text instead of failing.
    for (const char* bad : {"", "u", "uXYZ", "u110000", "uD800", "u0041zz", "u123456789"})
        EXPECT_EQ(StringUtils::GetCharFromUnicode(bad), "") << bad;
    // No character means no code, not even a bare "u".
    EXPECT_EQ(StringUtils::GetUnicodeFromChar("", true), "");
}

}  // namespace
