// The start steps of the letter round flow in their order, seen from the hooks where a game
// departs: what the host, the banner and the round hold when each is reached.
#include <string>
#include <vector>

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGF.h"
#include "games/letters/common/TracingFixture.h"
#include "games/letters/common/TracingScene.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/background/TracingBackgroundAnimator.h"

namespace letterstest {
namespace {

// What the flow had done when a hook was reached.
struct Seen {
    // The name the hook passes to Note, compared with the expected order in the test.
    std::string step;
    // Read from the host's bar; it stays 0 until the start sets the number of wins, which is 8 for
    // this game.
    int toWin = 0;
    size_t instructions = 0;
    bool nextHidden = false;
    bool congrats = false;
    bool timerRunning = false;
    std::string option;
};

// The shape game, recording each hook of the flow as it is reached.
class RecordingShapes : public PK3_LKV_TGF {
public:
    // One entry for each hook call, so a hook reached twice or left out changes the size as well
    // as the order.
    std::vector<Seen> seen;

protected:
    // Copies the state at the moment of the call. The overrides that go on to the base version
    // call this first, so an entry shows what held before that step's own work.
    void Note(const std::string& step) {
        ActivityManager* host = ActivityManager::instance;
        // The values follow the field order of Seen. A missing Next button group counts as not
        // hidden, and timerRunning is the inverse of stopTimer.
        seen.push_back({step, host->bar->toWin, instructionsCompanion.size(),
                        canvasGroupButtonNext && canvasGroupButtonNext->alpha == 0.0f, !host->companionCongrats.empty(),
                        !host->stopTimer, currentOption});
    }
    void BuildLocator() override {
        Note("locator");
        PK3_LKV_TGF::BuildLocator();
    }
    void BeforeBar() override { Note("before bar"); }
    void AfterBannerPlacement() override { Note("banner on top"); }
    void ShuffleOptions() override {
        Note("shuffle");
        PK3_LKV_TGF::ShuffleOptions();
    }
    void PrepareRound() override {
        Note("round");
        PK3_LKV_TGF::PrepareRound();
    }
    void BindCallbacks() override {
        Note("callbacks");
        PK3_LKV_TGF::BindCallbacks();
    }
};

TEST_F(TracingTest, TheStartStepsRunInTheFlowsOrder) {
    // Builds the scene with the recording subclass under the game's own code, so opening that code
    // reaches the hooks above.
    SceneRegistry::Register(PK3_LKV_TGF::CODE, [](Scene) {
        PartsTemplate::Register();
        const TracingScene scene = TracingScene::Build(true);
        GameObject* go = GameObject::Create(PK3_LKV_TGF::CODE);
        // Kept inactive until the round and tracing parts are attached, so the game has them when
        // it is switched on.
        go->SetActive(false);
        auto* game = go->AddComponent<RecordingShapes>();
        scene.AttachRound(*game);
        scene.AttachTracing(*game, static_cast<int>(TracingBackgroundAnimator::TYPE::Shapes));
        go->SetActive(true);
    });
    // Left-over congratulations or a running timer would show up in the first entries and hide
    // which step set them.
    host->companionCongrats.clear();
    host->StopTimer();
    auto* game = dynamic_cast<RecordingShapes*>(OpenGame<PK3_LKV_TGF>(PK3_LKV_TGF::CODE));
    ASSERT_TRUE(game);
    const std::vector<std::string> order = {"locator", "before bar", "banner on top", "shuffle", "round", "callbacks"};
    // Ends the test on a wrong count, as the fixed indexes below rely on six entries.
    ASSERT_EQ(game->seen.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(game->seen[i].step, order[i]);
    const Seen& locator = game->seen[0];
    EXPECT_EQ(locator.toWin, 0) << "the locator comes first";
    const Seen& banner = game->seen[2];
    EXPECT_EQ(banner.toWin, 8) << "the bar is set";
    EXPECT_EQ(banner.instructions, 1u) << "the instructions are prepared";
    EXPECT_TRUE(banner.nextHidden) << "the Next button and checkmarks are hidden";
    EXPECT_FALSE(banner.congrats) << "the congratulations come after the banner";
    EXPECT_TRUE(game->seen[3].congrats) << "and before the shuffle";
    // Noted on entry to PrepareRound, so the option must already be chosen before the base version
    // runs.
    EXPECT_FALSE(game->seen[4].option.empty()) << "the first round takes its option";
    for (const Seen& s : game->seen) EXPECT_FALSE(s.timerRunning) << s.step << ": the play timer runs last";
    EXPECT_FALSE(host->stopTimer);
}

}  // namespace
}  // namespace letterstest
