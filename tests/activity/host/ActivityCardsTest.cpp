// Answers reported to the host as card options, on a fresh data folder: the cards of the
// activity, their scoring, and the child's card file across plays.
#include <filesystem>

#include <gtest/gtest.h>

#include "activity/cards/AchievementCardContainer.h"
#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// Selects the host call that Play makes. Right and Wrong go through SetOptionInCard and count an
// attempt each time; Success and Attempt use the variants that raise one counter on a known
// question.
enum class Kind { Right, Wrong, Success, Attempt };
struct Report {
    Kind kind;
    const char* question;
};

class ActivityCardsTest : public testsupport::EngineTest {
protected:
    // The order matters: the data manager comes first, then the child, then the host that works
    // for that child. Child 12 must be in the parent's list before it is selected by its id and
    // the current child is refreshed.
    ActivityCardsTest() {
        {
            // The batch spans the creation and the two assignments, so the manager wakes with its
            // debug language already set to ES when the scope closes.
            engine::AwakeBatch batch(*player);
            dm = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            dm->debug = true;
            dm->debugLanguage = LANGUAGE::ES;
        }
        ZukaChild child;
        child.childId = 12;
        dm->zukaUser.parent.children = {child};
        DataManager::SetZukaChildSet("12");
        ChildrenManager::RefreshCurrentChild();
        host = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
    }

    // Takes a code, so it is not the hook the test framework runs; the tests call it themselves,
    // often several times. Cleaning first keeps the cards of the previous activity out of the next
    // one, and whatever was not saved before is lost.
    void SetUp(const std::string& code) {
        host->CleanDataLastActivity();
        host->LoadInfoIntelligenceSimulate(code, false);
    }
    void Play(const std::string& card, const Report& r) {
        switch (r.kind) {
            case Kind::Right: host->SetOptionInCard(true, card, r.question, false); break;
            case Kind::Wrong: host->SetOptionInCard(false, card, r.question, false); break;
            case Kind::Success: host->SetOptionInCardOnlySuccess(card, r.question, false); break;
            case Kind::Attempt: host->SetOptionInCardOnlyAttempt(card, r.question, false); break;
        }
    }
    // Searches the list directly and not through the host's own lookup, which would change
    // uniqueCard. Returns null for an unknown id, so a caller may dereference the result only for
    // a card the activity has.
    std::shared_ptr<ACUnique> Unique(const std::string& id) const {
        for (const auto& card : host->cardsUnique)
            if (card->id == id) return card;
        return nullptr;
    }
    std::shared_ptr<ACComposed> Composed(const std::string& id) const {
        for (const auto& card : host->cardsComposed)
            if (card->id == id) return card;
        return nullptr;
    }
    // The child's id appears both as folder and in the file name, with the language folder
    // between, so one file serves all activities of a child in one language.
    std::string CardFile() const { return data.path() + "/12/Activities/ES/cards_12.json"; }
    // The file is stored encrypted and has to go through the data manager before parsing. If
    // reading or parsing fails, the test is marked failed and the container comes back as it
    // stands.
    AchievementCardContainer ReadCardFile() const {
        AchievementCardContainer container;
        auto text = dm->LoadEncrypted(CardFile());
        EXPECT_TRUE(text && TryParseJson(*text, container));
        return container;
    }

    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
};

// Works on cards held by value, as in the file; the host's lists hold pointers and are walked
// separately.
std::vector<std::string> Ids(const auto& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards) ids.push_back(card.id);
    return ids;
}

