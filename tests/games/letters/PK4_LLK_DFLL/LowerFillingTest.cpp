// The lower-case letter-filling game, opened by its scene name from the built-in resources:
// eight letters two by two from its groups, filled by finger drags, reported as card questions
// only.
#include <set>

#include "engine/core/Debug.h"

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK4_LLK_DFLL/PK4_LLK_DFLL.h"
#include "games/letters/PK4_LLK_DFLL/PK4_LLK_DFLLScene.h"
#include "games/letters/common/FillingFixture.h"

namespace letterstest {
namespace {

// Plays the lower-case filling game from its scene and checks the letters it chooses, the tray,
// the card questions it logs and the texts it shows. Open registers and loads the scene directly,
// steps two frames, stores the game in the fixture's general reference and returns it under its
// own type for the members the tests read. A round then runs from UntilLetter through the drops to
// WinRound. The language and the log capture have to be set up before Open, as the game chooses
// its letters and writes its first text while starting.
class LowerFillingTest : public FillingTest {
protected:
    PK4_LLK_DFLL* Open() {
        SceneRegistry::Register(PK4_LLK_DFLL::CODE, PK4_LLK_DFLLScene::Build);
        ActivityManager::activityToPlay = PK4_LLK_DFLL::CODE;
        SceneManager::LoadScene(PK4_LLK_DFLL::CODE);
        Tick();
        Tick();
        auto* g = FindObjectOfType<PK4_LLK_DFLL>();
        game = Ref<LetterFillingGame>(g);
        // EXPECT is used because ASSERT cannot return from a function with a result; the tests
        // assert the returned pointer themselves.
        EXPECT_TRUE(g) << "scene " << Active();
        return g;
    }
};

TEST_F(LowerFillingTest, EightLowerCaseLettersTwoPerGroupFillTheBarWithCardsOnlyAndNoAttempt) {
    Debug::Capture log;
    PK4_LLK_DFLL* g = Open();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->vfs.useAB) << "built-in resources only";
    EXPECT_EQ(host->bar->toWin, 8);
    ASSERT_EQ(g->optionToDisplay.size(), 8u);
    const std::vector<std::string> groups[4] = {{"a", "b", "c", "d", "e", "f", "g"},
                                                {"h", "i", "j", "k", "l", "m", "n"},
                                                {"ñ", "o", "p", "q", "r", "s", "t"},
                                                {"u", "v", "w", "x", "y", "z"}};
    for (size_t i = 0; i < 8; ++i) {
        // Integer division pairs the places with the groups: 0 and 1 fall in the first, 6 and 7 in
        // the last, "u" to "z".
        const auto& group = groups[i / 2];
        EXPECT_NE(std::find(group.begin(), group.end(), g->optionToDisplay[i]), group.end())
            << g->optionToDisplay[i] << " at " << i;
    }
    EXPECT_NE(g->optionToDisplay[0], g->optionToDisplay[1]);
    // The tray is the scene's: the five materials in order, the brush hidden.
    EXPECT_EQ(InSlot(0)->id, "SEED_1");
    EXPECT_EQ(InSlot(4)->id, "LEAF");
    EXPECT_FALSE(g->elementsToFillSpaces[5]->gameObject()->activeInHierarchy());
    std::vector<std::string> played;
    for (int i = 0; i < 8; ++i) {
        UntilLetter();
        EXPECT_EQ(g->letterToFill->outline->transform()->localScale, Vector3(1, 1, 1)) << "no scaling";
        // Noted before the round is won, since winning it moves the game on to another letter.
        played.push_back(g->currentOption);
        // A wrong drop in all eight rounds makes the empty attempt list below cover mistakes as
        // well as finished letters.
        DropWrong();
        WinRound();
    }
    EXPECT_TRUE(host->attempts.empty()) << "neither wrong drops nor letters are attempts";
    // For the letter "a" the log must contain "SetOptionInCard: [UAC_RLUa]".
    for (const auto& l : played) EXPECT_TRUE(log.Contains("SetOptionInCard: [UAC_RLU" + l + "]")) << l;
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
}

TEST_F(LowerFillingTest, InArabicTheLatinLettersArePlayedAndTheIntroductionIsWrittenAsItIs) {
    Language(LANGUAGE::AR);
    PK4_LLK_DFLL* g = Open();
    ASSERT_TRUE(g);
    // Read straight after Open, because the banner shows the filling instruction by the time a
    // letter is ready.
    EXPECT_EQ(BannerText(), AsWritten(DataManager::GetTextActivities("companion_intro_help_me_create_fun_letters")));
    // The one-byte length also rules out "ñ", which takes two bytes in UTF-8.
    for (const auto& l : g->optionToDisplay) EXPECT_TRUE(l.size() == 1 && l[0] >= 'a' && l[0] <= 'z') << l;
    UntilLetter();
    EXPECT_TRUE(g->audioSource->clip) << "the letter's built-in clip";
    EXPECT_EQ(BannerText(), AsWritten(DataManager::GetTextActivities("companion_help_me_fill_letter")))
        << "in Arabic the instruction alone";
}

}  // namespace
}  // namespace letterstest
