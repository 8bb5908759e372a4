// The ecosystems game from its portal to the finish screen: nine questions answered by taps
// (one wrong first), a Next press and a 4 s flight after each, the attempts sent once.
#include <set>

#include "engine/scene/Time.h"

#include "games/nature/K6_LNL_AEC/EcosystemFixture.h"
#include "support/LoopbackServer.h"

namespace ecosystemtest {
namespace {

TEST_F(EcosystemTest, NineAnimalsInFiveEcosystemsByTapsFlightsBetweenAndOneAttemptSent) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    EXPECT_EQ(host->bar->toWin, 9);
    ASSERT_TRUE(game->currentEcosystem) << "no first landscape";
    const size_t buttons[9] = {2, 2, 2, 3, 3, 3, 4, 4, 4};
    std::vector<std::string> asked;
    std::vector<bool> success;
    for (int q = 0; q < 9; ++q) {
        UntilButtons();
        ASSERT_EQ(Buttons().size(), buttons[q]) << "question " << q;
        asked.push_back(game->currentOption.modelId);
        if (q == 0) {
            Press(AWrongButton());
            success.push_back(false);
            EXPECT_EQ(game->difficult, 0);
            EXPECT_EQ(host->bar->winned, 0);
            Seconds(1.2f);
        }
        Press(game->correctButton.get());
        success.push_back(true);
        EXPECT_EQ(host->bar->winned, q + 1);
        // The animal appears in the landscape.
        ASSERT_TRUE(StepUntil([&] { return AnimalShown(); }, 64 * 3)) << "no " << asked.back() << " in its place";
        UntilNextAndTap();
        if (q == 8) break;
        // The fact (every second Next), then the flight of 4 s (5 s after the sea).
        ASSERT_TRUE(StepUntil([&] { return game->travelProgress >= 0.0f; }, 64 * 20)) << "no flight";
        const float start = Time::time();
        const bool fromSea = asked.back() == "turtle" || asked.back() == "dolphin";
        ASSERT_TRUE(StepUntil([&] { return game->travelProgress < 0.0f; }, 64 * 8));
        EXPECT_NEAR(Time::time() - start, 4.0f, 0.1f) << "flight " << q << (fromSea ? " (from the sea)" : "");
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    std::set<std::string> distinct(asked.begin(), asked.end());
    EXPECT_EQ(distinct.size(), 9u) << "an animal asked twice";
    Seconds(1.0f);
    std::vector<nlohmann::json> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "K6_LNL_AEC");
    const auto& attempts = puts[0]["conceptAttempts"];
    ASSERT_EQ(attempts.size(), success.size());
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["success"].get<bool>(), success[i]) << i;
        EXPECT_EQ(attempts[i]["conceptSlug"], asked[i == 0 ? 0 : i - 1]) << i;
    }
}

}  // namespace
}  // namespace ecosystemtest
