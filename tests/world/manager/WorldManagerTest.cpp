/*
 * Drives the manager through visits to the world and back to MenuHouses, and checks its timing,
 * its flags, its saves and the records and objects it hands out. The fixture's recorder notes
 * calls with their times, and the class below turns them into offsets from the latest refresh. A
 * refresh requested with SetNeedRefreshWorld waits for the next build, so tests that rely on one
 * raise it before Enter. The manager outlives the scenes, so state from one visit can meet the
 * next.
 */
#include "world/manager/WorldManager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/progress/ChildProgressFiles.h"
#include "world/effectors/TileTeleporter.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class WorldManagerTest : public worldtest::WorldSceneTest {
protected:
    // The calls made since the refresh, as seconds after it.
    std::vector<std::pair<std::string, float>> Timeline() const {
        // Without a ClimateRefresh the last call serves as the starting point. With no calls at
        // all this is null, but then neither loop runs and it is never read.
        const auto* refresh = recorder->calls.empty() ? nullptr : &recorder->calls.back();
        // Runs to the end without a break, so the last ClimateRefresh wins even when calls of
        // earlier visits are still in the list.
        for (const auto& c : recorder->calls)
            if (c.what == "ClimateRefresh") refresh = &c;
        std::vector<std::pair<std::string, float>> out;
        bool after = false;
        for (const auto& c : recorder->calls) {
            // Compared by address and not by name, so an older refresh cannot start the timeline.
            // With the refresh at 20.0, a Coins call at 22.5 comes out as 2.5.
            if (&c == refresh) after = true;
            if (after && c.what != "ClimateRefresh" && c.what != "HideAll")
                out.emplace_back(c.what, c.at - refresh->at);
        }
        return out;
    }
    static void ExpectTimes(const std::vector<std::pair<std::string, float>>& got,
                            const std::vector<std::pair<std::string, float>>& want, const char* what) {
        // A failed ASSERT leaves this helper at once, which keeps the loop from reading past the
        // end of the shorter list.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, want[i].first) << what;
            EXPECT_NEAR(got[i].second, want[i].second, 2.0f / 64.0f) << what << " " << got[i].first;
        }
    }
};

TEST_F(WorldManagerTest, EachArrivalRefreshesOnceAndStartsCoinsEggsAndHintsOnTime) {
    struct Case {
        const char* what;
        bool inSeason, easter;
        std::vector<std::pair<std::string, float>> want;
    };
    // At Easter the hints move as well: the eggs come at 4.5 and HintsInit shifts from 5.0 to 7.0.
    // A season other than Easter keeps the plain times.
    const Case cases[] = {
        {"no season", false, false, {{"Coins", 2.5f}, {"HintsInit", 5.0f}}},
        {"Easter", true, true, {{"Coins", 2.5f}, {"Eggs", 4.5f}, {"HintsInit", 7.0f}}},
        {"another season", true, false, {{"Coins", 2.5f}, {"HintsInit", 5.0f}}},
    };
    for (const Case& c : cases) {
        recorder->inSeason = c.inSeason;
        recorder->easter = c.easter;
        Debug::Capture log;
        WorldManager::instance->SetNeedRefreshWorld();
        ASSERT_TRUE(Enter("PK_MAT_World", "MAT")) << c.what;
        // Eight seconds go past the last expected call at 7.0, so an extra call before then would
        // show as a wrong list size.
        RunFor(8.0f);
        EXPECT_EQ(log.Count("<worldmanager> - REFRESH WORLD"), 1u) << c.what;
        ExpectTimes(Timeline(), c.want, c.what);
        SceneManager::LoadScene("MenuHouses");
        ASSERT_TRUE(GoTo("MenuHouses"));
    }
}

TEST_F(WorldManagerTest, LeavingEarlyStopsTheDelayedCallsAndLowersTheFlags) {
    // The times fall before Coins at 2.5, between Coins and HintsInit at 5.0, and after both, so
    // the expected counts are 0 and 0, 1 and 0, then 1 and 1.
    for (float leaveAfter : {1.0f, 3.0f, 6.0f}) {
        recorder->calls.clear();
        WorldManager::instance->SetNeedRefreshWorld();
        ASSERT_TRUE(Enter("PK_MAT_World", "MAT"));
        EXPECT_TRUE(WorldManager::instance->worldCreated);
        RunFor(leaveAfter);
        SceneManager::LoadScene("MenuHouses");
        ASSERT_TRUE(GoTo("MenuHouses"));
        Frames(1);
        EXPECT_FALSE(WorldManager::instance->worldCreated) << "lowered on leaving";
        EXPECT_FALSE(WorldManager::instance->navMeshesCreated);
        // Goes past the moments when the remaining calls were due, so one that survived the change
        // of scene would be counted.
        RunFor(8.0f);
        EXPECT_EQ(recorder->Count("Coins"), leaveAfter > 2.5f ? 1 : 0) << leaveAfter;
        EXPECT_EQ(recorder->Count("HintsInit"), leaveAfter > 5.0f ? 1 : 0) << leaveAfter;
    }
}

TEST_F(WorldManagerTest, ARequestMadeOutsideTheWorldWaitsForTheNextBuild) {
    ASSERT_TRUE(Enter("PK_MAT_World", "MAT"));
    SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    Debug::Capture log;
    WorldManager::instance->SetNeedRefreshWorld();
    // These frames must pass without a refresh and without losing the request, because the entry
    // below makes none of its own.
    Frames(30);
    EXPECT_EQ(log.Count("<worldmanager> - REFRESH WORLD"), 0u);
    ASSERT_TRUE(Enter("PK_MAT_World", "MAT"));
    Frames(30);
    EXPECT_EQ(log.Count("<worldmanager> - REFRESH WORLD"), 1u);
    EXPECT_FALSE(WorldManager::instance->needRefreshWorld);
}