// Setting up creates eight unique and three composed cards in memory but writes none of them: the
// file stays empty until SaveAchievementsCardsActivity. The general card is itself one of the
// composed cards.
TEST_F(ActivityCardsTest, FirstSetUpWritesAnEmptyFileAndCreatesEveryCard) {
    SetUp("K5_LVN_DCC");
    ASSERT_TRUE(std::filesystem::exists(CardFile()));
    const AchievementCardContainer file = ReadCardFile();
    EXPECT_TRUE(file.cards.unique.empty());
    EXPECT_TRUE(file.cards.composed.empty());
    std::vector<std::string> unique, composed;
    for (const auto& card : host->cardsUnique) unique.push_back(card->id);
    for (const auto& card : host->cardsComposed) composed.push_back(card->id);
    EXPECT_EQ(unique, (std::vector<std::string>{"UAC_IAC_YELLOW", "UAC_IAC_BLUE", "UAC_IAC_RED", "UAC_IAC_ORANGE",
                                                "UAC_IAC_GREEN", "UAC_IAC_PURPLE", "UAC_IAC_BROWN", "UAC_IAC_BLACK"}));
    EXPECT_EQ(composed, (std::vector<std::string>{"CAC_CCIO", "CAC_ITCP", "CAC_ITCS"}));
    ASSERT_TRUE(host->generalCard);
    EXPECT_EQ(host->generalCard->id, "CAC_CCIO");
    EXPECT_TRUE(host->haveComposed);
}

// A question's figure is its successes over its attempts, capped at 100, and the card's T decides
// how the questions combine. With T 1, one right and one wrong give 1 / 2 = 50. With T 3, one
// right question is a third, 33.3. In the T 5 case A has 1 of 1, B 1 of 2 and C 2 of 5; the card
// shows C's 40 and not the mean of 63.3.
TEST_F(ActivityCardsTest, ReportsScoreTheCard) {
    struct Case {
        const char* name;
        const char* code;
        const char* card;
        std::vector<Report> reports;
        float percentage;
        int attempts, success;  // of the last question reported
    };
    // On a new question the attempt variant gives 1 attempt and 0 successes, while the success
    // variant gives 1 and 1. On a known question the success variant leaves the attempts alone, so
    // the last case ends with 3 successes in 1 attempt.
    const Case cases[] = {
        {"T 1, right then wrong", "K5_LVN_DCC", "UAC_IAC_RED", {{Kind::Right, "A"}, {Kind::Wrong, "A"}}, 50, 2, 1},
        {"T 3, one right", "K5_LML_IST", "UAC_RIPSTV", {{Kind::Right, "A"}}, 100.0f / 3.0f, 1, 1},
        {"T 5 at 100, 50 and 40",
         "K5_LML_IST",
         "UAC_RIPSTC",
         {{Kind::Right, "A"},
          {Kind::Right, "B"},
          {Kind::Wrong, "B"},
          {Kind::Wrong, "C"},
          {Kind::Right, "C"},
          {Kind::Wrong, "C"},
          {Kind::Right, "C"},
          {Kind::Wrong, "C"}},
         40,
         5,
         2},
        {"new question by the attempt variant", "K5_LML_IST", "UAC_RIPSTV", {{Kind::Attempt, "A"}}, 0, 1, 0},
        {"new question by the success variant",
         "K5_LML_IST",
         "UAC_RIPSTV",
         {{Kind::Success, "A"}},
         100.0f / 3.0f,
         1,
         1},
        {"success only twice",
         "K5_GME_DAR",
         "UAC_PDAR",
         {{Kind::Right, "A"}, {Kind::Success, "A"}, {Kind::Success, "A"}},
         100,
         1,
         3},
    };
    for (const Case& c : cases) {
        SetUp(c.code);
        for (const Report& r : c.reports) Play(c.card, r);
        const auto card = Unique(c.card);
        ASSERT_TRUE(card) << c.name;
        EXPECT_NEAR(card->achievementPercentage, c.percentage, 1e-3) << c.name;
        // Questions are appended when first reported, so the back is the newest one; in each case
        // it is also the last one reported.
        const QuestionData& last = card->questionsCard.back();
        EXPECT_EQ(last.attempts, c.attempts) << c.name;
        EXPECT_EQ(last.success, c.success) << c.name;
        EXPECT_LE(last.rte, 100.0f) << c.name;
        ASSERT_TRUE(host->generalCard) << c.name;
        EXPECT_LE(host->generalCard->achievementPercentage, 100.0f) << c.name;
        EXPECT_TRUE(host->playQuestionInActivity) << c.name;
    }
    // Uses the state left by the last case. Its 3 successes in 1 attempt would be 300 percent
    // without the cap.
    host->PrepareNewActivityData();
    EXPECT_FLOAT_EQ(host->activityData->progressActivity, 100.0f) << "the progress of K5_GME_DAR, not 300";
}

