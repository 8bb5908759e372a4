// Drops on the chromatic circle's real scene: what each drop scores, and the turn's buttons.
#include <set>

#include "games/visual/K5_MVL_VCR/ChromaticFixture.h"

namespace chromatictest {
namespace {

// Three wrong drops and a miss come first, because the right drop ends the turn's only gap. After
// each, the button must be home, the gap still open and the bar unchanged, so every case starts
// from the same state.
TEST_F(ChromaticTest, EachDropScoresTheGapItLandsOnAndADropOutsideScoresNothing) {
    Open();
    UntilButtons();
    ASSERT_EQ(game->optionsToPlay.size(), 1u);
    const std::string lost = game->optionsToPlay[0].colorId;
    const std::string other = PresentColour();
    DragUI* right = ButtonFor(lost);
    DragUI* distractor = Distractor();
    ASSERT_TRUE(right && distractor);
    // Homes are measured before any drag, so a button that creeps a little with each drop is
    // caught.
    const Vector2 rightHome = CentreOf(right), distractorHome = CentreOf(distractor);
    struct Case {
        const char* what;
        DragUI* button;
        Vector2 home;
        Vector2 to;
        bool scored;
        std::string slug;
    };
    // The slug names the gap that was hit, not the button's colour: in the third case the missing
    // colour's button is scored under the other colour.
    const Case cases[] = {
        {"a colour that is not missing on the missing gap", distractor, distractorHome, GapCentre(lost), true, lost},
        {"a colour that is not missing on a present gap", distractor, distractorHome, GapCentre(other), true, other},
        {"the missing colour on another colour's gap", right, rightHome, GapCentre(other), true, other},
        {"the missing colour beside the circle", right, rightHome, Vector2(40, 40), false, ""},
    };
    for (const Case& c : cases) {
        const size_t before = host->attempts.size();
        DropOn(c.button, c.to);
        Seconds(0.2f);
        ASSERT_EQ(host->attempts.size(), before + (c.scored ? 1 : 0)) << c.what;
        if (c.scored) {
            const ZukaConceptAttempt& a = host->attempts.back();
            EXPECT_EQ(a.achievementCardSlug, "UAC_RCECH") << c.what;
            EXPECT_EQ(a.conceptSlug, c.slug) << c.what;
            EXPECT_FALSE(a.success) << c.what;
        }
        EXPECT_LT(Vector2(CentreOf(c.button) - c.home).magnitude(), 1.0f) << c.what << ": not back home";
        EXPECT_EQ(game->currentLostColors, 1) << c.what;
        EXPECT_EQ(host->bar->winned, 0) << c.what;
    }
    // The right drop, then at once a second grab of the vanishing button: one success.
    DropOn(right, GapCentre(lost));
    Drag(GapCentre(lost), GapCentre(lost) + Vector2(2, 2), 2);
    Seconds(0.5f);
    // Three scored wrong drops and one success make four; the drop beside the circle and the
    // second grab add nothing.
    ASSERT_EQ(host->attempts.size(), 4u);
    EXPECT_TRUE(host->attempts.back().success);
    EXPECT_EQ(host->attempts.back().conceptSlug, lost);
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(game->currentLostColors, 0);
    // The gap takes its colour back.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Gap(lost)->image->color.a, 1.0f);
    EXPECT_FLOAT_EQ(Gap(lost)->transform()->localScale.x, 1.0f);
}

TEST_F(ChromaticTest, TheLevelsGroupsHoldEveryMissingColourAndDistinctOnesThatAreNot) {
    Open();
    const size_t sizes[] = {3, 4, 6, 6};
    // Taking these from the sizes leaves the buttons for missing colours: 3 - 2 = 1, 4 - 2 = 2, 6
    // - 3 = 3 and 6 - 2 = 4.
    const size_t kept[] = {2, 2, 3, 2};
    for (int level = 0; level < 4; ++level) {
        game->level = level;
        for (int turn = 0; turn < 20; ++turn) {
            // With 20 turns to a level the seeds never meet: level 1 uses 100 to 119, level 2 uses
            // 200 to 219.
            Random::InitState(100 * level + turn);
            // A copy, so that shuffling and cutting it leaves the game's full list whole for the
            // next turn.
            std::vector<K5_MVL_VCR::DroppingColor> colours = game->allOptions;
            ActivityManager::DisorderOptions(colours);
            colours.resize(static_cast<size_t>(game->lostColorsByLevel[level]));
            game->optionsToPlay = colours;
            game->CreateButtons();
            const auto buttons = K5_MVL_VCR::ButtonsOf(game->ButtonGroup());
            // No step runs between turns, so the group must hold just the new buttons as soon as
            // CreateButtons returns.
            ASSERT_EQ(buttons.size(), sizes[level]);
            std::set<int> seen;
            size_t distractors = 0;
            for (DragUI* b : buttons) {
                // Distractors share one target name, so only the index tells their colours apart.
                // The set drops repeats, and a set smaller than the row means a colour came twice.
                seen.insert(b->index);
                distractors += b->targetObjectName == K5_MVL_VCR::COMPLEMENTING_COLOR;
            }
            EXPECT_EQ(seen.size(), buttons.size()) << "a colour twice at level " << level;
            EXPECT_EQ(distractors, kept[level]) << "level " << level;
            for (const auto& c : colours) EXPECT_TRUE(seen.count(c.index)) << c.colorId << " has no button";
        }
    }
}

}  // namespace
}  // namespace chromatictest
