/*
 * Loads the real text tables from the source tree and checks that the four languages agree on
 * their keys, that the keys the game asks for exist, and that Arabic comes out shaped. The fixture
 * points the engine's resource root at the source folder for the length of each test, and the
 * tables then read their files through it.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"

#include "core/text/LangHelper.h"
#include "core/text/TextTable.h"

namespace vandoria {
namespace {

// The text tables shipped with the game, read from the source tree.
class I18nResources : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so the old one is kept and put back in
        // TearDown. Without that, later tests in the same run would read from the source tree.
        saved_ = engine::Resources::root();
        engine::Resources::SetRoot(VANDORIA_SOURCE_RESOURCES);
    }
    void TearDown() override { engine::Resources::SetRoot(saved_); }

    static constexpr LANGUAGE kLanguages[] = {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT};

private:
    std::string saved_;
};

// Drops the values, which differ between languages, so that two tables can be compared by their
// keys alone. A failed comparison then prints the key sets.
std::set<std::string> Keys(const TextTable::Dic& d) {
    std::set<std::string> keys;
    for (const auto& [k, v] : d) keys.insert(k);
    return keys;
}

TEST_F(I18nResources, EveryLanguageHasAllSectionsWithTheSameKeys) {
    TextTable reference;
    // English is the yardstick: the other languages must have exactly its keys, so a key added to
    // one file has to be added to the other three too.
    reference.LoadI18NText("nuvix_en");
    reference.LoadI18NTextCountriesName("nuvix_en");
    // These must be ASSERTs, because the tables are optionals that are dereferenced further down.
    ASSERT_TRUE(reference.isTextAppReady());
    ASSERT_TRUE(reference.HasCountryTable());
    for (auto lang : kLanguages) {
        SCOPED_TRACE(std::string(LanguageName(lang)));
        TextTable table;
        table.LoadI18NText(TextTable::FileNameFor(lang));
        table.LoadI18NTextCountriesName(TextTable::FileNameFor(lang));
        ASSERT_TRUE(table.isTextAppReady());
        for (const auto* dic :
             {&table.dicTextUI, &table.dicTextCompanion, &table.dicTextActivities, &table.dicTextWords,
              &table.dicTextNameCharacter, &table.dicTextPetCatalog, &table.dicTextCountriesName})
            EXPECT_TRUE(dic->has_value());
        auto all = table.GetTextAll();
        auto ref = reference.GetTextAll();
        for (const auto& [name, dic] : all) {
            EXPECT_EQ(Keys(dic), Keys(ref.at(name))) << name;
            for (const auto& [k, v] : dic) EXPECT_FALSE(v.empty()) << k;
        }
        // GetTextAll leaves out the country names, so they need a comparison of their own.
        EXPECT_EQ(Keys(*table.dicTextCountriesName), Keys(*reference.dicTextCountriesName));
    }
}

TEST_F(I18nResources, KeysTheGameAsksFor) {
    const char* uiKeys[] = {
        "ui_play",
        "ui_yes",
        "ui_no",
        "ui_lang",
        "ui_parents_area",
        "ui_school_area",
        "general_was_a_error",
        "general_need_internet_to_continue",
        "general_try_again",
        "general_incorrect_data_try_again",
        "ui_internet_lost_title_advice",
        "ui_internet_lost_description_advice",
        "ui_internet_lost_assetbundles_title_advice",
        "ui_internet_lost_assetbundles_description_advice",
        "ui_advice_synchornization_data",
        "ui_advice_synchornization_logs",
        "ui_linguistic",
        "ui_logical",
        "ui_naturalist",
        "ui_visual",
        "ui_musical",
        "ui_kinesthetic",
        "ui_intrapersonal",
        "ui_interpersonal",
    };
    // Loading Spanish alone is enough here, since the test above holds the other languages to the
    // same keys.
    TextTable table;
    table.LoadI18NText("nuvix_es");
    table.LoadI18NTextCountriesName("nuvix_es");
    // Keys are looked up in the table itself, because GetTextUI answers a missing key with a
    // marker text and so never comes back empty.
    for (const char* k : uiKeys) EXPECT_TRUE(table.dicTextUI->count(k)) << k;
    for (auto lang : kLanguages) EXPECT_TRUE(table.dicTextUI->count(LangHelper::GetLangUIByLanguage(lang)));
    for (const char* k : {"companion_great", "companion_very_good", "companion_fantastic"})
        EXPECT_TRUE(table.dicTextCompanion->count(k)) << k;
    // These are character ids rather than words to show: NuvixCharacterIds gives airplane for the
    // letter A and rabbit for u064E.
    for (const char* k :
         {"airplane", "elephant", "island", "organ", "unicorn", "rabbit", "penguin", "owl", "giraffe", "wolf", "rhino"})
        EXPECT_TRUE(table.dicTextNameCharacter->count(k)) << k;
    for (const char* k : {"pet_dog_1", "pet_cat_1"}) EXPECT_TRUE(table.dicTextPetCatalog->count(k)) << k;
    EXPECT_EQ(table.GetTextUI("ui_play", LANGUAGE::ES), "Jugar");
    EXPECT_EQ(table.GetTextCountryName("ui_country_cl"), "Chile");
}

TEST_F(I18nResources, ArabicTableIsShaped) {
    TextTable table;
    table.LoadI18NText("nuvix_ar");
    // "استراحة بعد 30 دقيقة من اللعب": Hindu digits, presentation forms only, no plain Arabic letters left.
    std::string text = table.GetTextUI("ui_time_limit_time_desc", LANGUAGE::AR);
    // The digits become U+0663 U+0660 and keep their reading order, 3 before 0, although the words
    // around them are reversed.
    EXPECT_NE(text.find("\xD9\xA3\xD9\xA0"), std::string::npos);  // ٣٠
    EXPECT_EQ(text.find("30"), std::string::npos);
    // In UTF-8 the byte D8 can only be the first byte of U+0600 to U+063F. Presentation forms
    // begin with EF and Hindu digits with D9, so shaped text does not trip this check.
    EXPECT_EQ(text.find("\xD8"), std::string::npos);  // no letter of U+0600..U+063F in logical form
}

}  // namespace
}  // namespace vandoria
