/*
 * Checks the progress files kept for each child: their names and folders, what loading a missing
 * or unreadable one gives, and which ids are refused. A file lies in a folder named by the child's
 * id, and progress records are also kept apart by language. Several calls take their context from
 * static state and not from arguments: the current child from ChildrenManager, the language from
 * DataManager::lang, and the world key that GetFileWorldByIntelligence leaves behind. Tests
 * therefore set that state first, and refresh the current child after changing the account.
 */
#include "core/progress/ChildProgressFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/PendingActivity.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace vandoria {
namespace {

class ChildProgressFilesTest : public testsupport::EngineTest {
protected:
    ChildProgressFilesTest() {
        // Spanish and child 12 fix the paths expected below, such as
        // 12/Activities/ES/log_data_12.json.
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES);
        coretest::SetOneCurrentChild(*dm, 12);
    }
    bool Exists(const std::string& relative) const { return fs::exists(data.path() + "/" + relative); }

    DataManager* dm = nullptr;
};

TEST_F(ChildProgressFilesTest, IntelligenceFileNameOfEveryKey) {
    // The case of the key does not matter here: MAT and mat both give log_data_12.json. That
    // prefix does not follow the key, so a name cannot be had by lower-casing it.
    const std::pair<const char*, const char*> cases[] = {
        {"LIN", "lin_data_12.json"}, {"MAT", "log_data_12.json"},     {"mat", "log_data_12.json"},
        {"NAT", "nat_data_12.json"}, {"KIN", "kin_data_12.json"},     {"VIS", "vis_data_12.json"},
        {"MUS", "mus_data_12.json"}, {"INTER", "inter_data_12.json"}, {"intra", "intra_data_12.json"},
    };
    for (const auto& [key, file] : cases)
        EXPECT_EQ(ChildProgressFiles::GetNameFileIntelligence(key, "12"), file) << key;
    // An unknown key gives nullopt and no invented name, so a caller has to check before building
    // a path.
    for (const char* key : {"XYZ", "", "COMPANION", "PET"})
        EXPECT_EQ(ChildProgressFiles::GetNameFileIntelligence(key, "12"), std::nullopt) << key;
    EXPECT_EQ(ChildProgressFiles::GetNameFileIntelligencesChild("ES"), "intelligences_data_es.json");
}

TEST_F(ChildProgressFilesTest, MissingIntelligenceFileGivesANewSavedRecord) {
    // An empty id stands for the current child, here 12. The load also writes the new record,
    // which is why the file exists right after it.
    auto first = ChildProgressFiles::LoadIntelligenceData("MAT", "");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "MAT");
    EXPECT_TRUE(first->activities.empty());
    EXPECT_TRUE(Exists("12/Activities/ES/log_data_12.json"));

    first->activities.push_back(ActivityData("PK3_MLN_SN5"));
    first->timePlayed = 30;
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("MAT", "12", *first));
    auto again = ChildProgressFiles::LoadIntelligenceData("MAT", "12");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->timePlayed, 30);
    ASSERT_EQ(again->activities.size(), 1u);
    EXPECT_EQ(again->activities[0].name, "PK3_MLN_SN5");

    // The record saved above is the Spanish one. For English this call returns nothing, where
    // LoadIntelligenceData would make a new record.
    auto other = ChildProgressFiles::GetIntelligenceDataByLanguage("MAT", LANGUAGE::EN, "12");
    EXPECT_FALSE(other);
    EXPECT_FALSE(ChildProgressFiles::LoadIntelligenceData("XYZ", "12"));
}

TEST_F(ChildProgressFilesTest, UnreadableProgressIsKeptBeforeItIsReplaced) {
    const std::string path = data.path() + "/12/Activities/ES/lin_data_12.json";
    fs::create_directories(fs::path(path).parent_path());
    // Written through the encrypted path, so the load gets readable text back and fails on the
    // JSON itself.
    ASSERT_TRUE(dm->SaveEncrypted(path, "{not json"));
    auto record = ChildProgressFiles::LoadIntelligenceData("LIN", "12");
    // Damaged progress does not fail the load: the caller gets a new record, and the old content
    // stays beside it under another name.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "LIN");
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    // A second damaged file goes beside the first copy, never over it.
    ASSERT_TRUE(dm->SaveEncrypted(path, "[second"));
    ASSERT_TRUE(ChildProgressFiles::LoadIntelligenceData("LIN", "12"));
    ASSERT_TRUE(fs::exists(path + ".damaged.1"));
    // The copies are read with LoadEncrypted too, as they keep the encrypted form of the original.
    EXPECT_EQ(dm->LoadEncrypted(path + ".damaged"), "{not json");
    EXPECT_EQ(dm->LoadEncrypted(path + ".damaged.1"), "[second");
}

