// Free games (codes with "GME") do not name their intelligence in their letters: each sets
// the one its catalogue list gives before it loads its records. Checked over the whole
// catalogue: that key exists and the game's progress is filed under it.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class FreeGamesTest : public testsupport::EngineTest {
protected:
    FreeGamesTest() {
        engine::Debug::SetLogEnabled(false);
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::EN);
        coretest::LogInWithOneChild(*dm, 7);
        host = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
        Frames(1);
    }
    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
};

TEST_F(FreeGamesTest, EveryFreeGameIsFiledUnderItsCatalogueIntelligence) {
    std::map<std::string, std::string> keyOf;
    for (const auto& [key, codes] : host->pkActivities) {
        ASSERT_NE(std::find(DataManager::keysIntelligences.begin(), DataManager::keysIntelligences.end(), key),
                  DataManager::keysIntelligences.end())
            << key;
        for (const std::string& code : codes) {
            if (code.find("_GME_") == std::string::npos) continue;
            EXPECT_TRUE(keyOf.emplace(code, key).second) << code << " is listed twice";
        }
    }
    ASSERT_FALSE(keyOf.empty());
    for (const auto& [code, key] : keyOf) {
        SCOPED_TRACE(code);
        // What the game does at its start, after a close emptied the host's codes.
        host->CleanDataLastActivity();
        ActivityManager::activityIntelligence = key;
        host->LoadInfoIntelligenceSimulate(code, true);
        EXPECT_EQ(ActivityManager::activityIntelligence, key);
        ASSERT_TRUE(host->intelligenceData);
        EXPECT_EQ(host->intelligenceData->name, key);
        EXPECT_EQ(host->activityData->name, code);
        host->SaveNewActivityData();
        auto stored = ChildProgressFiles::LoadIntelligenceData(key, "7");
        ASSERT_TRUE(stored);
        EXPECT_TRUE(std::any_of(stored->activities.begin(), stored->activities.end(),
                                [&](const ActivityData& a) { return a.name == code; }));
        // Its letters alone would have filed it under another intelligence.
        ActivityManager::activityToPlay = code;
        if (key != "MUS") EXPECT_NE(ActivityManager::GetIntelligencePlayed(), key);
    }
}

}  // namespace
}  // namespace vandoria
