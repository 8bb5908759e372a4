// The instrument theatre from its portal to the finish screen: thirteen questions answered by
// finger taps (one wrong first), each performance played out, the piano's Next button shown.
// The waits for the buttons and for a performance's end play in frames of 1/16 s.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/music/K5_LML_IST/K5_LML_IST.h"
#include "games/music/K5_LML_IST/K5_LML_ISTScene.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"

namespace theatretest {
namespace {

using namespace engine;
using namespace vandoria;

class TheatreTest : public activitysupport::ActivityRoadTest {
protected:
    TheatreTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register("K5_LML_IST", K5_LML_ISTScene::Build);
        Random::InitState(9);
        VFS::bundleSource = BundleAsset;
    }
    void TapButton(SimpleButton* b) {
        ASSERT_TRUE(b);
        Tap(b->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    // Plays on in frames of 1/16 s until `done` (checked before each), within `seconds`:
    // for the long stretches where nothing is looked at between frames.
    bool PlayOnUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 16.0f); ++i) {
            if (done()) return true;
            WebRequest::Poll(10);
            player->Tick(1.0f / 16.0f);
        }
        return done();
    }
    Ref<K5_LML_IST> game;
};

TEST_F(TheatreTest, ThirteenInstrumentsOnceEachFamiliesFirstThenFourButtonsAndOneAttemptSent) {
    SendAttemptsToServer();
    game = OpenGame<K5_LML_IST>("K5_LML_IST");
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->theatre && game->musicTheatreController && game->musicTheatreController->mainCurtain);
    // A landscape screen widens the floor.
    EXPECT_EQ(game->theatre->transform()->Find("music_theater_floor")->localScale.x, 3.0f);
    const float curtainDown = game->musicTheatreController->mainCurtain->localPosition.y;

    std::set<MusicalInstrumentType> firstFamilies;
    bool nextSeen = false;
    std::vector<std::string> askedIds;
    for (int round = 0; round < 13; ++round) {
        ASSERT_TRUE(PlayOnUntil([&] { return game && game->answering(); }, 60.0f)) << "round " << round;
        MusicalInstrument* asked = game->currentOption;
        ASSERT_TRUE(asked);
        askedIds.push_back(asked->nameId);
        const auto buttons = game->inGameButtons;
        if (round < 3) {
            firstFamilies.insert(asked->instrumentType);
            ASSERT_EQ(buttons.size(), 2u);
            for (const auto& b : buttons) {
                const std::string id = b->gameObject()->name.substr(7);  // "Answer <id>"
                const auto it = std::find_if(game->options.begin(), game->options.end(),
                                             [&](const MusicalInstrument& i) { return i.nameId == id; });
                ASSERT_NE(it, game->options.end());
                EXPECT_EQ(it->instrumentType, asked->instrumentType) << "a distractor of another family";
            }
        } else {
            EXPECT_EQ(buttons.size(), 4u) << "round " << round;
        }
        if (round == 0) {
            // A wrong answer: one wrong attempt for the asked instrument, nothing else.
            SimpleButton* wrong = nullptr;
            for (const auto& b : buttons)
                if (b->onWrongAnswer) wrong = b.get();
            TapButton(wrong);
            ASSERT_EQ(host->attempts.size(), 1u);
            EXPECT_FALSE(host->attempts[0].success);
            EXPECT_EQ(host->attempts[0].conceptSlug, asked->nameId);
            EXPECT_EQ(game->difficult, 0);
            Seconds(1.5f);
        }
        const int won = host->bar->winned;
        TapButton(game->correctButton.get());
        ASSERT_TRUE(game->performing());
        EXPECT_EQ(host->bar->winned, won + 1);
        EXPECT_EQ(host->attempts.back().achievementCardSlug, asked->acchievementId);
        // The curtain goes up; a long instrument gets its Next button 3 s into its sound.
        ASSERT_TRUE(StepUntil([&] { return game->instrumentSoundLength > 0.0f; }, 64 * 30));
        EXPECT_GT(game->musicTheatreController->mainCurtain->localPosition.y, curtainDown + 1.0f);
        if (asked->nameId == "piano") {
            ASSERT_TRUE(game->buttonNextVisible);
            Seconds(2.9f);
            EXPECT_LT(game->buttonNext->canvasGroup->alpha, 0.5f);
            ASSERT_TRUE(StepUntil([&] { return game->buttonNext->canvasGroup->alpha >= 1.0f; }, 64 * 2));
            // Skipped at about 4 s: the sound still lasts to 10 s.
            Tap(game->buttonNext->GetComponent<RectTransform>()->GetScreenRect().center());
            EXPECT_FALSE(game->buttonNextVisible);
            EXPECT_NEAR(game->instrumentSoundLength + game->musicPlayer->audioSource->time(), 10.0f, 0.1f);
            nextSeen = true;
        } else {
            EXPECT_FALSE(game->buttonNextVisible) << asked->nameId;
        }
        ASSERT_TRUE(PlayOnUntil([&] { return !game || !game->performing(); }, 60.0f)) << "the performance never ended";
        if (round == 12) break;  // the last one ends in the finish view
        ASSERT_TRUE(game) << "round " << round << ": the game is gone; scene " << Active();
    }
    EXPECT_EQ(firstFamilies.size(), 3u);
    std::set<std::string> distinct(askedIds.begin(), askedIds.end());
    EXPECT_EQ(askedIds.size(), 13u);
    EXPECT_EQ(distinct.size(), 13u) << "an instrument asked twice";
    EXPECT_TRUE(nextSeen);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<nlohmann::json> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "K5_LML_IST");
    EXPECT_EQ(puts[0]["conceptAttempts"].size(), 14u);
}

}  // namespace
}  // namespace theatretest