TEST_F(WorldManagerTest, LosingFocusOrPausingSavesTheWorldsCoinsOnlyInTheWorld) {
    namespace fs = std::filesystem;
    // Searches the whole data folder and gives an empty path when there is no match. It searches
    // anew on each call, since the file is deleted and written again during the test.
    const auto account = [&] {
        for (const auto& e : fs::recursive_directory_iterator(data.path()))
            if (e.path().filename().string().find("zuka_user_data") != std::string::npos) return e.path();
        return fs::path();
    };
    ASSERT_TRUE(Enter("PK_MAT_World", "MAT"));
    for (bool pause : {false, true}) {
        recorder->calls.clear();
        // Deleted first, so that finding the file afterwards shows it was written by this event.
        if (!account().empty()) fs::remove(account());
        if (pause)
            player->SendApplicationPause(true);
        else
            player->SendApplicationFocus(false);
        // No frame is stepped in between, so the saving has to be finished when the event call
        // returns.
        EXPECT_EQ(recorder->Count("PersistCoins"), 1) << pause;
        EXPECT_FALSE(account().empty()) << "the account file is written";
        player->SendApplicationFocus(true);
        player->SendApplicationPause(false);
        EXPECT_EQ(recorder->Count("PersistCoins"), 1) << "gaining focus does nothing";
    }
    SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    recorder->calls.clear();
    fs::remove(account());
    player->SendApplicationFocus(false);
    // Away from the world the account file is still written, but PersistCoins is not called.
    EXPECT_EQ(recorder->Count("PersistCoins"), 0);
    EXPECT_FALSE(account().empty());
}

TEST_F(WorldManagerTest, TheWorldRecordIsTheCurrentChildsLinguisticOneAndFollowsAChangeOfChild) {
    WorldManager* wm = WorldManager::instance;
    WorldData& fresh = wm->GetCurrentWorldData();
    EXPECT_EQ(fresh.key, "LIN");
    EXPECT_EQ(fresh.level, "PK");
    // A record made on demand has nine lands with only the first one enabled.
    ASSERT_EQ(fresh.lands.size(), 9u);
    EXPECT_TRUE(fresh.lands[0].enable);
    for (int i = 1; i < 9; ++i) EXPECT_FALSE(fresh.lands[i].enable) << i;
    EXPECT_EQ(wm->currentWorldSystemData.id, "9");
    EXPECT_EQ(wm->currentWorldSystemData.worlds.size(), 1u) << "made once";
    // Asking again must find the existing record and not append another.
    wm->GetCurrentWorldData();
    EXPECT_EQ(wm->currentWorldSystemData.worlds.size(), 1u);

    WorldSystemData seven("7");
    WorldData lin("PK", "LIN");
    // Two lands, both enabled, differ from a new record in number and in flags, so the checks
    // below can tell that this one was read from the file.
    lin.lands = {{"L0", true}, {"L1", true}};
    // MAT stands first, so taking the first entry would give the wrong world; the lookup has to go
    // by key.
    seven.worlds = {WorldData("PK", "MAT"), lin};
    ASSERT_TRUE(ChildProgressFiles::SaveWorldSystemData(seven));
    // The record is saved before the child is switched, so it is already there when the manager
    // next asks for it.
    DataManager::SetZukaChildSet("7");
    ChildrenManager::RefreshCurrentChild();
    WorldData& other = wm->GetCurrentWorldData();
    EXPECT_EQ(wm->currentWorldSystemData.id, "7") << "the record of the child now current";
    ASSERT_EQ(other.lands.size(), 2u);
    EXPECT_TRUE(other.lands[1].enable);
}

TEST_F(WorldManagerTest, TeleportersAndTheCompanionAreFoundAgainInEachScene) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    WorldManager* wm = WorldManager::instance;
    Debug::Capture log;
    TileTeleporter* found = wm->GetTeleporter(3);
    ASSERT_NE(found, nullptr) << "the LIN world's teleporter has the last record's number";
    EXPECT_TRUE(log.Contains("to.ID: 3==3 to.active: True"));
    EXPECT_EQ(wm->GetTeleporter(1), nullptr);
    EXPECT_TRUE(log.Contains("TELEPORTER NOT FOUN"));
    // An inactive teleporter counts as not found, although its object and number are unchanged.
    found->active = false;
    EXPECT_EQ(wm->GetTeleporter(3), nullptr);
    GameObject* companion = wm->GetCompanion();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->name, "CompanionForWorld");

    SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    WorldManager::instance->SetNeedRefreshWorld();
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    GameObject* again = wm->GetCompanion();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->activeInHierarchy());
    // The one found on the first visit was made inactive, so a result here has to be the
    // teleporter of the new scene.
    EXPECT_NE(wm->GetTeleporter(3), nullptr) << "stale entries are skipped";
}

TEST_F(WorldManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsState) {
    WorldManager* first = WorldManager::instance;
    ASSERT_NE(first, nullptr);
    // This mark would be lost if the newcomer replaced the first manager or reset it.
    first->slugDestiny = "kept";
    GameObject* copy = GameObject::Create("WorldManager");
    copy->AddComponent<WorldManager>();
    // Gives the copy time to start and its removal time to take effect before the managers are
    // counted.
    Frames(2);
    EXPECT_EQ(WorldManager::instance, first);
    EXPECT_EQ(first->slugDestiny, "kept");
    EXPECT_EQ(FindObjectsOfType<WorldManager>().size(), 1u);
}

}  // namespace
