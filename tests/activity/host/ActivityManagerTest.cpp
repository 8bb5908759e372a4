/*
 * Checks the activity host's catalogue, play timer, single instance, progress refresh and portal
 * icons on a bare host. Several tests steer it through static members such as activityToPlay,
 * needRefreshInteValues and the download hook, which stands in for the back end. Time moves only
 * through Frames, or by setting seconds and calling CheckSeconds, so minute changes can be checked
 * to the exact value.
 */
#include "activity/host/ActivityManager.h"

#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "activity/cards/AchievementCardInfo.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

class ActivityManagerTest : public testsupport::EngineTest {
protected:
    // The host gets no coins or bar here, so these tests keep to calls that work without them.
    ActivityManagerTest() {
        auto* go = engine::GameObject::Create("ActivityManager");
        host = go->AddComponent<ActivityManager>();
    }
    ActivityManager* host = nullptr;
};

TEST_F(ActivityManagerTest, IntelligenceOfEveryCatalogueCodeByItsKey) {
    for (const auto& [key, codes] : host->pkActivities) {
        for (size_t i = 0; i < codes.size(); ++i) {
            ActivityManager::activityToPlay = codes[i];
            // The last code in each key's list is its story, which belongs to no intelligence and
            // gives an empty string. That is tested first; after it, a code with _GME_ gives MUS
            // whatever key it is listed under.
            const bool story = i + 1 == codes.size();
            const bool freeGame = codes[i].find("_GME_") != std::string::npos;
            const std::string expected = story ? "" : freeGame ? "MUS" : key;
            EXPECT_EQ(ActivityManager::GetIntelligencePlayed(), expected) << codes[i];
        }
    }
}

TEST_F(ActivityManagerTest, IntelligenceFromTheMiddleLetters) {
    struct Case {
        const char* code;
        const char* key;
    };
    // The key comes from the letters after the first underscore. A second underscore is not
    // required (X_LLV gives LIN), and letters may follow the matching ones (X_LIAXY_Z gives
    // INTRA). A part that is empty, too short or unmatched gives an empty string, as does a code
    // without underscores.
    const Case cases[] = {
        {"S1G7_LIE_ANV", "INTER"},
        {"K7_LIA_CFE", "INTRA"},
        {"K6_LNK_RCA", "NAT"},
        {"PK3_GME_SPI", "MUS"},
        {"PK3_LLK_DRP", "LIN"},
        {"K6_MLV_CNB", "MAT"},
        {"K5_LML_XMN", "MUS"},
        {"K5_MVL_VCR", "VIS"},
        {"X_AIX_Y", ""},
        {"X_XLX_Y", ""},
        {"X_AJA_Y", ""},
        {"X_LMAT_Y", "MAT"},
        {"X_LIEX", "INTER"},
        {"X_LIAXY_Z", "INTRA"},
        {"X_LLLL_Y", ""},
        {"X_LL_Y", ""},
        {"X__Y", ""},
        {"X_LLV", "LIN"},
        {"NOPARTS", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        ActivityManager::activityToPlay = c.code;
        EXPECT_EQ(ActivityManager::GetIntelligencePlayed(), c.key) << c.code;
    }
}

TEST_F(ActivityManagerTest, CardTableAndCatalogueAgree) {
    std::set<std::string> catalogue;
    for (const auto& [key, codes] : host->pkActivities) catalogue.insert(codes.begin(), codes.end());
    std::set<std::string> withoutCards;
    for (const std::string& code : catalogue)
        if (!AchievementCardInfo::GetCardsInfoActivity(code)) withoutCards.insert(code);
    // The runner's two levels report under the runner's code.
    EXPECT_EQ(withoutCards, (std::set<std::string>{"K5_LML_RMN1", "K5_LML_RMN2"}));
    EXPECT_TRUE(AchievementCardInfo::GetCardsInfoActivity("K5_LML_RMN"));

    auto file = engine::Resources::LoadText(AchievementCardInfo::CATALOGUE_PATH);
    ASSERT_TRUE(file);
    std::istringstream in(file->text);
    std::set<std::string> outside;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with # hold no card set. On the others the code ends
        // before the first " |"; a line without that mark is taken whole, because substr accepts
        // npos as its length.
        if (line.empty() || line[0] == '#') continue;
        const std::string code = line.substr(0, line.find(" |"));
        if (!catalogue.count(code) && code != "K5_LML_RMN") outside.insert(code);
    }
    // The developer sample's card set is in no catalogue.
    EXPECT_EQ(outside, (std::set<std::string>{"PK4_LLK_DFLL", "VIS_NAT_1_Draw"}));
}