// Covers the ids that do not lead straight to a card. With the last argument true, the question is
// appended to the id, so "UAC_RLU" and "A" reach the card "UAC_RLUA", and the question is still
// recorded as "A".
TEST_F(ActivityCardsTest, JoinedIgnoredAndUnknownIds) {
    SetUp("PK4_LLK_DFLU");
    host->SetOptionInCard(true, "UAC_RLU", "A", true);
    ASSERT_TRUE(Unique("UAC_RLUA"));
    ASSERT_EQ(Unique("UAC_RLUA")->questionsCard.size(), 1u);
    EXPECT_EQ(Unique("UAC_RLUA")->questionsCard[0].questionPlayed, "A");
    EXPECT_EQ(host->uniqueCard, Unique("UAC_RLUA"));

    auto questions = [&] {
        std::vector<size_t> counts;
        for (const auto& card : host->cardsUnique) counts.push_back(card->questionsCard.size());
        return counts;
    };
    const auto before = questions();
    const float general = host->generalCard->achievementPercentage;
    // A composed id and an empty id are skipped without a message, yet the answer still counts as
    // played. The flag is cleared in each pass so that the host has to set it again.
    for (const char* id : {"CAC_RCMLU", ""}) {
        engine::Debug::Capture log;
        host->playQuestionInActivity = false;
        host->SetOptionInCard(true, id, "B", false);
        EXPECT_TRUE(host->playQuestionInActivity) << id;
        EXPECT_FALSE(log.Contains("NOT FOUND")) << id;
    }
    {
        // An unknown unique id, unlike the two above, is logged twice and leaves uniqueCard null,
        // so the card resolved earlier does not linger.
        engine::Debug::Capture log;
        host->SetOptionInCardOnlySuccess("UAC_NOPE", "B", false);
        EXPECT_TRUE(log.Contains("<ac> - Unique Card [UAC_NOPE] go NULL, review set"));
        EXPECT_TRUE(log.Contains("<ac> - Unique card NOT FOUND in manager, review definition UAC_NOPE"));
        EXPECT_FALSE(host->uniqueCard);
    }
    // None of the three calls above may have added a question to a card or moved the general card.
    EXPECT_EQ(questions(), before);
    EXPECT_EQ(host->generalCard->achievementPercentage, general);

    engine::Debug::Capture log;
    // Here the card exists but the question is empty: this is logged and no question is created.
    host->SetOptionInCard(true, "UAC_RLUB", "", false);
    EXPECT_TRUE(log.Contains("<ac> NULL qtn"));
    EXPECT_TRUE(Unique("UAC_RLUB")->questionsCard.empty());
}

// The host's flag applies to the next report alone and is then cleared, but the mark stays on the
// question. B therefore counts 2 attempts and 2 successes without moving the card. With T 2, A
// gives 50 and C brings it to 100, so B takes up no place. With T 6 the steps are 1 / 6 and 2 / 6,
// that is 16.7 and 33.3.
TEST_F(ActivityCardsTest, QuestionNotConsideredStillCountsButNoLongerMoves) {
    struct Case {
        const char* code;
        const char* card;
        float afterA, afterC;
    };
    // T 2 keeps its divisor; T 6 counts achieved considered questions.
    const Case cases[] = {{"K5_LML_IST", "UAC_RIPSTP", 50, 100}, {"K5_LML_DJG2", "UAC_RSGRA", 100.0f / 6, 200.0f / 6}};
    for (const Case& c : cases) {
        SetUp(c.code);
        host->SetOptionInCard(true, c.card, "A", false);
        host->questionDataNotConsider = true;
        host->SetOptionInCard(true, c.card, "B", false);
        EXPECT_FALSE(host->questionDataNotConsider) << c.card;
        // The flag is already clear for this second report; B stays out because of the mark set by
        // the first.
        host->SetOptionInCard(true, c.card, "B", false);
        const auto card = Unique(c.card);
        EXPECT_NEAR(card->achievementPercentage, c.afterA, 1e-3) << c.card;
        EXPECT_EQ(card->questionsCard[1].questionConsidered, 0);
        EXPECT_EQ(card->questionsCard[1].attempts, 2) << "still counted";
        EXPECT_EQ(card->questionsCard[1].success, 2);
        host->SetOptionInCard(true, c.card, "C", false);
        EXPECT_EQ(card->questionsCard[2].questionConsidered, 1) << "one question only";
        EXPECT_NEAR(card->achievementPercentage, c.afterC, 1e-3) << c.card;
    }
    // A known question is marked too.
    host->questionDataNotConsider = true;
    // Continues on the T 6 card, where A and C were achieved. Marking A leaves only C, so the card
    // falls from 33.3 to 16.7.
    host->SetOptionInCard(false, "UAC_RSGRA", "A", false);
    EXPECT_EQ(Unique("UAC_RSGRA")->questionsCard[0].questionConsidered, 0);
    EXPECT_NEAR(Unique("UAC_RSGRA")->achievementPercentage, 100.0f / 6, 1e-3);
}

