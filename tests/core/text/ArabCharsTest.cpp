/*
 * Checks the table of Arabic letter codes, written as text such as u0628, and the functions that
 * read it: exact look-ups, clamped slices, random draws, the debug listing and the conversion of
 * codes inside a message. The conversion depends on the static DataManager::lang, and the draws
 * depend on the engine's shared random generator, so the tests set both before they call.
 */
#include "core/text/ArabChars.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include "core/data/DataManager.h"
#include "support/EngineFixture.h"
#include "util/text/UnicodeText.h"

namespace vandoria {
namespace {

class ArabCharsTest : public testsupport::EngineTest {};

// Reads the code straight from the table, without a bounds check, so index must be 0 to 32. It
// gives the slice test expected values that do not pass through the function under test.
std::string Code(int index) { return ArabChars::arabChars()[static_cast<size_t>(index)].unicode; }

TEST_F(ArabCharsTest, TheTableHoldsItsThirtyThreeEntriesInOrder) {
    const auto& table = ArabChars::arabChars();
    ASSERT_EQ(table.size(), 33u);
    EXPECT_EQ(table[0].unicode, "u064E");
    EXPECT_EQ(table[0].charName, "Fathah");
    EXPECT_EQ(table[0].vowelType, ArVowelType::Short);
    EXPECT_EQ(table[3].vowelType, ArVowelType::Long);
    EXPECT_FALSE(table[6].IsVowel());
    EXPECT_EQ(table[23].charName, "Ta\xCA\xBE");  // with U+02BE
    EXPECT_EQ(table[28].charName, "Ha\xCA\xBE");
    EXPECT_EQ(table[32].unicode, "u066E");
    EXPECT_EQ(table[32].alphabethSimilar, "db");
    EXPECT_EQ(static_cast<int>(ArVowelType::Long), 2);
}

TEST_F(ArabCharsTest, LookUpsMatchTheCodeExactly) {
    EXPECT_EQ(ArabChars::GetArabChar("u0628"), UnicodeText::FromUtf32(U"\u0628"));
    EXPECT_EQ(ArabChars::GetArabChar("u0629"), std::nullopt) << "teh marbuta is not in the table";
    EXPECT_EQ(ArabChars::GetArabChar("U0628"), std::nullopt) << "codes are matched exactly";
    EXPECT_EQ(ArabChars::GetAlphabetSimilarID("u0647"), "h") << "the first of the two entries";
    EXPECT_EQ(ArabChars::GetAlphabetSimilarID("u0636"), "d_");
    EXPECT_EQ(ArabChars::GetAlphabetSimilarID("x"), std::nullopt);
    EXPECT_EQ(ArabChars::GetUnicodeVowels(),
              (std::vector<std::string>{"u064E", "u0650", "u064F", "u0627", "u064A", "u0648"}));
}

TEST_F(ArabCharsTest, SlicesClampToTheTable) {
    const auto all = ArabChars::GetUnicodeStringList();
    ASSERT_EQ(all.size(), 33u);
    // u0647 stands in two entries, so the 33 entries hold 32 distinct codes. The random test below
    // counts on that number.
    EXPECT_EQ(std::count(all.begin(), all.end(), "u0647"), 2);
    struct Case {
        int start, count;
        std::vector<int> entries;
    } cases[] = {
        {30, 10, {30, 31, 32}}, {40, 2, {32}}, {0, 0, {}}, {-1, 3, {}}, {5, -2, {}}, {0, 2, {0, 1}}, {31, 1, {31}},
    };
    // A start past the end is pulled back to the last entry, so 40, 2 gives entry 32 alone, and a
    // count past the end is cut, so 30, 10 gives 30 to 32. A negative start or count gives an
    // empty list and is not clamped to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ", " + std::to_string(c.count));
        std::vector<std::string> expected;
        for (int i : c.entries) expected.push_back(Code(i));
        EXPECT_EQ(ArabChars::GetUnicodeStringList(c.start, c.count), expected);
    }
}

TEST_F(ArabCharsTest, RandomCodesComeFromTheSharedGenerator) {
    engine::Random::InitState(7);
    std::vector<std::string> first;
    for (int i = 0; i < 20; ++i) first.push_back(ArabChars::GetUnicodeRandom());
    // The same seed must repeat the first 20 codes, which shows that the draws use no generator of
    // their own. The run then goes on to 2000 draws, plenty for each of the 32 codes to turn up.
    engine::Random::InitState(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string code = ArabChars::GetUnicodeRandom();
        if (i < 20) {
            EXPECT_EQ(code, first[static_cast<size_t>(i)]);
        }
        ++seen[code];
    }
    EXPECT_EQ(seen.size(), 32u) << "every distinct code is drawn";
    EXPECT_TRUE(seen.count("u066E"));
}

TEST_F(ArabCharsTest, HandleConvertsCodesOnlyInArabic) {
    const std::string msg = "u064Eu0628 12";
    DataManager::lang = LANGUAGE::ES;
    EXPECT_EQ(ArabChars::Handle(msg), msg);
    // In the second message below, the last letter comes out first: ba is isolated (FE8F) because
    // alef does not join to the letter after it, then alef is final (FE8E) and the first ba is
    // initial (FE91).
    DataManager::lang = LANGUAGE::AR;
    // The fathah is dropped, ba alone takes its isolated form, and the digits are Hindu,
    // in display order (the number keeps 1 before 2, left of the letter).
    EXPECT_EQ(UnicodeText::ToUtf32(ArabChars::Handle(msg)), U"\u0661\u0662 \uFE8F");
    // A code inside a longer word: ba, alef and ba from "u0628u0627u0628".
    EXPECT_EQ(UnicodeText::ToUtf32(ArabChars::Handle("u0628u0627u0628")), U"\uFE8F\uFE8E\uFE91");
    // A code is replaced by its letter before shaping, so it gives the same result as the letter
    // typed directly, even with Latin text right behind it.
    EXPECT_EQ(ArabChars::Handle("u0628x"), ArabChars::Handle(UnicodeText::FromUtf32(U"\u0628x")));
    EXPECT_EQ(UnicodeText::ToUtf32(ArabChars::Handle("U0628")), U"U\u0660\u0666\u0662\u0668")
        << "case-sensitive: no letter, only the digits converted";
}

TEST_F(ArabCharsTest, DebugOutputListsEverySimilarIdInUpperCase) {
    engine::Debug::Capture log;
    ArabChars::DebugOutputACS("ac_");
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].message, "===========DebugOutputACS===========");
    const std::string& text = log.entries()[1].message;
    // One line for each table entry, so the similar id of u0647 is not merged across its two
    // entries. Only the id is put in upper case; the prefix stays as passed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
    EXPECT_EQ(text.substr(0, 9), "ac_A\nac_I");
    EXPECT_NE(text.find("ac_HEH\n"), std::string::npos);
    EXPECT_NE(text.find("ac_DB\n"), std::string::npos);
}

}  // namespace
}  // namespace vandoria
