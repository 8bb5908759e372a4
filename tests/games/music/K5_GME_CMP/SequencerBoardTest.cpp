// The step sequencer's board and loop, played by drags on the real scene.
#include "games/music/K5_GME_CMP/SequencerFixture.h"

namespace sequencertest {
namespace {

TEST_F(SequencerTest, PatternNamesAreTwoInRangeDecimalsOfAFreeCell) {
    Open();
    game->musicPatternBoard[3][2] = "icons_compositor_atlas_drum";
    const struct {
        const char* name;
        bool free;
    } cases[] = {{"3:1", true},  {"15:3", true},   {"3:2", false},        {"", false},
                 {"3", false},   {"3:2:1", false}, {"a:b", false},        {"16:0", false},
                 {"0:4", false}, {"-1:0", false},  {"RecicleBin", false}, {"icons_compositor_atlas_drum", false},
                 {" 3:1", false}};
    for (const auto& c : cases) EXPECT_EQ(game->CanPutInPattern(c.name), c.free) << "'" << c.name << "'";
}

TEST_F(SequencerTest, ABoardCellHoldsOneIconThatMovesBetweenFreePlacesOrGoesBack) {
    Open();
    UntilComposing();
    DragInstrumentTo("violin", 2, 1);
    DragInstrumentTo("trumpet", 2, 1);  // occupied: nothing changes (and the icon keeps its place)
    EXPECT_EQ(game->musicPatternBoard[2][1], "icons_compositor_atlas_violin");
    EXPECT_EQ(PlacedIcons(), 1u);
    // Beside the panel, over no place: nothing placed.
    DragInstrument("trumpet", OnScreen(PanelButton("trumpet")->transform()) + Vector2(60, 0));
    EXPECT_EQ(PlacedIcons(), 1u);

    // Moved to a free place: the old cell frees and turns back.
    CMP_PatternInstrument* violin = Icon(2, 1);
    MoveIcon(2, 1, OnScreen(Place(5, 3)));
    EXPECT_EQ(game->musicPatternBoard[2][1], "");
    EXPECT_EQ(game->circles[2][1]->color, game->circleInitialColor);
    EXPECT_EQ(game->musicPatternBoard[5][3], "icons_compositor_atlas_violin");
    EXPECT_EQ(Icon(5, 3), violin);
    EXPECT_NEAR(violin->transform()->position().x, Place(5, 3)->position().x, 0.5f);

    // Dropped on an occupied place, or on no place: back to its own.
    DragInstrumentTo("rock", 6, 0);
    MoveIcon(5, 3, OnScreen(Place(6, 0)));
    EXPECT_EQ(game->musicPatternBoard[6][0], "icons_compositor_atlas_rock");
    EXPECT_EQ(game->musicPatternBoard[5][3], "icons_compositor_atlas_violin");
    EXPECT_NEAR(violin->transform()->position().y, Place(5, 3)->position().y, 0.5f);
    EXPECT_FALSE(game->recicleBin->activeSelf()) << "hidden again on a release elsewhere";

    // Into the bin: destroyed, its cell free, the bin still shown.
    MoveIcon(5, 3, OnScreen(game->recicleBin->transform()));
    EXPECT_EQ(game->musicPatternBoard[5][3], "");
    EXPECT_EQ(PlacedIcons(), 1u);
    EXPECT_TRUE(game->recicleBin->activeSelf());
    EXPECT_EQ(game->recicleBin->transform()->localScale, Vector3(1, 1, 1));

    // The panel button kept the place it last touched: released off the board it still
    // places there while that place is free.
    DragInstrument("radio", OnScreen(Place(9, 2)));
    MoveIcon(9, 2, OnScreen(Place(10, 2)));
    DragInstrument("radio", OnScreen(PanelButton("radio")->transform()) + Vector2(60, 0));
    EXPECT_EQ(game->musicPatternBoard[9][2], "icons_compositor_atlas_radio");
}

TEST_F(SequencerTest, TheLoopSoundsEachStepSkipsAHeldIconAndResumesWhereItPaused) {
    Open();
    UntilComposing();
    ASSERT_FALSE(game->pauseButton->gameObject()->activeSelf());
    DragInstrumentTo("maracas", 0, 0);
    DragInstrumentTo("lighting", 1, 3);
    DragInstrumentTo("rainbow", 2, 2);
    CMP_PatternInstrument* drum = Icon(0, 0);
    CMP_PatternInstrument* hat = Icon(1, 3);
    CMP_PatternInstrument* guitar = Icon(2, 2);
    const int drumBefore = drum->animationsPlayed, hatBefore = hat->animationsPlayed;

    Tap(game->playButton.get());
    EXPECT_TRUE(game->SongPlaying());
    EXPECT_TRUE(game->pauseButton->gameObject()->activeSelf());
    EXPECT_FALSE(game->playButton->gameObject()->activeSelf());
    EXPECT_TRUE(game->arrowIndicatorLeft->gameObject()->activeSelf());
    EXPECT_EQ(game->dots.size(), 16u);
    EXPECT_EQ(drum->animationsPlayed, drumBefore + 1);
    EXPECT_EQ(game->songCurPos, 1);
    EXPECT_NEAR(game->arrowIndicatorBottom->position().x, Place(0, 0)->position().x, 0.5f);

    // The guitar held while its step passes: its cell is free then, so it stays silent.
    const Vector2 at = OnScreen(guitar->transform());
    InputSimulator::PressFinger(0, at);
    Step();
    const int guitarHeld = guitar->animationsPlayed;  // its press bounce
    StepUntil([&] { return game->songCurPos == 3; }, 64 * 2);
    EXPECT_EQ(hat->animationsPlayed, hatBefore + 1);
    EXPECT_EQ(guitar->animationsPlayed, guitarHeld) << "a held icon is not on the board";
    EXPECT_NEAR(game->arrowIndicatorBottom->position().x, Place(2, 0)->position().x, 0.5f);
    InputSimulator::ReleaseFinger(0);
    Frames(3);
    EXPECT_EQ(game->musicPatternBoard[2][2], "icons_compositor_atlas_rainbow") << "back on its place";

    // 60 / 155 s a step.
    StepUntil([&] { return game->songCurPos == 4; }, 64 * 3);
    const float t0 = Time::time();
    StepUntil([&] { return game->songCurPos == 5; }, 64 * 3);
    EXPECT_NEAR(Time::time() - t0, 60.0f / 155.0f, 1.5f / 64.0f);

    Tap(game->pauseButton.get());
    EXPECT_FALSE(game->SongPlaying());
    EXPECT_TRUE(game->playButton->gameObject()->activeSelf());
    Seconds(2.0f);
    EXPECT_EQ(game->songCurPos, 5) << "the pause keeps the place";

    // The reset clears the board after its confirmation and keeps the place.
    Tap(game->restartButton.get());
    EXPECT_GT(game->cgWindowsContainer->alpha, 0.5f);
    Tap(OnScreen(game->cgWindowsContainer->transform()->Find("Card/Confirm")));
    EXPECT_LT(game->cgWindowsContainer->alpha, 0.5f);
    Frames(2);
    EXPECT_EQ(PlacedIcons(), 0u);
    for (int i = 0; i < K5_GME_CMP::STEPS; ++i)
        for (int j = 0; j < K5_GME_CMP::ROWS; ++j) {
            EXPECT_EQ(game->musicPatternBoard[i][j], "");
            EXPECT_FALSE(game->patternInstruments[i][j]);
        }
    EXPECT_EQ(game->circles[0][0]->color, game->circleInitialColor);
    EXPECT_EQ(game->songCurPos, 5);

    // Playing again starts at the step after the last one that sounded.
    DragInstrumentTo("leaf", 5, 1);
    const int leafBefore = Icon(5, 1)->animationsPlayed;
    Tap(game->playButton.get());
    EXPECT_EQ(Icon(5, 1)->animationsPlayed, leafBefore + 1);
    EXPECT_EQ(game->songCurPos, 6);
}

TEST_F(SequencerTest, UnknownButtonMethodsDoNothing) {
    Open();
    UntilComposing();
    EXPECT_FALSE(game->CallMethod("Explode"));
    EXPECT_FALSE(game->CallMethod(""));
    EXPECT_TRUE(game->CallMethod("DisplayWindowsConfirmation"));
    EXPECT_GT(game->cgWindowsContainer->alpha, 0.5f);
    Tap(OnScreen(game->cgWindowsContainer->transform()->Find("Card/Cancel")));
    EXPECT_LT(game->cgWindowsContainer->alpha, 0.5f);
}

}  // namespace
}  // namespace sequencertest

