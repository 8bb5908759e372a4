// The letter-monster game from its portal to the finish screen: a letter chosen by a tap,
// every cookie fed by a finger drag to the monster's mouth, four letters played, the stars
// saved and the attempts sent to the back end over loopback.
#include <nlohmann/json.hpp>

#include "games/letters/PK3_LLV_MAC/MonsterFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

TEST_F(MonsterTest, FourLettersFedToTheMonsterFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Language(LANGUAGE::EN);
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->vfs.useAB) << "the content comes from the activity's bundles";
    ASSERT_TRUE(g->monsterOfCookies) << "no monster";
    EXPECT_EQ(g->options.size(), 26u);
    EXPECT_EQ(StarsText(), "") << "no star file before a level is won";
    ChooseCentredLetter();
    EXPECT_EQ(g->letterSelected, "A");
    EXPECT_EQ(host->bar->toWin, PK3_LLV_MAC::ROUNDS_BY_LETTER);

    // A wrong cookie on the monster: one failure on the chosen letter's card.
    DropAt(CookieOf(false), Mouth());
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_FALSE(host->attempts[0].success);
    EXPECT_EQ(host->attempts[0].achievementCardSlug, "UAC_IFMAA");
    Run(1.0f);

    std::vector<std::string> letters;
    for (int letter = 0; letter < PK3_LLV_MAC::LETTERS_TO_PLAY && game; ++letter) {
        letters.push_back(game->letterSelected);
        for (int drop = 0; drop < PK3_LLV_MAC::ROUNDS_BY_LETTER && game && !ActivityManager::activityFinished; ++drop) {
            FeedRight();
            if (HasFatalFailure()) return;
        }
        if (letter == 0) {
            const std::string stars = StarsText();
            EXPECT_NE(stars.find(R"({"id":"A","stars":[true,true,true]})"), std::string::npos) << stars;
            EXPECT_NE(stars.find(R"({"id":"B","stars":[false,false,false]})"), std::string::npos) << stars;
        }
    }
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_LLV_MAC");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 1u + 4u * PK3_LLV_MAC::ROUNDS_BY_LETTER);
    // Per letter: two upper-case rounds, two lower-case ones, then the two of the mixed level.
    EXPECT_EQ(attempts[1]["achievementCardSlug"], "UAC_IFMAA");
    EXPECT_EQ(attempts[1]["conceptSlug"], "A");
    EXPECT_EQ(attempts[3]["achievementCardSlug"], "UAC_IFMA");
    EXPECT_EQ(attempts[3]["conceptSlug"], "a");
    EXPECT_EQ(attempts[7]["achievementCardSlug"], "UAC_IFMAB");
    for (size_t i = 1; i < attempts.size(); ++i) EXPECT_TRUE(attempts[i]["success"].get<bool>()) << i;
}

}  // namespace
}  // namespace letterstest
