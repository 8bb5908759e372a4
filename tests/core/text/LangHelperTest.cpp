/*
 * Checks the language helpers: alphabets with letter replacements, the key of each language's
 * name, the choice of word language, and the map from letters to character ids.
 */
#include "core/text/LangHelper.h"

#include <gtest/gtest.h>

#include "core/text/NuvixCharacterIds.h"

namespace vandoria {
namespace {

TEST(LangHelper, AlphabetsWithExceptionsAndUpperCase) {
    auto en = LangHelper::GetAlphaList(true, {{"n", "m"}}, LANGUAGE::EN);
    ASSERT_EQ(en.size(), 26u);
    // The exception turns n, at index 13, into m before upper case is applied, so M stands there
    // and at its own index 12.
    EXPECT_EQ(en[13], "M");
    EXPECT_EQ(en[12], "M");
    EXPECT_EQ(en[25], "Z");

    auto es = LangHelper::GetAlphaList(true, {}, LANGUAGE::ES);
    ASSERT_EQ(es.size(), 27u);
    EXPECT_EQ(es[13], "N");
    EXPECT_EQ(es[14], "\xC3\x91");  // Ñ after N
    EXPECT_EQ(LangHelper::GetAlphaList(false, {}, LANGUAGE::AR).size(), 27u);
    EXPECT_EQ(LangHelper::GetAlphaList(false, {}, LANGUAGE::PT).size(), 26u);

    // The last matching row wins; rows are matched against the alphabet's letter.
    auto rows = LangHelper::GetAlphaList(false, {{"a", "x"}, {"a", "y"}, {"y", "q"}}, LANGUAGE::EN);
    // Replacements are not chained: a becomes y through its second row, and the row for y does not
    // then turn it into q. Only the alphabet's own y, at index 24, becomes q.
    EXPECT_EQ(rows[0], "y");
    EXPECT_EQ(rows[24], "q");
}

TEST(LangHelper, LanguageKeysAndWordLanguage) {
    EXPECT_EQ(LangHelper::GetLangUIByLanguage(LANGUAGE::ES), "ui_spanish");
    EXPECT_EQ(LangHelper::GetLangUIByLanguage(LANGUAGE::EN), "ui_english");
    EXPECT_EQ(LangHelper::GetLangUIByLanguage(LANGUAGE::AR), "ui_arab");
    EXPECT_EQ(LangHelper::GetLangUIByLanguage(LANGUAGE::PT), "ui_portuguese");

    EXPECT_EQ(LangHelper::GetLangWord(LANGUAGE::PT, LANGUAGE::ES, "EN"), "PT");
    // Portuguese as the first language is returned as it is. For Arabic the third argument
    // decides, and when it is empty or the text "null" the second language is used.
    EXPECT_EQ(LangHelper::GetLangWord(LANGUAGE::AR, LANGUAGE::ES, "EN"), "EN");
    EXPECT_EQ(LangHelper::GetLangWord(LANGUAGE::AR, LANGUAGE::ES, ""), "ES");
    EXPECT_EQ(LangHelper::GetLangWord(LANGUAGE::AR, LANGUAGE::EN, "null"), "EN");

    LangHelper::SetSignUpLang(LANGUAGE::PT);
    EXPECT_EQ(LangHelper::GetSignUpLang(), LANGUAGE::PT);
}

TEST(NuvixCharacterIds, LettersToCharacters) {
    NuvixCharacterIds ids;
    // Before the dictionary is prepared, a look-up gives no value instead of failing, so a
    // forgotten call shows up only as missing characters.
    EXPECT_FALSE(ids.GetNuvixCharacterByLetter("A"));  // not built yet
    ids.PrepareDictionaryCharactersIDs();
    EXPECT_EQ(ids.GetNuvixCharacterByLetter("A"), "airplane");
    EXPECT_EQ(ids.GetNuvixCharacterByLetter("u064E"), "rabbit");
    EXPECT_EQ(ids.GetNuvixCharacterByLetter("u0648"), "rhino");
    EXPECT_FALSE(ids.GetNuvixCharacterByLetter("B"));
    EXPECT_FALSE(ids.GetNuvixCharacterByLetter("a"));
    EXPECT_EQ(ids.charactersdIDs.size(), 11u);
}

}  // namespace
}  // namespace vandoria
