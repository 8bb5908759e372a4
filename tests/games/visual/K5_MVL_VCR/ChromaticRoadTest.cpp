// The chromatic circle from its portal to the finish screen, by drags and taps.
#include <map>

#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "games/visual/K5_MVL_VCR/ChromaticFixture.h"
#include "support/LoopbackServer.h"

namespace chromatictest {
namespace {

TEST_F(ChromaticTest, TwelveColoursInSevenTurnsFinishOnlyFromTheLastNextAndSendTheAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(ActivityManager::activityIntelligence, "VIS");
    EXPECT_EQ(host->bar->toWin, 12);
    const size_t lostByTurn[7] = {1, 1, 1, 2, 2, 2, 3};
    const size_t buttonsByTurn[7] = {3, 3, 3, 4, 4, 4, 6};
    int wrong = 0;
    for (int turn = 0; turn < 7; ++turn) {
        // The gaps go only after the question and the turn of the board: 10 s less one a gap.
        const float asked = Time::time();
        if (turn > 0) {
            ASSERT_EQ(game->optionsToPlay.size(), lostByTurn[turn]) << "turn " << turn;
            ColorDropSpace* first = Gap(game->optionsToPlay.front().colorId);
            ASSERT_TRUE(StepUntil([&] { return first->image->color.a < 1.0f; }, 64 * 15)) << "turn " << turn;
            EXPECT_NEAR(Time::time() - asked, 10.0f - lostByTurn[turn], 3.0f / 64) << "turn " << turn;
        }
        UntilButtons();
        ASSERT_EQ(game->optionsToPlay.size(), lostByTurn[turn]) << "turn " << turn;
        EXPECT_EQ(Buttons().size(), buttonsByTurn[turn]) << "turn " << turn;
        // The missing gaps are gone and so is the circle that would tell their colours.
        Seconds(0.5f);
        for (const auto& c : game->optionsToPlay) EXPECT_LT(Gap(c.colorId)->image->color.a, 0.01f) << c.colorId;
        EXPECT_LT(game->chromaticCircle->color.a, 0.01f);
        if (turn == 4) {
            DropOn(Distractor(), GapCentre(game->optionsToPlay.front().colorId));
            ++wrong;
        }
        FillGaps();
        UntilNext();
        EXPECT_EQ(host->bar->winned, turn < 3 ? turn + 1 : (turn < 6 ? 3 + 2 * (turn - 2) : 12)) << "turn " << turn;
        EXPECT_FLOAT_EQ(game->chromaticCircle->color.a, 1.0f);
        if (turn == 6) {
            // The bar is full, but the activity waits for the Next press.
            EXPECT_TRUE(host->bar->Finish());
            Seconds(3.0f);
            EXPECT_EQ(FinishScreen(), nullptr);
            EXPECT_EQ(Active(), K5_MVL_VCR::CODE);
        }
        TapNext();
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_MVL_VCR");
    ASSERT_EQ(body["conceptAttempts"].size(), 12u + wrong);
    int right = 0;
    for (const auto& a : body["conceptAttempts"]) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_RCECH");
        right += a["success"].get<bool>();
    }
    EXPECT_EQ(right, 12);
}

}  // namespace
}  // namespace chromatictest
