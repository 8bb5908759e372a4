/*
 * Checks loading and saving an activity's cards between the child's encrypted file, the host's
 * lists and the catalogue. A typical test writes a file, loads it into the host, looks at the
 * cards there, then saves and reads the file back. Loading creates the cards the file lacks and
 * links composed cards to their members; saving merges the host's cards into a file that must
 * already exist. The card tests rely on the data store, the current child 12 and the static
 * activityToPlay set up by the fixture.
 */
#include "activity/cards/AchievementCardsFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "activity/cards/AchievementCardContainer.h"
#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// K5_LML_DJG2: CAC_DSGA (general) over UAC_RSGRA (6 questions) and UAC_RSAGU (8).
constexpr const char* CODE = "K5_LML_DJG2";

std::vector<std::string> Ids(const auto& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards) ids.push_back(card->id);
    return ids;
}

class AchievementCardsFileTest : public testsupport::EngineTest {
protected:
    // Order counts: the child is set in the data store made just before, and the file paths depend
    // on that child's id and on the language chosen here. activityToPlay must be set before cards
    // are made, as their question counts are looked up under it.
    AchievementCardsFileTest() {
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES);
        coretest::SetOneCurrentChild(*dm, 12);
        host = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
        ActivityManager::activityToPlay = CODE;
    }

    // The host as a new activity set-up finds it.
    void ClearHost() {
        host->cardsUnique.clear();
        host->cardsComposed.clear();
        host->generalCard.reset();
        host->haveComposed = false;
    }
    std::string CardPath(const std::string& code) const {
        // 12 and ES repeat the child id and language from the constructor; if one changes alone,
        // this path no longer points at the file that is loaded and saved.
        return data.path() + "/12/Activities/ES/cards_" + code + ".json";
    }
    void WriteFile(const std::string& code, const AchievementCardContainer& container) {
        std::filesystem::create_directories(data.path() + "/12/Activities/ES");
        ASSERT_TRUE(dm->SaveEncrypted(CardPath(code), ToJsonText(container)));
    }
    AchievementCardContainer ReadFile(const std::string& code) {
        AchievementCardContainer container;
        auto text = dm->LoadEncrypted(CardPath(code));
        // EXPECT is used because ASSERT needs a function that returns void; on a failure the
        // caller gets the container still empty.
        EXPECT_TRUE(text && TryParseJson(*text, container));
        return container;
    }
    // A unique card of the file with `achieved` questions answered right.
    static ACUnique StoredUnique(const std::string& id, int achieved) {
        ACUnique card;
        card.id = id;
        // The total is 6 whatever the id, so three achieved questions give 3 / 6 = 50 percent.
        card.totalQuestionsCard = 6;
        for (int i = 0; i < achieved; ++i) {
            QuestionData q("q" + std::to_string(i));
            q.attempts = 1;
            q.success = 1;
            card.questionsCard.push_back(q);
        }
        return card;
    }

    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
};

TEST_F(AchievementCardsFileTest, FirstLoadWritesAnEmptyFileAndCreatesEveryCard) {
    AchievementCardsFile::LoadArchievementsCardsData(CODE, CODE);
    EXPECT_EQ(ReadFile(CODE).cards.unique.size(), 0u);
    EXPECT_EQ(Ids(host->cardsUnique), (std::vector<std::string>{"UAC_RSGRA", "UAC_RSAGU"}));
    ASSERT_EQ(host->cardsComposed.size(), 1u);
    EXPECT_EQ(host->cardsComposed[0]->cardsId, (std::vector<std::string>{"UAC_RSGRA", "UAC_RSAGU"}));
    // Compares the pointers: generalCard must be the very card in the list, so that a percentage
    // computed for one shows in the other.
    EXPECT_EQ(host->generalCard, host->cardsComposed[0]);
    EXPECT_TRUE(host->haveComposed);

    // Saving works here because the load above has already written the empty file.
    ASSERT_TRUE(AchievementCardsFile::SaveAchievementsCardsData(CODE, CODE));
    auto saved = ReadFile(CODE);
    EXPECT_EQ(saved.cards.unique.size(), 2u);
    ASSERT_EQ(saved.cards.composed.size(), 1u);
    EXPECT_EQ(saved.cards.composed[0].id, "CAC_DSGA");
}

TEST_F(AchievementCardsFileTest, FullReloadCreatesNothing) {
    AchievementCardContainer file;
    file.cards.unique = {StoredUnique("UAC_RSGRA", 3), StoredUnique("UAC_RSAGU", 0)};
    file.cards.composed = {ACComposed("CAC_DSGA")};
    WriteFile(CODE, file);

    AchievementCardsFile::LoadArchievementsCardsData(CODE, CODE);
    EXPECT_EQ(Ids(host->cardsUnique), (std::vector<std::string>{"UAC_RSGRA", "UAC_RSAGU"}));
    ASSERT_EQ(host->cardsComposed.size(), 1u);
    EXPECT_EQ(host->generalCard, host->cardsComposed[0]);
    EXPECT_FLOAT_EQ(host->cardsUnique[0]->achievementPercentage, 50.0f);  // 3 of 6
    // The mean of the two members: (50 + 0) / 2 = 25.
    EXPECT_FLOAT_EQ(host->generalCard->achievementPercentage, 25.0f);
}