// The general card is a mean of four: the composed cards ITCP and ITCS, each a mean of three
// colours, and the unique cards brown and black. The first right answer on red makes ITCP 100 / 3
// = 33.3 and the general card 33.3 / 4 = 8.3. The inner composed cards must be recomputed before
// the general one, or it would lag an answer behind.
TEST_F(ActivityCardsTest, GeneralCardOfDCCFollowsEveryAnswer) {
    SetUp("K5_LVN_DCC");
    // Reads the live card at each call, so the expected values follow the answer just given.
    auto p = [&](const std::string& id) { return Unique(id)->achievementPercentage; };
    const std::pair<const char*, bool> answers[] = {{"UAC_IAC_RED", true},    {"UAC_IAC_BROWN", true},
                                                    {"UAC_IAC_GREEN", true},  {"UAC_IAC_RED", false},
                                                    {"UAC_IAC_YELLOW", true}, {"UAC_IAC_BLACK", false}};
    for (const auto& [card, right] : answers) {
        host->SetOptionInCard(right, card, "Q", false);
        const float itcp = (p("UAC_IAC_YELLOW") + p("UAC_IAC_BLUE") + p("UAC_IAC_RED")) / 3;
        const float itcs = (p("UAC_IAC_ORANGE") + p("UAC_IAC_GREEN") + p("UAC_IAC_PURPLE")) / 3;
        EXPECT_NEAR(Composed("CAC_ITCP")->achievementPercentage, itcp, 1e-3) << card;
        EXPECT_NEAR(Composed("CAC_ITCS")->achievementPercentage, itcs, 1e-3) << card;
        EXPECT_NEAR(host->generalCard->achievementPercentage,
                    (itcp + itcs + p("UAC_IAC_BROWN") + p("UAC_IAC_BLACK")) / 4, 1e-3)
            << card;
    }
}