// Without a current child nothing is written, and nothing lands in a folder "0".
TEST_F(ChildProgressFilesTest, NoCurrentChildWritesNoChildFile) {
    // The refresh comes last, so that it finds neither a child in the account nor a stored choice;
    // the current id then reads 0.
    dm->zukaUser.parent.children.clear();
    DataManager::SetZukaChildSet("");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_EQ(ChildrenManager::GetCurrentIDChild(), 0);
    // The capture is in place before logging is turned on, and both are needed for the count at
    // the end.
    engine::Debug::Capture log;
    engine::Debug::SetLogEnabled(true);
    // Sets the world key, so the coin and egg saves below are refused for want of a child and not
    // of a world.
    ChildProgressFiles::GetFileWorldByIntelligence("LIN");
    EXPECT_FALSE(ChildProgressFiles::CreateArchievementsCardsDataFile("PK3_LLV_DVU"));
    EXPECT_FALSE(ChildProgressFiles::SaveCoinsInCurrentWorld({{"coins", {1}}}));
    EXPECT_FALSE(ChildProgressFiles::SaveEggsInCurrentWorld({{"eggs", {1}}}));
    EXPECT_FALSE(ChildProgressFiles::SaveIntelligenceData("LIN", "0", IntelligenceData("LIN")));
    ChildProgressFiles::LoadIntelligenceData("LIN", "");  // a fresh record, in memory only
    EXPECT_FALSE(ChildProgressFiles::SaveIntelligenceChildData({}, "0", "ES"));
    EXPECT_FALSE(ChildProgressFiles::SaveAvatarProfileData("0", {{"suit", "red"}}));
    EXPECT_FALSE(fs::exists(data.path() + "/0"));
    // A lower bound, so one more logged refusal does not break the test.
    EXPECT_GE(log.Count("<data><file> - no child:"), 6u);
}

TEST_F(ChildProgressFilesTest, IdsThatNameAnotherFolderAreRefused) {
    // The id becomes a folder name. Used as it stands, "../12" would lead out of the data folder
    // and an empty id would point at the data folder itself.
    for (const char* id : {"..", "../12", "a/b", ""}) {
        EXPECT_FALSE(ChildProgressFiles::SaveIntelligenceData("LIN", id, IntelligenceData("LIN"))) << id;
        EXPECT_FALSE(ChildProgressFiles::SaveIntelligenceChildData({}, id, "ES")) << id;
        EXPECT_FALSE(ChildProgressFiles::SaveWorldSystemData(WorldSystemData(id))) << id;
    }
    // The language and the card name end up in paths as well, so they are refused on the same
    // grounds even though the child is valid.
    EXPECT_FALSE(ChildProgressFiles::SaveIntelligenceChildData({}, "12", "../ES"));
    EXPECT_FALSE(ChildProgressFiles::CreateArchievementsCardsDataFile("../x"));
}

TEST_F(ChildProgressFilesTest, ProgressOfAnIntelligence) {
    IntelligenceData inte("LIN");
    for (float p : {100.0f, 50.0f, 0.0f}) {
        ActivityData a("A");
        a.progressActivity = p;
        inte.activities.push_back(a);
    }
    inte.SetProgressIntelligence(6);
    // (100 + 50 + 0) / 6 = 25: the divisor is the number passed in, not the three activities
    // recorded.
    EXPECT_FLOAT_EQ(inte.proInteDevice, 25.0f);
    inte.SetProgressIntelligence(0);  // no activity listed: no division
    EXPECT_EQ(inte.proInteDevice, 0.0f);

    // GetActivityData takes no name; it searches for the one in this static. The pointer it
    // returns goes into the `activities` vector, so it must not be kept across a change to that
    // vector.
    PendingActivity::activityToPlay = "A";
    // All three entries are called A, and the first one is returned.
    EXPECT_EQ(inte.GetActivityData(), &inte.activities[0]);
    PendingActivity::activityToPlay = "B";
    EXPECT_EQ(inte.GetActivityData(), nullptr);

    ActivityData a("A");
    a.progressActivity = 40;
    // No value resets the progress to 0 instead of leaving the earlier 40.
    a.SetProgressActivityByCards(std::nullopt);
    EXPECT_EQ(a.progressActivity, 0.0f);
    a.SetProgressActivityByCards(62.5f);
    EXPECT_EQ(a.progressActivity, 62.5f);
}

