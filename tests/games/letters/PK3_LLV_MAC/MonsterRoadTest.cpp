// The letter-monster game from its portal to the finish screen: the child has played three
// letters already, chooses "A" by a tap and feeds its six right cookies by finger drags to
// the monster's mouth (after one wrong cookie); the fourth letter ends the activity, the
// stars are saved on the way and the attempts go to the back end over loopback.
#include <nlohmann/json.hpp>

#include "games/letters/PK3_LLV_MAC/MonsterFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

TEST_F(MonsterTest, TheFourthLetterFedToTheMonsterFinishesTheGameAndSendsOneAttempt) {
    SendAttemptsToServer();
    Language(LANGUAGE::EN);
    change = [](PK3_LLV_MAC& g) { g.playedLetters = 3; };
    PK3_LLV_MAC* g = Open();
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->vfs.useAB) << "the content comes from the activity's bundles";
    ASSERT_TRUE(g->monsterOfCookies) << "no monster";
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

    // Two layouts of five on levels 1 and 2, one on level 3; a level's star is saved at its
    // second right cookie, the first save writing every letter of the menu, in its order.
    int layouts = 1;
    std::string stars;
    for (int drop = 0; drop < PK3_LLV_MAC::ROUNDS_BY_LETTER && !ActivityManager::activityFinished; ++drop) {
        const Drag3DSimple* first = game->LiveCookies().empty() ? nullptr : game->LiveCookies().front();
        FeedRight();
        if (HasFatalFailure()) return;
        if (game && !game->LiveCookies().empty() && game->LiveCookies().front() != first &&
            game->LiveCookies().size() == PK3_LLV_MAC::COOKIES_PER_LEVEL)
            ++layouts;
        if (drop == 0) EXPECT_EQ(StarsText(), "") << "one right cookie wins no level";
        if (drop == 1) stars = StarsText();
    }
    EXPECT_EQ(layouts, 5);
    std::string expected = R"({"Items":[{"id":"A","stars":[true,false,false]})";
    for (char c = 'B'; c <= 'Z'; ++c) expected += R"(,{"id":")" + std::string(1, c) + R"(","stars":[false,false,false]})";
    EXPECT_EQ(stars, expected + "]}");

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
    ASSERT_EQ(attempts.size(), 1u + PK3_LLV_MAC::ROUNDS_BY_LETTER);
    // Two upper-case rounds, two lower-case ones, then the two of the mixed level.
    const char* cards[] = {"UAC_IFMAA", "UAC_IFMAA", "UAC_IFMA", "UAC_IFMA"};
    const char* concepts[] = {"A", "A", "a", "a"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(attempts[i + 1]["achievementCardSlug"], cards[i]) << i;
        EXPECT_EQ(attempts[i + 1]["conceptSlug"], concepts[i]) << i;
    }
    for (size_t i = 1; i < attempts.size(); ++i) EXPECT_TRUE(attempts[i]["success"].get<bool>()) << i;
}

}  // namespace
}  // namespace letterstest
