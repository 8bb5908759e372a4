// The host's progress look-ups and records: stars, the activity's percentage from the
// back end and the device, completion, the activities played, best times and the saved
// progress file.
#include <cmath>

#include <gtest/gtest.h>

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// Completeness is a fraction from 0 to 1 here, while progress saved on the device is a percentage:
// 0.6 from the back end compares as 60 with a local 55.
LearningActivityData Record(const std::string& slug, const std::string& inte, float completeness, int completed = 0) {
    LearningActivityData record;
    record.slug = slug;
    record.intelligence.slug = inte;
    record.completeness = completeness;
    record.completed = completed;
    return record;
}

// Builds the progress saved on the device for one intelligence, from pairs of activity code and
// percentage.
IntelligenceData LocalFile(const std::string& key, const std::vector<std::pair<std::string, float>>& entries) {
    IntelligenceData data(key);
    for (const auto& [name, progress] : entries) {
        ActivityData entry(name);
        entry.progressActivity = progress;
        data.activities.push_back(entry);
    }
    return data;
}

class ActivityProgressTest : public testsupport::EngineTest {
protected:
    ActivityProgressTest() {
        {
            // Both debug fields are set while the batch is open, and its scope closes before the
            // child is filled in.
            engine::AwakeBatch batch(*player);
            dm = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            dm->debug = true;
            dm->debugLanguage = LANGUAGE::ES;
        }
        ZukaChild child;
        child.childId = 12;
        child.coins = 10;
        dm->zukaUser.parent.children = {child};
        // The child has to be in the parent's list before it is chosen and refreshed. The same id,
        // as text, names the progress saved under "12" in the tests below.
        DataManager::SetZukaChildSet("12");
        ChildrenManager::RefreshCurrentChild();
        auto* go = engine::GameObject::Create("ActivityManager");
        host = go->AddComponent<ActivityManager>();
        host->coins = engine::Ref<Coins>(go->AddComponent<Coins>());
    }
    // Reads the child's balance in the data store, so a bonus is measured where it is paid and not
    // on the host's own counter.
    int Balance() const { return dm->zukaUser.parent.children[0].coins; }

    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
};

TEST(ActivityStarsTest, StarsByPercentage) {
    // The upper limits belong to the lower band: 33 still gives one star and 33.5 two, 66 gives
    // two and 66.1 three. Zero, negative values and NaN give none; NaN needs care because every
    // ordered comparison with it is false.
    const std::pair<float, int> cases[] = {{0.0f, 0},  {-3.0f, 0}, {0.5f, 1},   {33.0f, 1},        {33.5f, 2},
                                           {66.0f, 2}, {66.1f, 3}, {100.0f, 3}, {std::nanf(""), 0}};
    for (const auto& [p, stars] : cases) EXPECT_EQ(ActivityManager::GetStartsByPercentage(p), stars) << p;
}

TEST_F(ActivityProgressTest, PercentageOfActivityFromTheBackEndOrTheDevice) {
    struct Case {
        const char* name;
        std::vector<LearningActivityData> backend;  // ES
        std::vector<std::pair<std::string, float>> local;
        const char* activity;
        const char* inte;
        const char* language;
        float expected;
    };
    // The higher of the two sources wins, so 0.4 against 55 gives 55. The language is matched in
    // any case, and an unknown one gives 0 even with progress on the device. The runner's levels
    // share their back-end progress, so RMN2's 0.7 gives RMN1 70, while the last case shows that
    // the runner's 90 and 80 do not leak into another music code.
    const Case cases[] = {
        {"device above", {Record("K5_LML_XMN", "MUS", 0.4f)}, {{"K5_LML_XMN", 55}}, "K5_LML_XMN", "MUS", "ES", 55},
        {"back end above", {Record("K5_LML_XMN", "MUS", 0.6f)}, {{"K5_LML_XMN", 55}}, "K5_LML_XMN", "MUS", "es", 60},
        {"no back end", {Record("K5_LML_XMN", "MUS", 0.0f)}, {{"K5_LML_XMN", 55}}, "K5_LML_XMN", "MUS", "ES", 55},
        {"other intelligence", {Record("K5_LML_XMN", "LIN", 0.9f)}, {}, "K5_LML_XMN", "MUS", "ES", 0},
        {"unknown language", {Record("K5_LML_XMN", "MUS", 0.9f)}, {{"K5_LML_XMN", 55}}, "K5_LML_XMN", "MUS", "FR", 0},
        {"runner level", {Record("K5_LML_RMN2", "MUS", 0.7f)}, {}, "K5_LML_RMN1", "MUS", "ES", 70},
        {"runner on the device", {}, {{"K5_LML_RMN1", 30}, {"K5_LML_XMN", 90}}, "K5_LML_RMN1", "MUS", "ES", 30},
        {"other music code",
         {Record("K5_LML_XMN", "MUS", 0.4f), Record("K5_LML_RMN1", "MUS", 0.9f)},
         {{"K5_LML_XMN", 20}, {"K5_LML_RMN1", 80}},
         "K5_LML_XMN",
         "MUS",
         "ES",
         40},
    };
    for (const Case& c : cases) {
        IntelligenceDataChild es;
        es.learningActivities = c.backend;
        // Both sources are replaced for every case, even by empty lists, so nothing carries over
        // from the case before.
        ChildrenManager::inteES = es;
        ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData(c.inte, "12", LocalFile(c.inte, c.local)));
        EXPECT_FLOAT_EQ(host->GetPercentageOfActivity(c.activity, c.inte, c.language), c.expected) << c.name;
    }
}

