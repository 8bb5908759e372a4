/*
 * Checks how a text table loads a language file, splits it into sections and answers look-ups.
 * Files come from an in-memory reader that counts its calls, so the tests can tell a real load
 * from a skipped one. A load goes by file name: a name already loaded is not read again, while a
 * failed one leaves the old tables in place and can be tried again. Look-ups return the text or a
 * marker naming the missing key, shaped when the language is Arabic.
 */
#include "core/text/TextTable.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "core/text/ArabicShaper.h"

namespace vandoria {
namespace {

// Resources served from memory; counts every read.
struct FakeResources {
    std::map<std::string, std::string> files;
    // Counted before the file is looked up, so a read of a missing file counts too.
    std::map<std::string, int> reads;
    TextTable::Reader reader() {
        // The lambda keeps a pointer to this object, so the object must stay where it is for as
        // long as a table uses the reader.
        return [this](const std::string& path) -> std::optional<std::string> {
            ++reads[path];
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
};

// Builds a small file with all seven sections, in which only the text of ui_yes varies. The word
// is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Resource(const std::string& word) {
    return R"({"textUI":[{"ui_yes":")" + word +
           R"(","ui_age":"12"}],)"
           R"("textCompanion":[{"companion_hello":"hello"}],)"
           R"("textActivities":[{"act_title":"title"}],)"
           R"("textWords":[{"dog":"dog"}],)"
           R"("textNameCharacters":[{"airplane":"Airplane"}],)"
           R"("textPetsCatalog":[{"pet_cat":"Cat"}],)"
           R"("textUCountriesName":[{"CL":"Chile"}]})";
}

class TextTableTest : public ::testing::Test {
protected:
    // Must be declared before table, since members are built in order and table's initializer
    // calls res.reader().
    FakeResources res;
    TextTable table{res.reader()};
};

TEST_F(TextTableTest, ParsesEverySection) {
    // The table puts the I18N/ folder in front of the name it is given, so the in-memory files
    // need the full path as their key.
    res.files["I18N/nuvix_en"] = Resource("yes");
    table.LoadI18NText("nuvix_en");
    EXPECT_TRUE(table.isTextAppReady());
    EXPECT_EQ(table.lastNameFile(), "nuvix_en");
    const auto L = LANGUAGE::EN;
    EXPECT_EQ(table.GetTextUI("ui_yes", L), "yes");
    EXPECT_EQ(table.GetTextCompanion("companion_hello", L), "hello");
    EXPECT_EQ(table.GetTextActivities("act_title", L), "title");
    EXPECT_EQ(table.GetTextWords("dog", L), "dog");
    EXPECT_EQ(table.GetTextNameCharacter("airplane", L), "Airplane");
    EXPECT_EQ(table.GetTextPetCatalog("pet_cat", L), "Cat");
    EXPECT_EQ(table.GetText(TYPE_I18nText::PetCatalog, "pet_cat", L), "Cat");
    // The six tables do not include the country names.
    EXPECT_FALSE(table.HasCountryTable());
    auto all = table.GetTextAll();
    EXPECT_EQ(all.size(), 6u);
    EXPECT_EQ(all.at("Name Character").at("airplane"), "Airplane");
    EXPECT_EQ(all.at("Pet Catalog").size(), 1u);
}