// Saves three activities in turn into the same file. Each save must replace or add its own
// activity's cards and keep the rest, and a composed card shared by two activities must stay a
// single record.
TEST_F(ActivityCardsTest, CardsComeBackFromTheFileAndShareIds) {
    SetUp("PK3_LKV_TGF");
    host->SetOptionInCard(true, "UAC_HTFCU", "A", false);
    host->SetOptionInCard(false, "UAC_HTFCU", "A", false);
    host->SaveAchievementsCardsActivity();

    SetUp("K5_LVN_DCC");
    host->SetOptionInCard(true, "UAC_IAC_RED", "A", false);
    host->SetOptionInCardOnlySuccess("UAC_IAC_RED", "A", false);  // 1 attempt, 2 successes
    host->SetOptionInCard(false, "UAC_IAC_BLUE", "B", false);
    host->SaveAchievementsCardsActivity();

    // Loads the cards back from the file. The totals in attempts and success return as saved, even
    // 2 successes in 1 attempt, with the cap applied to rte alone. The obtained counters belong to
    // one play and start again at 0.
    SetUp("K5_LVN_DCC");
    const QuestionData& red = Unique("UAC_IAC_RED")->questionsCard.at(0);
    EXPECT_EQ(red.attempts, 1);
    EXPECT_EQ(red.success, 2) << "stored as reported";
    EXPECT_FLOAT_EQ(red.rte, 100.0f);
    EXPECT_EQ(red.ach, 1);
    EXPECT_EQ(red.atsObtained + red.scsObtained, 0) << "a new play";
    EXPECT_FLOAT_EQ(Unique("UAC_IAC_RED")->achievementPercentage, 100.0f);
    EXPECT_EQ(Unique("UAC_IAC_BLUE")->questionsCard.at(0).attempts, 1);
    // Red is back at 100 and blue at 0, so ITCP is 33.3 and the general card a quarter of that,
    // 8.3.
    EXPECT_NEAR(host->generalCard->achievementPercentage, 100.0f / 3 / 4, 1e-3) << "composed cards recomputed";

    SetUp("PK4_LLK_DFLL");
    ASSERT_TRUE(host->generalCard);
    EXPECT_EQ(host->generalCard->id, "CAC_HTGF");
    host->SetOptionInCard(true, "UAC_RLLA", "A", false);
    host->SaveAchievementsCardsActivity();

    const AchievementCardContainer file = ReadCardFile();
    const auto composed = Ids(file.cards.composed);
    EXPECT_EQ(std::count(composed.begin(), composed.end(), "CAC_HTGF"), 1) << "one record for both activities";
    // This card was saved by the first activity and has since passed through two saves made for
    // others; its 2 attempts and 1 success must still be there.
    const auto stored = std::find_if(file.cards.unique.begin(), file.cards.unique.end(),
                                     [](const ACUnique& c) { return c.id == "UAC_HTFCU"; });
    ASSERT_NE(stored, file.cards.unique.end());
    ASSERT_EQ(stored->questionsCard.size(), 1u);
    EXPECT_EQ(stored->questionsCard[0].attempts, 2) << "other activities' cards untouched";
    EXPECT_EQ(stored->questionsCard[0].success, 1);
}

// The host keeps the card it resolved last and returns it for the same id without searching.
// Erasing the card from the list makes this visible, since a search could no longer find it.
TEST_F(ActivityCardsTest, LookUpsReuseTheLastCardAndReadPercentages) {
    SetUp("K5_LML_IST");
    host->SetOptionInCard(true, "UAC_RIPSTV", "A", false);
    const auto card = host->uniqueCard;
    host->cardsUnique.erase(host->cardsUnique.begin());  // no longer searchable
    EXPECT_EQ(host->GetUniqueAchievementCard("UAC_RIPSTV"), card) << "the card resolved last";

    // The percentage goes through the same lookup, so it still works after the erase, and the card
    // found is left in uac.
    EXPECT_NEAR(host->GetPercentageOfAchievementCard("UAC_RIPSTV"), 100.0f / 3, 1e-3);
    EXPECT_EQ(host->uac, card);
    engine::Debug::Capture log;
    // A composed id is not looked up here: it gives 0 and a message. An empty or unknown id also
    // gives 0, and uac ends up null and not on the earlier card.
    EXPECT_EQ(host->GetPercentageOfAchievementCard("CAC_RIPST"), 0.0f);
    EXPECT_TRUE(log.Contains("<activitymanage> - AC not found"));
    EXPECT_EQ(host->GetPercentageOfAchievementCard(""), 0.0f);
    EXPECT_EQ(host->GetPercentageOfAchievementCard("UAC_NOPE"), 0.0f);
    EXPECT_FALSE(host->uac);
}

// Works on the counters of the current play and changes the question passed in. With 2 attempts
// and 1 success nothing changes; with 1 attempt and 3 successes the attempts are raised to 3, so
// the successes never exceed them.
TEST_F(ActivityCardsTest, ReviewQuestionDataRaisesTheAttempts) {
    QuestionData fine("A"), odd("B");
    fine.atsObtained = 2;
    fine.scsObtained = 1;
    odd.atsObtained = 1;
    odd.scsObtained = 3;
    engine::Debug::Capture log;
    ActivityManager::ReviewQuestionData(fine);
    ActivityManager::ReviewQuestionData(odd);
    EXPECT_TRUE(log.Contains("<activitymanager><log> - QuestionDataLog - Correct - A Ats: 2 Scs:1"));
    EXPECT_TRUE(log.Contains("<activitymanager><log> - ReviewQuestionData() - Success > Attempts"));
    EXPECT_EQ(fine.atsObtained, 2);
    EXPECT_EQ(odd.atsObtained, 3);
}

}  // namespace
}  // namespace vandoria
