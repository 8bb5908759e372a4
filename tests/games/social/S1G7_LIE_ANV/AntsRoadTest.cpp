// The ants game from its portal to the finish screen: the bad leaves pulled off the ants by
// drags, one good leaf pulled by mistake, the good ones left to walk home; three levels,
// two bar steps, the finish view 2 s after the congratulation and one attempt record sent.
#include <map>

#include "engine/core/Debug.h"
#include "engine/scene/Time.h"

#include "games/social/S1G7_LIE_ANV/AntsFixture.h"

namespace antstest {
namespace {

TEST_F(AntsTest, ThreeLevelsOfPulledBadLeavesEndInTheFinishViewAndSendTheAttempts) {
    SendAttemptsToServer();
    Debug::Capture log;
    Open();
    EXPECT_EQ(host->bar->toWin, 3);
    EXPECT_EQ(game->antPooling.size(), 50u);
    game->antSpawnTime = 1.5f;  // a shorter play: ants closer together
    UntilSpawning();

    int badPulls = 0, level = 1;
    std::string mistaken;
    std::map<int, int> barAtLevel{{1, host->bar->winned}};
    float congratulatedAt = -1.0f, finishedAt = -1.0f;
    // Frames of 1/32 s between the pulls (a drag takes its own 1/64 s frames).
    for (int frame = 0; frame < 32 * 300 && !FinishScreen(); ++frame) {
        if (congratulatedAt < 0 && log.Contains("FINISH ACTIVITY")) congratulatedAt = Time::time();
        if (finishedAt < 0 && ActivityManager::activityFinished) finishedAt = Time::time();
        if (!game || congratulatedAt >= 0) {
            Step();
            continue;
        }
        const auto tick = [&] { player->Tick(1.0f / 32.0f); };
        if (game->currentLevel != level) {
            level = game->currentLevel;
            barAtLevel[level] = host->bar->winned;
            const float max = 5.0f * static_cast<float>(level);
            EXPECT_FLOAT_EQ(game->antSlider->maxValue(), max);
            EXPECT_FLOAT_EQ(game->antSlider->value(), max / 2);
            EXPECT_NEAR(game->antSpeed, 0.4f * static_cast<float>(level), 1e-5f);
        }
        if (mistaken.empty()) {
            if (ANV_Leaf* good = PullableLeaf(false)) {
                const auto before = Attempts(S1G7_LIE_ANV::GOOD_CARD);
                PullLeaf(good, 200);
                mistaken = good->idWord;
                EXPECT_EQ(Attempts(S1G7_LIE_ANV::GOOD_CARD).second, before.second + 1) << "a good leaf pulled";
                EXPECT_FALSE(good->completed);
                EXPECT_TRUE(good->gameObject()->activeSelf());
                continue;
            }
        }
        if (ANV_Leaf* bad = PullableLeaf(true)) {
            PullLeaf(bad, 200);
            EXPECT_TRUE(bad->completed) << bad->idWord;
            EXPECT_FALSE(bad->gameObject()->activeSelf());
            ++badPulls;
            continue;
        }
        tick();
    }
    ASSERT_TRUE(FinishScreen()) << "no finish screen; level " << level << ", scene " << Active();
    EXPECT_EQ(level, 3);
    EXPECT_EQ(barAtLevel, (std::map<int, int>{{1, 0}, {2, 1}, {3, 2}}));
    ASSERT_GE(congratulatedAt, 0.0f);
    EXPECT_NEAR(finishedAt - congratulatedAt, 2.0f, 2.0f / 64) << "the finish view 2 s after the congratulation";
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "S1G7_LIE_ANV");
    std::map<std::pair<std::string, bool>, int> byCard;
    bool mistakenFailed = false, mistakenHome = false;
    for (const auto& a : body["conceptAttempts"]) {
        const std::string card = a["achievementCardSlug"], word = a["conceptSlug"];
        const bool ok = a["success"];
        ++byCard[{card, ok}];
        if (word == mistaken && card == S1G7_LIE_ANV::GOOD_CARD) (ok ? mistakenHome : mistakenFailed) = true;
    }
    EXPECT_EQ((byCard[{S1G7_LIE_ANV::BAD_CARD, true}]), badPulls);
    EXPECT_EQ((byCard[{S1G7_LIE_ANV::GOOD_CARD, false}]), 1) << "only the mistaken pull fails a good leaf";
    // Each level's slider fills by good arrivals less bad ones: 2.5, 5 and 7.5 steps.
    EXPECT_GE((byCard[{S1G7_LIE_ANV::GOOD_CARD, true}] - byCard[{S1G7_LIE_ANV::BAD_CARD, false}]), 3 + 5 + 8);
    EXPECT_TRUE(mistakenFailed);
    EXPECT_TRUE(mistakenHome) << "the pulled good leaf " << mistaken << " went back and home";
}

}  // namespace
}  // namespace antstest
