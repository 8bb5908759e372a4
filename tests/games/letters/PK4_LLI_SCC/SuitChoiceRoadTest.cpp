// The suit choice game from its portal to the finish screen by presses, its attempts sent to
// the back end over loopback.
#include <set>

#include "games/letters/PK4_LLI_SCC/SuitChoiceFixture.h"
#include "support/LoopbackServer.h"

namespace suitchoicetest {
namespace {

TEST_F(SuitChoiceTest, SixPlacesInLevelOrderFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game->vfs.useAB) << "the content comes from the activity's bundles";
    EXPECT_EQ(host->bar->toWin, 6);
    std::vector<std::string> asked;
    std::vector<Ref<EnvironmentCorrectSuit>> places;
    for (int round = 0; round < 6; ++round) {
        UntilButtons();
        asked.push_back(Asked());
        EXPECT_EQ(game->level, round / 3);
        EXPECT_FALSE(game->canvasGroupButtonNext->interactable) << "no Next button during a level";
        if (!places.empty()) {
            // The last place was taken down: its ground gone, its sky subject risen away.
            EXPECT_FALSE(places.back()->groundSubject) << round;
            EXPECT_TRUE(!places.back()->skySubject || !places.back()->skySubject->activeSelf()) << round;
        }
        Ref<EnvironmentCorrectSuit> place = game->currentEnvironment;
        ASSERT_TRUE(place && place->groundSubject) << "the place's ground from its bundle";
        if (round == 0) Press(Wrong().front());
        Press(Right());
        // The right answer's props stand on the place's ground.
        int props = 0;
        for (const char* anchor : {"PropsLeft", "PropsRight"})
            if (Transform* t = place->groundSubject->transform()->Find(anchor)) props += t->childCount();
        EXPECT_EQ(props, 1) << "round " << round;
        places.push_back(place);
        ASSERT_TRUE(TickUntil([&] { return host->bar->winned == round + 1; }, 5.0f)) << "round " << round;
        if (round % 3 == 2) {
            TapNext();
        } else {
            // The next place follows by itself, without the Next button.
            ASSERT_TRUE(TickUntil([&] { return !game->answered; }, 10.0f)) << "round " << round;
            EXPECT_FALSE(game->canvasGroupButtonNext->interactable);
        }
    }
    EXPECT_EQ((std::set<std::string>(asked.begin(), asked.begin() + 3)),
              (std::set<std::string>{"umbrella", "coat", "boots"}));
    EXPECT_EQ((std::set<std::string>(asked.begin() + 3, asked.end())),
              (std::set<std::string>{"books", "cutlery", "lifeguard"}));
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK4_LLI_SCC");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 7u);
    // The wrong press is scored on the round's own item.
    EXPECT_EQ(attempts[0]["achievementCardSlug"], "UAC_RPCE");
    EXPECT_EQ(attempts[0]["conceptSlug"], asked[0]);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    for (size_t i = 1; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], i <= 3 ? "UAC_RPCE" : "UAC_RPE");
        EXPECT_EQ(attempts[i]["conceptSlug"], asked[i - 1]);
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
    }
}

}  // namespace
}  // namespace suitchoicetest
