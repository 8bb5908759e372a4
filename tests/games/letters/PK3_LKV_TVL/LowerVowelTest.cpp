// The lower-case vowel game from its portal to the finish screen, each vowel traced by a
// finger; the word bar and the character that reward it.
#include <set>

#include "engine/ui/Text.h"

#include "activity/bar/ActivityBar.h"
#include "core/data/DataManager.h"
#include "games/letters/PK3_LKV_TVL/PK3_LKV_TVL.h"
#include "games/letters/PK3_LKV_TVL/PK3_LKV_TVLScene.h"
#include "games/letters/common/TracingFixture.h"
#include "support/LoopbackServer.h"

namespace letterstest {
namespace {

class LowerVowelTest : public TracingTest {
protected:
    // Hides the fixture's Open template, hence the qualified call inside. The builder has to be
    // registered before the scene is opened by its code.
    void Open() {
        SceneRegistry::Register(PK3_LKV_TVL::CODE, PK3_LKV_TVLScene::Build);
        game = Ref<PK3_LKV_TVL>(TracingTest::Open<PK3_LKV_TVL>(PK3_LKV_TVL::CODE));
        ASSERT_TRUE(game);
    }
    Ref<PK3_LKV_TVL> game;
};

TEST_F(LowerVowelTest, FiveTracedVowelsWithTheirWordsFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(host->bar->toWin, 5);
    // The word bar sits a quarter of the game's height under the middle (30 % on a tablet).
    const float h = dynamic_cast<RectTransform*>(game->transform())->rect().height;
    EXPECT_GT(h, 0.0f);
    // Negative is below the middle: a height of 800 puts the bar at -200, or at -240 on a tablet.
    const float k = vm->IsTablet() ? -0.30f : -0.25f;
    EXPECT_FLOAT_EQ(game->worldBar->wordContainer->anchoredPosition().y, k * h);
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        // Copied before tracing because currentOption belongs to the round; the list is matched by
        // index with the attempts at the end, which must therefore be in play order.
        const std::string v = game->currentOption;
        played.push_back(v);
        EXPECT_EQ(game->canvasWordContainer->alpha, 0.0f) << "the word waits for the reward";
        TraceAll();
        ASSERT_TRUE(TickUntil([&] { return game->canvasWordContainer->alpha == 1.0f; }, 64 * 3)) << v;
        // The word in lower case, its vowel painted.
        const std::string word = game->worldBar->world;
        // The data's name may have capitals, so it is lowered before the comparison with the word
        // on the bar.
        EXPECT_EQ(word, engine::Ascii::ToLower(DataManager::GetTextNameCharacter(game->idCharacter)));
        ASSERT_TRUE(game->worldBar->source->clip) << "name_" << game->idCharacter;
        EXPECT_EQ(game->worldBar->source->clip->name, "name_" + game->idCharacter);
        EXPECT_TRUE(game->worldBar->source->isPlaying());
        ASSERT_TRUE(game->camLoader->lastObjectInCam) << "no " << game->idCharacter;
        Transform* model = game->camLoader->lastObjectInCam->transform();
        EXPECT_NEAR(model->localPosition.y, -0.6f, 1e-5f);
        EXPECT_NEAR(model->localPosition.z, 2.5f, 1e-5f);
        // Euler angles may read 330 for a turn of -30; DeltaAngle takes the shorter way round, so
        // both give 0.
        EXPECT_NEAR(Mathf::DeltaAngle(model->eulerAngles().y, -30.0f), 0.0f, 0.01f);
        TapNext();
        // The win must be counted by the time the tap on Next is done: 1 after the first vowel, 5
        // after the last.
        EXPECT_EQ(host->bar->winned, i + 1);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    // Gives the request time to reach the server after the finish screen appears.
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // Five rounds share a single request; one per round would give five here.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_LKV_TVL");
    ASSERT_EQ(body["conceptAttempts"].size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // The card slug is a fixed prefix with the vowel as played, so "a" would give "UAC_HTLLa".
        EXPECT_EQ(body["conceptAttempts"][i]["achievementCardSlug"], "UAC_HTLL" + played[i]);
        EXPECT_EQ(body["conceptAttempts"][i]["conceptSlug"], played[i]);
    }
}

TEST_F(LowerVowelTest, TheWordPaintsTheVowelInLowerCase) {
    Open();
    ASSERT_FALSE(game->idCharacter.empty());
    const std::string v = engine::Ascii::ToLower(game->currentOption);
    int painted = 0, tiles = 0;
    for (Text* t : game->worldBar->wordContainer->GetComponentsInChildren<Text>()) {
        // Texts under these two names are not counted as letters of the word.
        if (t->gameObject()->name == "Letter" || t->gameObject()->name == "arab") continue;
        ++tiles;
        if (t->color == Color::yellow()) {
            ++painted;
            // Every yellow tile must hold the round's vowel. A word may hold it more than once, so
            // the count below has a lower bound only.
            EXPECT_EQ(t->text, v);
        }
    }
    // Without this, a bar with no tiles would pass the loop unchecked.
    EXPECT_GT(tiles, 2);
    EXPECT_GE(painted, 1) << "the word of " << v << " holds it";
}

}  // namespace
}  // namespace letterstest