TEST_F(ActivityProgressTest, UnknownOrEmptyLanguageIsLogged) {
    engine::Debug::Capture log;
    host->GetPercentageOfActivity("K5_LML_XMN", "MUS", "fr");
    // The code is logged in upper case although it was passed as "fr", and an unknown language
    // must not also be reported as empty.
    EXPECT_TRUE(log.Contains("<activity> - LANG NOT FOUND FR"));
    EXPECT_FALSE(log.Contains("<activity> - LANG IsNullOrEmpty"));
    host->GetPercentageOfActivity("K5_LML_XMN", "MUS", "");
    EXPECT_TRUE(log.Contains("<activity> - LANG IsNullOrEmpty"));
    EXPECT_TRUE(host->listFromBackendData.empty());
    // PT is a known language with no data loaded, which gives 0 just as an unknown one does.
    EXPECT_EQ(host->GetPercentageOfActivity("K5_LML_XMN", "MUS", "PT"), 0.0f) << "no data for that language";
}

TEST_F(ActivityProgressTest, CompletedInAnyLanguage) {
    IntelligenceDataChild en, pt;
    // The second record has a completed count of 1 but a completeness of 0.5, so that count alone
    // must not pass as completion.
    en.learningActivities = {Record("K5_LML_XMN", "MUS", 1.0f, 2), Record("PK3_LLV_DVU", "LIN", 0.5f, 1)};
    pt.learningActivities = {Record("K5_LML_XMN", "MUS", 1.0f, 1)};
    ChildrenManager::inteEN = en;
    ChildrenManager::intePT = pt;
    EXPECT_TRUE(host->CompletedLearningActivity("K5_LML_XMN"));
    EXPECT_EQ(host->learningActivityDataEN.completed, 2);
    EXPECT_EQ(host->learningActivityDataPT.completed, 1);
    EXPECT_FALSE(host->CompletedLearningActivity("PK3_LLV_DVU")) << "played, not completed";
    // A query that finds nothing still has to clear the per-language records, or the count of 2
    // from the first query would remain.
    EXPECT_FALSE(host->CompletedLearningActivity("K6_LIA_PEM"));
    EXPECT_EQ(host->learningActivityDataEN.completed, 0) << "the last query's records, not an earlier one's";
    EXPECT_EQ(host->learningActivityDataEN.slug, "");
}

TEST_F(ActivityProgressTest, CompletenessOfTheCurrentLanguage) {
    IntelligenceDataChild es;
    // With two records for one slug the first is used, not the higher. The result stays a
    // fraction, 0.25, despite the method's name.
    es.learningActivities = {Record("K5_LML_XMN", "MUS", 0.25f), Record("K5_LML_XMN", "MUS", 0.75f)};
    ChildrenManager::inteES = es;
    EXPECT_EQ(ActivityManager::GetCompletenessActivityPercentage("K5_LML_XMN"), 0.0f) << "no current language yet";
    // Filling inteES is not enough: the look-up reads the current language's data, which this call
    // selects.
    ChildrenManager::RefreshIntelligenceDataByLanguage();
    EXPECT_FLOAT_EQ(ActivityManager::GetCompletenessActivityPercentage("K5_LML_XMN"), 0.25f) << "the first record";
    EXPECT_EQ(ActivityManager::GetCompletenessActivityPercentage("K5_LML_IST"), 0.0f);
}

