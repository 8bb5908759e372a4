// The lower-case vowel-peeling game, opened by its own scene through the Loader (it is not in
// the catalogue): five lower-case vowels read straight from their bundles and peeled by
// finger, no attempts, no hint hands, and no finish screen after the last one.
#include <set>

#include "engine/core/Debug.h"

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LLV_DVL/PK3_LLV_DVL.h"
#include "games/letters/PK3_LLV_DVL/PK3_LLV_DVLScene.h"
#include "games/letters/common/PeelingFixture.h"

namespace letterstest {
namespace {

class LowerPeelingTest : public PeelingTest {};

TEST_F(LowerPeelingTest, FiveLowerCaseVowelsFromTheirBundlesWithoutAttemptsHintsOrFinishScreen) {
    Language(LANGUAGE::ES);
    Debug::Capture log;
    auto* g = Open<PK3_LLV_DVL>(PK3_LLV_DVL::CODE, PK3_LLV_DVLScene::Build);
    ASSERT_TRUE(g);
    EXPECT_EQ(host->bar->toWin, 5);
    ASSERT_TRUE(g->instructionsCompanion.at(0)) << "the instruction from the scene's own bundle";
    const std::map<std::string, std::string> words = {
        {"A", "avión"}, {"E", "elefante"}, {"I", "isla"}, {"O", "órgano"}, {"U", "unicornio"}};
    std::set<std::string> vowels;
    for (int i = 0; i < 5; ++i) {
        UntilScratching();
        vowels.insert(g->currentOption);
        EXPECT_EQ(Widget()->imageTemplate->texture->name,
                  "activity_lin_template_letter_fill_lowercase_" + Ascii::ToLower(g->currentOption));
        EXPECT_EQ(g->worldBar->world, words.at(g->currentOption));
        EXPECT_TRUE(g->camLoader->lastObjectInCam) << "the character from its bundle";
        if (i == 0) ScratchOutTwice();
        Scratch();
        ASSERT_TRUE(TickUntil([&] { return !g->blocker->activeSelf(); }, 64 * 3)) << "not peeled";
        ASSERT_TRUE(TickUntil([&] { return g->worldBar->source->isPlaying(); }, 64)) << "the word is said";
        EXPECT_EQ(host->bar->winned, i + 1);
        TapNext();
    }
    EXPECT_EQ(vowels, (std::set<std::string>{"A", "E", "I", "O", "U"}));
    EXPECT_TRUE(log.Contains("Error")) << "an error is only logged";
    EXPECT_TRUE(log.Contains("FINISH ACTIVITY"));
    Run(5.0f);
    EXPECT_FALSE(FinishScreen());
    EXPECT_EQ(FindObjectOfType<PK3_LLV_DVL>(), g) << "the game stays on its last vowel";
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_EQ(g->camLoader->transform()->children().size(), 1u) << "one character before the camera";
    EXPECT_FALSE(g->handHint->showed);
    EXPECT_FALSE(g->handHintTouch->showed);
    // The host's exit button leaves, over the vowel that is on again.
    EXPECT_TRUE(g->blocker->activeSelf());
    Tap(ExitButton());
    EXPECT_TRUE(StepUntil([] { return Active() != PK3_LLV_DVL::CODE; })) << "still on " << Active();
}

}  // namespace
}  // namespace letterstest
