// The melody game from its portal to the finish screen: a melody chosen from the list, its
// sample heard, then played on the bars as its circles come.
#include "games/music/K5_LML_RMN/MelodyFixture.h"
#include "support/LoopbackServer.h"

namespace melodytest {
namespace {

TEST_F(MelodyTest, ALittleStarChosenHeardAndPlayedThenFinishAndOneAttempt) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityToPlay, "K5_LML_RMN");
    EXPECT_EQ(ActivityManager::activityIntelligence, "MUS");
    const auto options = Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->id, "little_star");
    EXPECT_EQ(options[0]->textAC->text, "0.00%");  // the card of a melody not yet played
    EXPECT_TRUE(options[0]->imageIcon->sprite) << "no icon";

    TapOption(0);
    EXPECT_EQ(UIMelodyOption::lastOptionSelected, "little_star");
    ASSERT_TRUE(StepUntil([&] { return game->playSample; }, 64 * 30)) << "no sample";
    EXPECT_EQ(host->bar->toWin, 1);
    // A press during the sample does nothing.
    TapBar(4);
    EXPECT_TRUE(host->attempts.empty());
    ASSERT_TRUE(StepUntil([&] { return game->buttonBeginManual->activeSelf(); }, 64 * 60)) << "no begin button";
    Tap(game->buttonBeginManual->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([&] { return game->playingTrack && !game->playSample; }, 64 * 10));

    // Each circle's bar as the circle nears the line; the third one wrong.
    const std::vector<K5_LML_RMN::Keyframe> track = game->track;
    const std::vector<std::string> names = game->keyNames;
    ASSERT_EQ(track.size(), 28u);
    for (size_t i = 0; i < track.size(); ++i) {
        ASSERT_TRUE(StepUntil([&] { return game->trackTime >= track[i].t - 0.5f; }, 64 * 10));
        ASSERT_EQ(game->trackIndex, static_cast<int>(i)) << "circle " << i << " passed unjudged";
        TapBar(i == 2 ? (track[i].note + 1) % 8 : track[i].note);
        EXPECT_TRUE(Switched(static_cast<int>(i), i == 2 ? "wrong" : "right")) << i;
    }
    ASSERT_TRUE(StepUntil([&] { return game->buttonFinish->activeSelf(); }, 64 * 10)) << "no Finish button";
    EXPECT_TRUE(host->bar->Finish());
    Tap(game->buttonFinish->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_LML_RMN");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 28u);
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_RMLT");
        EXPECT_EQ(attempts[i]["conceptSlug"], names[static_cast<size_t>(track[i].note)]) << i;
        EXPECT_EQ(attempts[i]["success"].get<bool>(), i != 2) << i;
    }
}

}  // namespace
}  // namespace melodytest