TEST_F(ActivityProgressTest, ActivitiesPlayedKeyByKey) {
    EXPECT_TRUE(host->GetListActivitiesPlayed().empty());
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("MUS", "12", LocalFile("MUS", {{"K5_LML_XMN", 0}})));
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("LIN", "12", LocalFile("LIN", {{"A", 0}, {"B", 0}})));
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("MAT", "12", LocalFile("MAT", {{"B", 0}})));
    // The list follows keysInt and not the order of saving, so MUS comes last although it was
    // saved first. An activity with progress 0 counts as played, and B appears twice because it is
    // saved under two keys.
    EXPECT_EQ(host->GetListActivitiesPlayed(), (std::vector<std::string>{"A", "B", "B", "K5_LML_XMN"}));
    // This order differs from the catalogue's: NAT comes before MUS, and INTRA before INTER.
    EXPECT_EQ(host->keysInt, (std::vector<std::string>{"LIN", "MAT", "KIN", "NAT", "MUS", "VIS", "INTRA", "INTER"}));
}

TEST_F(ActivityProgressTest, FirstFinishThenEqualThenFaster) {
    ActivityData entry("K5_LML_XMN");
    // The host is pointed at a local entry, so its last-activity data is cleaned at the end while
    // the entry still exists.
    host->activityData = &entry;
    struct Step {
        int min, sec;
        bool record;
        int bonus;
    };
    // The first finish, 2:10, sets the best time but is no record and pays nothing. Only a
    // strictly faster time pays: 2:09 earns 5 coins once, and repeating it earns none.
    const Step steps[] = {{2, 10, false, 0}, {2, 10, false, 0}, {2, 9, true, 5}, {2, 9, false, 0}};
    for (const Step& s : steps) {
        // The counter is brought level with the stored balance before each step, so the difference
        // measured is that step's bonus alone.
        host->coins->coins = Balance();
        const int before = Balance();
        host->timePlayingInMinutes = s.min;
        host->timePlayingInSeconds = s.sec;
        EXPECT_EQ(host->HaveNewRecord(), s.record) << s.min << ":" << s.sec;
        EXPECT_EQ(Balance() - before, s.bonus) << s.min << ":" << s.sec;
        EXPECT_TRUE(entry.playedFirtsTime);
        EXPECT_EQ(entry.bestTimeMinutes * 60 + entry.bestTimeSeconds, s.min * 60 + s.sec);
    }
    host->CleanDataLastActivity();
}

TEST_F(ActivityProgressTest, SavedProgressTakesTheGeneralCard) {
    host->LoadInfoIntelligenceSimulate("K5_LML_DJG2", false);  // MUS, nine activities
    ASSERT_TRUE(host->generalCard);
    host->generalCard->achievementPercentage = 45.0f;
    // Preparing copies the general card's percentage into the activity's data in memory; only
    // saving reaches the device.
    host->PrepareNewActivityData();
    EXPECT_FLOAT_EQ(host->activityData->progressActivity, 45.0f);
    EXPECT_FALSE(ChildProgressFiles::GetIntelligenceDataByLanguage("MUS", LANGUAGE::ES, "12")->activities.size())
        << "preparing writes nothing";

    host->generalCard->achievementPercentage = 90.0f;
    // Saving takes the card's value again, so 90 is stored and not the 45 prepared earlier.
    host->SaveNewActivityData();
    const auto saved = ChildProgressFiles::GetIntelligenceDataByLanguage("MUS", LANGUAGE::ES, "12");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->activities.size(), 1u);
    EXPECT_EQ(saved->activities[0].name, "K5_LML_DJG2");
    EXPECT_FLOAT_EQ(saved->activities[0].progressActivity, 90.0f);
    // The intelligence's progress is spread over its nine activities, with the unplayed ones
    // counting as 0: 90 / 9 = 10.
    EXPECT_FLOAT_EQ(saved->proInteDevice, 10.0f);

    // With the card gone, preparing has to give 0 and not keep the 90 from the save.
    host->generalCard.reset();
    host->PrepareNewActivityData();
    EXPECT_EQ(host->activityData->progressActivity, 0.0f) << "no general card";
}

}  // namespace
}  // namespace vandoria