// UAC_RSAGU is absent from the file, so it is made from the catalogue and joins with 0 percent,
// which again gives (50 + 0) / 2 = 25.
TEST_F(AchievementCardsFileTest, AMissingParticipantIsCreatedAloneAndAttached) {
    AchievementCardContainer file;
    file.cards.unique = {StoredUnique("UAC_RSGRA", 3)};
    file.cards.composed = {ACComposed("CAC_DSGA")};
    WriteFile(CODE, file);

    AchievementCardsFile::LoadArchievementsCardsData(CODE, CODE);
    ASSERT_EQ(host->cardsComposed.size(), 1u);  // not created a second time
    EXPECT_EQ(host->generalCard, host->cardsComposed[0]);
    EXPECT_EQ(host->cardsComposed[0]->cardsId, (std::vector<std::string>{"UAC_RSGRA", "UAC_RSAGU"}));
    EXPECT_EQ(Ids(host->cardsUnique), (std::vector<std::string>{"UAC_RSGRA", "UAC_RSAGU"}));
    // The general card keeps the stored progress of its loaded participant.
    EXPECT_FLOAT_EQ(host->generalCard->achievementPercentage, 25.0f);

    ASSERT_TRUE(AchievementCardsFile::SaveAchievementsCardsData(CODE, CODE));
    auto saved = ReadFile(CODE);
    EXPECT_EQ(saved.cards.unique.size(), 2u);
    EXPECT_EQ(saved.cards.composed.size(), 1u);
}

TEST_F(AchievementCardsFileTest, SavingMergesByIdAndKeepsOtherCards) {
    AchievementCardContainer file;
    file.cards.unique = {StoredUnique("UAC_OTHER", 1), StoredUnique("UAC_RSGRA", 1)};
    file.cards.composed = {ACComposed("CAC_OTHER")};
    WriteFile(CODE, file);
    AchievementCardsFile::LoadArchievementsCardsData(CODE, CODE);
    // Index 0 is UAC_RSGRA although UAC_OTHER comes first in the file: a card outside the
    // activity's definition does not take that place in the host. It must still survive the save.
    host->cardsUnique[0]->questionsCard = StoredUnique("UAC_RSGRA", 4).questionsCard;  // played further

    ASSERT_TRUE(AchievementCardsFile::SaveAchievementsCardsData(CODE, CODE));
    auto saved = ReadFile(CODE);
    ASSERT_EQ(saved.cards.unique.size(), 3u);
    EXPECT_EQ(saved.cards.unique[0].id, "UAC_OTHER");
    EXPECT_EQ(saved.cards.unique[1].id, "UAC_RSGRA");
    EXPECT_EQ(saved.cards.unique[1].questionsCard.size(), 4u);  // replaced in place
    EXPECT_EQ(saved.cards.unique[2].id, "UAC_RSAGU");           // appended
    ASSERT_EQ(saved.cards.composed.size(), 2u);
    EXPECT_EQ(saved.cards.composed[0].id, "CAC_OTHER");
    EXPECT_EQ(saved.cards.composed[1].id, "CAC_DSGA");
}

TEST_F(AchievementCardsFileTest, ComposedCardsFollowTheDefinitionsOrder) {
    const char* code = "K5_LVN_DCC";
    ActivityManager::activityToPlay = code;
    AchievementCardsFile::LoadArchievementsCardsData(code, code);  // first load creates them
    ASSERT_TRUE(AchievementCardsFile::SaveAchievementsCardsData(code, code));
    // Emptying the host makes the order seen below come from the second load, which reads the
    // saved file, and not from the cards the first load created.
    ClearHost();
    AchievementCardsFile::LoadArchievementsCardsData(code, code);
    EXPECT_EQ(Ids(host->cardsComposed), (std::vector<std::string>{"CAC_CCIO", "CAC_ITCP", "CAC_ITCS"}));
    ASSERT_TRUE(host->generalCard);
    EXPECT_EQ(host->generalCard->id, "CAC_CCIO");
}

TEST_F(AchievementCardsFileTest, SavingWithoutAFileWritesNothing) {
    engine::Debug::Capture cap;
    EXPECT_FALSE(AchievementCardsFile::SaveAchievementsCardsData(CODE, CODE));
    EXPECT_TRUE(cap.Contains("<ac><data> SAC - NOT EXISTS FILE: "));
    EXPECT_FALSE(std::filesystem::exists(CardPath(CODE)));
}

TEST_F(AchievementCardsFileTest, AMissingProgressFilePutsTheNewRecordInTheHost) {
    IntelligenceData lin("LIN");
    lin.timePlayed = 90;
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("LIN", "12", lin));
    host->LoadIntelligenceData("LIN", "");
    ASSERT_TRUE(host->intelligenceData);
    EXPECT_EQ(host->intelligenceData->timePlayed, 90);

    // The host still holds the LIN record with 90, so a load that left it in place when the file
    // is missing would show the wrong name and time.
    host->LoadIntelligenceData("MAT", "");  // no file yet
    ASSERT_TRUE(host->intelligenceData);
    EXPECT_EQ(host->intelligenceData->name, "MAT");
    EXPECT_EQ(host->intelligenceData->timePlayed, 0);
}

}  // namespace
}  // namespace vandoria