TEST_F(ActivityManagerTest, CatalogueCountsByKey) {
    std::vector<std::string> keys;
    for (const auto& entry : host->pkActivities) keys.push_back(entry.first);
    // The order is part of the check: the container has to keep the keys as listed, where one
    // sorted by name would put INTER first.
    EXPECT_EQ(keys, (std::vector<std::string>{"LIN", "MAT", "KIN", "MUS", "NAT", "VIS", "INTER", "INTRA"}));
    const std::pair<const char*, int> counts[] = {{"LIN", 8}, {"MAT", 10}, {"KIN", 9},   {"MUS", 9},
                                                  {"NAT", 6}, {"VIS", 7},  {"INTER", 5}, {"INTRA", 5}};
    for (const auto& [key, n] : counts) {
        EXPECT_EQ(host->GetNumberActivitiesBySlug(key), n) << key;
        EXPECT_EQ(host->GetNumberStoryBySlug(key), 1) << key;
        // The story index and the catalogue must name the same code, the last in the key's list.
        // Adding a code after the story would break this and the empty intelligence expected of
        // stories.
        EXPECT_EQ(host->storiesIndex.at(key).front(), host->pkActivities.at(key).back()) << key;
    }
    EXPECT_EQ(host->GetNumberActivities(), 0) << "no intelligence after a close";
    ActivityManager::activityIntelligence = "MAT";
    EXPECT_EQ(host->GetNumberActivities(), 10);
    // Keys are matched by exact case, so a lower-case key counts nothing.
    EXPECT_EQ(host->GetNumberActivitiesBySlug("lin"), 0);
}

TEST_F(ActivityManagerTest, LaterHostDestroysItselfAndTheFirstKeepsItsState) {
    EXPECT_EQ(ActivityManager::instance, host);
    // One card and a running timer mark the first host's state, so a second host that reset
    // anything shared would show up below.
    host->cardsUnique.push_back(std::make_shared<ACUnique>());
    host->PlayTimer();
    auto* second = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
    // The Ref turns false once the object is destroyed, which a raw pointer could not tell. The
    // frame after it lets the destruction happen.
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(ActivityManager::instance, host);
    EXPECT_EQ(host->cardsUnique.size(), 1u);
    EXPECT_FALSE(host->stopTimer);
}

TEST_F(ActivityManagerTest, TimerMeasuresElapsedTimeOnlyWhileRunning) {
    EXPECT_TRUE(host->stopTimer);
    // Two seconds pass here (64 frames of 1/32 s) with the timer stopped, and none of it may
    // count.
    Frames(64, 1.0f / 32.0f);
    EXPECT_EQ(host->seconds, 0.0f);

    host->PlayTimer();
    Frames(320, 1.0f / 32.0f);  // 10 s of play
    // The tolerance is a little under five frames of 1/32 s, enough for the timer to start or
    // update a few frames late but not for an error that grows with each round.
    EXPECT_NEAR(host->seconds, 10.0f, 0.15f) << "elapsed time, not wait plus frame per round";
    EXPECT_EQ(host->timePlayingInSeconds, static_cast<int>(host->seconds));

    host->StopTimer();
    const float running = host->seconds;
    Frames(32, 1.0f / 32.0f);
    EXPECT_EQ(host->seconds, running);
}

TEST_F(ActivityManagerTest, TimerCarriesSecondsAcrossTheMinute) {
    host->PlayTimer();
    Frames(64 * 150, 1.0f / 64.0f);  // 150 s
    // After a carry, seconds holds only the part inside the current minute, so the total has to be
    // rebuilt: 2 minutes and about 30 seconds make 150.
    const float total = host->minutes * 60.0f + host->seconds;
    EXPECT_EQ(host->timePlayingInMinutes, 2);
    EXPECT_NEAR(total, 150.0f, 0.15f);
}