TEST_F(ChildProgressFilesTest, BackEndProgressPerLanguageReachesTheChildrenService) {
    IntelligenceDataChild en;
    LearningActivityData la;
    la.slug = "PK3_LLV_DVU";
    en.learningActivities = {la};
    // The language is given in upper case and appears in lower case in the file name.
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(en, "12", "EN"));
    EXPECT_TRUE(Exists("12/Intelligences/intelligences_data_en.json"));

    // The language set here decides which record counts as the current one. Only an English file
    // was saved, so the Spanish record stays empty.
    DataManager::lang = LANGUAGE::EN;
    ChildProgressFiles::LoadIntelligencesCurrentChild();
    EXPECT_FALSE(ChildrenManager::inteES);
    ASSERT_TRUE(ChildrenManager::inteEN);
    ASSERT_NE(ChildrenManager::inteCurrentZukaChild(), nullptr);
    EXPECT_EQ(ChildrenManager::inteCurrentZukaChild()->learningActivities[0].slug, "PK3_LLV_DVU");
}

TEST_F(ChildProgressFilesTest, WorldStateOfANewChild) {
    // Child 40 is not the current one: the id passed in picks the folder. Loading a state that
    // does not exist yet also saves an empty one.
    WorldSystemData wsd = ChildProgressFiles::LoadWorldSystemData("40");
    EXPECT_EQ(wsd.id, "40");
    EXPECT_TRUE(wsd.worlds.empty());
    EXPECT_TRUE(Exists("40/world_data_40.json"));

    wsd.worlds.push_back(WorldData("1", "LIN"));
    wsd.worlds[0].lands.push_back(LandData("L1", true));
    // The save takes no separate id; the folder and file come from wsd.id.
    ASSERT_TRUE(ChildProgressFiles::SaveWorldSystemData(wsd));
    auto again = ChildProgressFiles::LoadWorldSystemData("40");
    ASSERT_EQ(again.worlds.size(), 1u);
    EXPECT_TRUE(again.worlds[0].lands[0].enable);
}

TEST_F(ChildProgressFilesTest, WorldIdsOfTheKeys) {
    EXPECT_EQ(ChildProgressFiles::GetFileWorldByIntelligence("MAT"), "PK_MAT_World");
    EXPECT_EQ(ChildProgressFiles::GetFileWorldByIntelligence("INTRA"), "PK_INTRA_World");
    // Unlike the file names, world ids depend on case, so "lin" finds none. The failed lookup
    // still sets keyWorld, as the next check shows.
    EXPECT_EQ(ChildProgressFiles::GetFileWorldByIntelligence("lin"), std::nullopt);
    EXPECT_EQ(ChildProgressFiles::keyWorld, "lin");
}

TEST_F(ChildProgressFilesTest, CoinsAndEggsLieInTheCurrentChildsFolder) {
    // The coin and egg calls take no world; they use the key remembered here, and LIN gives
    // coins_world_lin.json.
    ChildProgressFiles::GetFileWorldByIntelligence("LIN");
    EXPECT_FALSE(ChildProgressFiles::LoadCoinsPersistInWorld());
    EXPECT_FALSE(ChildProgressFiles::LoadEggsPersistInWorld());

    ASSERT_TRUE(ChildProgressFiles::SaveCoinsInCurrentWorld({{"coins", {1, 2}}}));
    ASSERT_TRUE(ChildProgressFiles::SaveEggsInCurrentWorld({{"eggs", {3}}}));
    EXPECT_TRUE(Exists("12/Coins/coins_world_lin.json"));
    EXPECT_TRUE(Exists("12/Eggs/egg_world_lin.json"));
    EXPECT_EQ((*ChildProgressFiles::LoadCoinsPersistInWorld())["coins"].size(), 2u);

    // In school mode they are the current student's, not a family child's.
    Student student;
    student.childId = 77;
    School school;
    school.levels = {Level(1, "L", {Course("c", "C", {student})})};
    // The access level, the school in both places and the cleared choice are all set before the
    // refresh, which then makes student 77 current.
    dm->zukaUser.parent.accessLevel = "TEACHER";
    dm->zukaUser.parent.school = school;
    dm->school = school;
    DataManager::SetZukaChildSet("");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_EQ(ChildrenManager::GetCurrentIDChild(), 77);
    // The world key from the start of the test still holds, so only the folder changes, from 12 to
    // 77. A list without coins is saved too.
    ASSERT_TRUE(ChildProgressFiles::SaveCoinsInCurrentWorld({{"coins", {}}}));
    EXPECT_TRUE(Exists("77/Coins/coins_world_lin.json"));
}

TEST_F(ChildProgressFilesTest, AvatarProfileRoundTrip) {
    // A missing profile loads as nothing, with no default record in its place.
    EXPECT_FALSE(ChildProgressFiles::LoadAvatarProfileData("12"));
    ASSERT_TRUE(ChildProgressFiles::SaveAvatarProfileData("12", {{"suit", "red"}}));
    EXPECT_TRUE(Exists("12/avatar_profile_12.json"));
    EXPECT_EQ((*ChildProgressFiles::LoadAvatarProfileData("12"))["suit"], "red");
}

}  // namespace
}  // namespace vandoria
