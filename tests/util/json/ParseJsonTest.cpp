/*
 * Runs the text-table component and the JSON mapper inside a small scene and judges them mostly by
 * what they log. Each scene test points the resource root at a temporary directory, adds the
 * component and lets one frame pass so that it starts. The last test needs no scene and maps two
 * dictionaries directly.
 */
#include "util/json/ParseJson.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "support/BundleTestData.h"
#include "support/EngineFixture.h"
#include "util/json/NewI18nData.h"

namespace vandoria {
namespace {

class ParseJsonTest : public testsupport::EngineTest {
protected:
    // A member, so it is already capturing when a test body creates its component.
    engine::Debug::Capture log;
};

TEST_F(ParseJsonTest, PrintsEachSectionAndTheLinguisticText) {
    testsupport::TempDir resources;
    bundletest::WriteFile(resources.path() + "/I18N/nuvix_tt.json",
                          R"({"TEXTUI": [{"ui_linguistic": "Lingüística", "ui_yes": "Sí"}],)"
                          R"( "textCompanion": [{"c_hi": "Hola"}], "textActivities": [], "textWords": [{"w": "x"}],)"
                          R"( "textNameCharacters": [], "textPetsCatalog": [{"p": "y"}]})");
    // The root has to be set before the frame below, in which the component looks for its table.
    engine::Resources::SetRoot(resources.path());
    auto* parse = engine::GameObject::Create("ParseJson")->AddComponent<ParseJson>();
    Frames(1);
    EXPECT_TRUE(log.Contains(R"({"c_hi": "Hola"})"));
    EXPECT_TRUE(log.Contains(R"({"p": "y"})"));
    ASSERT_TRUE(parse->dicTextUI);
    EXPECT_EQ((*parse->dicTextUI)["ui_yes"], "Sí");
    EXPECT_TRUE(log.Contains("dict['ui_linguistic']: Lingüística"));
    // The table spells this key TEXTUI, and the textUI list stays empty although dicTextUI holds
    // the entries.
    EXPECT_TRUE(parse->listLoaded.textUI.empty());

    // Cleared so that the next match can only come from CreateFile, which writes compact JSON
    // without a space after the colon.
    log.Clear();
    parse->CreateFile({{"a", 1}});
    EXPECT_TRUE(log.Contains(R"({"a":1})"));
}

TEST_F(ParseJsonTest, WithoutTheTableItSaysSo) {
    testsupport::TempDir empty;
    // The directory holds no table, so the lookup fails and is reported in the log.
    engine::Resources::SetRoot(empty.path());
    engine::GameObject::Create("ParseJson")->AddComponent<ParseJson>();
    Frames(1);
    EXPECT_TRUE(log.Contains("ParseJson: no text table I18N/nuvix_tt"));
}

TEST_F(ParseJsonTest, TheMapperOnASceneObjectLogsTheSmallArray) {
    engine::GameObject::Create("mapper")->AddComponent<NotSoSimpleJSON>();
    Frames(1);
    EXPECT_TRUE(log.Contains("NotSoSimpleJSON: [1,2,3] as int[] = [1,2,3]"));
}

TEST(NewI18nDataTest, MapsBothDictionaries) {
    auto data = NotSoSimpleJSON::Parse<NewI18nData>(R"({"textUI": {"a": "1"}, "textCompanion": {"b": "2"}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->textUI.at("a"), "1");
    EXPECT_EQ(data->textCompanion.at("b"), "2");
}

}  // namespace
}  // namespace vandoria