namespace sequencertest {
namespace {

// The 14 buttons do not fit a landscape screen: the list follows a finger held between
// them, up to its last button and down to where it started, and a revealed button places.
TEST_F(SequencerTest, ThePanelScrollsToItsLastInstrumentsAndBack) {
    Open();
    UntilComposing();
    Transform* list = game->containerInstruments.get();
    Transform* afro = PanelButton("afro")->transform();
    const float top = list->position().y;
    ASSERT_LT(afro->position().y, 0.0f) << "the last button starts below the screen";
    const float grip = list->position().x + 55.0f;  // right of the buttons, on the list
    DragAndRest(Vector2(grip, 200), Vector2(grip, 500));
    EXPECT_NEAR(list->position().y, top + 300.0f, 1.0f);
    DragAndRest(Vector2(grip, 200), Vector2(grip, 700), 16);
    EXPECT_LT(list->position().y, top + 620.0f) << "past the last button";
    EXPECT_GT(afro->position().y, 60.0f) << "the last button not shown";
    DragInstrumentTo("afro", 0, 0);
    EXPECT_EQ(game->musicPatternBoard[0][0], "icons_compositor_atlas_afro");
    DragAndRest(Vector2(grip, 650), Vector2(grip, 40), 16);
    DragAndRest(Vector2(grip, 650), Vector2(grip, 40), 16);
    EXPECT_LT(list->position().y, top + 1.0f);
    EXPECT_GT(list->position().y, top - 60.0f) << "past the first button";
}

}  // namespace
}  // namespace sequencertest