TEST(TextTableSections, SectionRules) {
    struct Case {
        const char* what;
        std::string resource;
        // No value means that the section is absent or could not be read, which is not the same as
        // an empty table. One bad entry is enough to lose the section: the number in {"a":1} gives
        // no value, not an empty table.
        std::optional<TextTable::Dic> expected;
    } cases[] = {
        {"name matched without case", R"({"TEXTUI":[{"a":"b"}]})", TextTable::Dic{{"a", "b"}}},
        {"first occurrence wins", R"({"textUI":[{"a":"1"}],"textUI2":[{"a":"2"}]})", TextTable::Dic{{"a", "1"}}},
        {"empty object", R"({"textUI":[{}]})", TextTable::Dic{}},
        {"missing section", R"({"textWords":[{"a":"b"}]})", std::nullopt},
        {"no bracket", R"({"textUI":{"a":"b"}})", std::nullopt},
        {"value not a text", R"({"textUI":[{"a":1}]})", std::nullopt},
        {"bracket inside a text cuts the section", R"({"textUI":[{"a":"x[y"}]})", std::nullopt},
        {"not json", R"({"textUI":[{a:b}]})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextTable::ParseSection(c.resource, "textUI"), c.expected);
    }
}

TEST_F(TextTableTest, MissingKeyMarkerPerTableAndLanguage) {
    for (auto lang : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT}) {
        // Each language gets a file under its own name, because loading a name a second time would
        // be skipped.
        res.files["I18N/" + TextTable::FileNameFor(lang)] = Resource("x");
        table.LoadI18NText(TextTable::FileNameFor(lang));
        const std::string code(LanguageName(lang));
        struct Case {
            TYPE_I18nText type;
            const char* label;
        } cases[] = {{TYPE_I18nText::UI, "ui"},
                     {TYPE_I18nText::Companion, "companion"},
                     {TYPE_I18nText::Activities, "activities"},
                     {TYPE_I18nText::Words, "words"},
                     {TYPE_I18nText::NamesCharacters, "name_char"},
                     {TYPE_I18nText::PetCatalog, "pet"}};
        for (const auto& c : cases) {
            std::string marker = "<NF [nope on lang " + code + " (" + c.label + ")]>";
            // Markers go through the shaper in Arabic like any other text, so the expected one
            // does too.
            if (lang == LANGUAGE::AR) marker = ArabicShaper::Shape(marker);
            EXPECT_EQ(table.GetText(c.type, "nope", lang), marker);
        }
    }
    // Never the text of another language: the Portuguese words table lacks "cat".
    EXPECT_EQ(table.GetTextWords("cat", LANGUAGE::PT), "<NF [cat on lang PT (words)]>");
}

TEST_F(TextTableTest, TableNotLoadedGivesUnshapedMarkerAndLogs) {
    engine::Debug::Capture log;
    // With no table at all the marker has the same form as for a missing key, so only the log
    // tells the two cases apart.
    EXPECT_EQ(table.GetTextUI("ui_play", LANGUAGE::ES), "<NF [ui_play on lang ES (ui)]>");
    EXPECT_TRUE(log.Contains("<text> GetTextAny() - DIC NULL ui_play ES"));
    // A section the resource lacks stays null as well.
    res.files["I18N/nuvix_es"] = R"({"textUI":[{"a":"b"}]})";
    table.LoadI18NText("nuvix_es");
    EXPECT_EQ(table.GetTextWords("perro", LANGUAGE::ES), "<NF [perro on lang ES (words)]>");
}

TEST_F(TextTableTest, ArabicTextsAreShapedWithHinduDigits) {
    res.files["I18N/nuvix_ar"] = Resource("\xD9\x86\xD8\xB9\xD9\x85");  // نعم
    table.LoadI18NText("nuvix_ar");
    // Display order puts the last letter first: meem in its final form, ain medial, noon initial.
    EXPECT_EQ(table.GetTextUI("ui_yes", LANGUAGE::AR), "\xEF\xBB\xA2\xEF\xBB\x8C\xEF\xBB\xA7");  // ﻢﻌﻧ
    EXPECT_EQ(table.GetTextUI("ui_age", LANGUAGE::AR), "\xD9\xA1\xD9\xA2");                      // ١٢
    // Country names are never shaped.
    EXPECT_EQ(TextTable::GetArabicString("12", LANGUAGE::EN), "12");
}

TEST_F(TextTableTest, SameNameLoadsOnce) {
    res.files["I18N/nuvix_es"] = Resource("s\xC3\xAD");
    table.LoadI18NText("nuvix_es");
    table.LoadI18NText("nuvix_es");
    // An empty name never reaches the reader, which is why the Spanish file remains the only path
    // counted.
    table.LoadI18NText("");
    EXPECT_EQ(res.reads["I18N/nuvix_es"], 1);
    EXPECT_EQ(res.reads.size(), 1u);
}

TEST_F(TextTableTest, FailedLoadKeepsOldTablesAndIsRetried) {
    res.files["I18N/nuvix_es"] = Resource("s\xC3\xAD");
    table.LoadI18NText("nuvix_es");

    engine::Debug::Capture log;
    table.LoadI18NText("nuvix_pt");  // not there yet
    EXPECT_FALSE(table.isTextAppReady());
    EXPECT_TRUE(log.Contains("<data><language> = LoadI18NText() - File not found nuvix_pt"));
    // The last name changes only on success. If the failed name were kept, the next request for
    // Portuguese would pass for a repeat and never be read.
    EXPECT_EQ(table.lastNameFile(), "nuvix_es");
    // The language argument does not choose the table. Whatever was loaded last answers, so asking
    // for Portuguese still gives the Spanish word.
    EXPECT_EQ(table.GetTextUI("ui_yes", LANGUAGE::PT), "s\xC3\xAD");  // the old tables stay

    res.files["I18N/nuvix_pt"] = Resource("sim");
    table.LoadI18NText("nuvix_pt");  // tried again, now found
    // One read for the failed try and one for the good one.
    EXPECT_EQ(res.reads["I18N/nuvix_pt"], 2);
    EXPECT_TRUE(table.isTextAppReady());
    EXPECT_EQ(table.GetTextUI("ui_yes", LANGUAGE::PT), "sim");

    // An empty resource counts as missing too.
    res.files["I18N/nuvix_en"] = "";
    table.LoadI18NText("nuvix_en");
    EXPECT_FALSE(table.isTextAppReady());
    // Going back to the loaded language makes the texts ready again without a reload.
    table.LoadI18NText("nuvix_pt");
    // Portuguese is still the last name loaded, so this call only turns the ready flag back on;
    // the count below stays at 2.
    EXPECT_TRUE(table.isTextAppReady());
    EXPECT_EQ(res.reads["I18N/nuvix_pt"], 2);
}

TEST_F(TextTableTest, CountryNames) {
    // The country marker carries no language or table name, unlike the markers of the six other
    // tables.
    EXPECT_EQ(table.GetTextCountryName("CL"), "<NF [CL]>");
    table.LoadI18NTextCountriesName("nuvix_ar");  // missing: retried later
    EXPECT_FALSE(table.HasCountryTable());
    res.files["I18N/nuvix_ar"] = R"({"textUCountriesName":[{"CL":"\u062a\u0634\u064a\u0644\u064a"}]})";
    table.LoadI18NTextCountriesName("nuvix_ar");
    table.LoadI18NTextCountriesName("nuvix_ar");
    // The missing file cost one read and the successful load another; the third call found its
    // name already loaded and read nothing.
    EXPECT_EQ(res.reads["I18N/nuvix_ar"], 2);
    EXPECT_TRUE(table.HasCountryTable());
    EXPECT_EQ(table.GetTextCountryName("CL"), "\xD8\xAA\xD8\xB4\xD9\x8A\xD9\x84\xD9\x8A");  // logical order, unshaped
    EXPECT_EQ(table.GetTextCountryName("XX"), "<NF [XX]>");
}

}  // namespace
}  // namespace vandoria