TEST_F(ActivityManagerTest, MinuteTurnsOnlyAboveSixtySeconds) {
    // The comparison is strict: exactly 60 stays as 0:60, and only a value above it turns the
    // minute.
    host->seconds = 60.0f;
    host->CheckSeconds();
    EXPECT_EQ(host->timePlayingInSeconds, 60);
    EXPECT_EQ(host->timePlayingInMinutes, 0);
    // 60.125 and 0.125 are exact in binary floating point, so the carried part can be compared
    // with EXPECT_EQ.
    host->seconds = 60.125f;
    host->CheckSeconds();
    EXPECT_EQ(host->seconds, 0.125f) << "the part above 60 carries into the new minute";
    EXPECT_EQ(host->timePlayingInMinutes, 1);
    EXPECT_EQ(host->timePlayingInSeconds, 0) << "the seconds shown are the new minute's";

    // The played time and the running timer are set first so that the reset has something to
    // clear.
    host->timePlayed = 75;
    host->PlayTimer();
    host->ResetTimer();
    EXPECT_EQ(host->timePlayingInMinutes + host->timePlayingInSeconds + host->timePlayed, 0);
    EXPECT_EQ(host->seconds + host->minutes, 0.0f);
    EXPECT_TRUE(host->stopTimer);
}

TEST_F(ActivityManagerTest, ProgressRefreshWaitsForTheWorldScene) {
    engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    RegisterBuildList();
    int downloads = 0;
    ActivityManager::downloadIntelligencesChild = [&] { ++downloads; };
    ActivityManager::needRefreshInteValues = true;  // an accepted attempt
    Frames(128);
    EXPECT_EQ(downloads, 0) << "not outside the world";
    EXPECT_TRUE(ActivityManager::needRefreshInteValues);

    engine::SceneManager::LoadScene(SceneName(SCENE::World));
    // The two waits separate two steps: within the first 32 frames the flag is cleared, and only
    // during the next 64 does the download begin. Code that reads the flag therefore cannot take
    // false to mean that the data has arrived.
    Frames(32);
    EXPECT_FALSE(ActivityManager::needRefreshInteValues);
    EXPECT_EQ(downloads, 0) << "the download starts 1 s later";
    Frames(64);
    EXPECT_EQ(downloads, 1);
    // With the flag cleared, staying in the world must not start a second download.
    Frames(128);
    EXPECT_EQ(downloads, 1);
}

TEST_F(ActivityManagerTest, FinishedDownloadActsForThePurposeThatAskedForIt) {
    engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    RegisterBuildList();
    engine::SceneManager::LoadScene(SceneName(SCENE::World));
    Frames(1);
    int portals = 0;
    ActivityManager::enablePortals = [&] { ++portals; };
    // The hook finishes the download inside the refresh call itself, so its effects can be checked
    // on the next line without running frames.
    ActivityManager::downloadIntelligencesChild = [&] { host->DoneGetIntelligenceChild(); };
    host->percentegeCompleteness = 12.0f;
    // The field is set to the opposite purpose before each refresh, which proves that the argument
    // decides what the finished download does.
    host->attempsSentFor = ActivityManager::ATTEMPS_SENT_FOR::TO_GET_PERCENTAGES;  // whatever the host holds
    host->RefreshIntelligencesPlataformChild(ActivityManager::ATTEMPS_SENT_FOR::TO_NORMAL);
    EXPECT_EQ(portals, 1);
    EXPECT_EQ(host->percentegeCompleteness, 12.0f) << "a normal refresh leaves the completeness";
    host->attempsSentFor = ActivityManager::ATTEMPS_SENT_FOR::TO_NORMAL;
    host->RefreshIntelligencesPlataformChild(ActivityManager::ATTEMPS_SENT_FOR::TO_GET_PERCENTAGES);
    // Asking for percentages leaves the portals alone and replaces the 12 left from before with 0.
    EXPECT_EQ(portals, 1);
    EXPECT_EQ(host->percentegeCompleteness, 0.0f) << "no back-end record: 0";
}

TEST_F(ActivityManagerTest, PortalIconFromTheBuiltInResources) {
    // A resource root of the test's own holds a single icon, so what is found does not depend on
    // the installed resources.
    const std::string root = data.path() + "/resources";
    std::filesystem::create_directories(root + "/World/Images/Portal Icons/Sprites");
    engine::Texture2D texture(4, 2);
    ASSERT_TRUE(
        engine::WriteFileAtomic(root + "/World/Images/Portal Icons/Sprites/K5_LML_XMN.png", texture.EncodeToPNG()));
    engine::Resources::SetRoot(root);
    auto icon = ActivityManager::GetIconInActivityManager("K5_LML_XMN");
    ASSERT_TRUE(icon);
    // The sprite is named after the activity code, without folder or extension.
    EXPECT_EQ(icon->name, "K5_LML_XMN");
    // A code with no image and an empty code both give an empty result.
    EXPECT_FALSE(ActivityManager::GetIconInActivityManager("K5_LML_RMN1"));
    EXPECT_FALSE(ActivityManager::GetIconInActivityManager(""));
}

}  // namespace
