// The drawer and the colour row on the real scene, by taps and strokes.
#include <algorithm>

#include "engine/ui/Text.h"

#include "core/text/LanguageCode.h"
#include "games/visual/K5_LVN_DCC/Card.h"
#include "games/visual/K5_LVN_DCC/ColourFixture.h"
#include "games/visual/K5_LVN_DCC/LinearProgressBar.h"
#include "ui/SharedUI.h"
#include "ui/banner/UICompanionMessage.h"

namespace colourtest {
namespace {

// The palette's own list of wrong buttons is checked right after the press, but the scene's
// buttons only after a step. The count covers the whole scene, so one remaining button means the
// row holds nothing but the right one.
TEST_F(ColourTest, TheFirstStrokeAfterTheRightPressPaintsAndTheRightPressLocksTheRow) {
    Open();
    UntilRow();
    ColorButton* right = Right();
    Press(right);
    EXPECT_TRUE(game->palette->incorrect_buttons.empty());
    Step();
    EXPECT_EQ(FindObjectsOfType<ColorButton>().size(), 1u) << "the wrong buttons are gone";
    // Taken after the first right press, so the closing check measures the second press alone.
    const size_t attempts = host->attempts.size();
    ASSERT_TRUE(StepUntil([&] { return Painting(); }, 64 * 5));
    Paint(0.2f, 0.3f, 0.7f);
    EXPECT_GT(game->drawer->progress(), 0.0f);
    Seconds(1.0f);
    Press(right);
    EXPECT_EQ(host->attempts.size(), attempts) << "a second press on the right button is ignored";
}

TEST_F(ColourTest, CompletionNeedsStrictlyMoreThanNinetyEightHundredthsOnAStrokeFrame) {
    Open();
    UntilRow();
    Press(Right());
    ASSERT_TRUE(StepUntil([&] { return Painting(); }, 64 * 5));
    // A reference, not a copy: the counts written below must reach the canvas the running drawer
    // reads.
    DCanvas& canvas = game->drawer->drawingCanvas;
    const Rect r = game->drawer->image->GetComponent<RectTransform>()->GetScreenRect();
    // A finger held in the corner, outside the shape: every frame is a stroke frame.
    InputSimulator::PressFinger(0, Vector2(r.x + 2, r.y + 2));
    Step();
    // Both counts are set by hand to put the ratio exactly on the limit: 49 / 50 = 0.98 keeps the
    // painting open, 50 / 50 = 1 ends it and scores one win.
    canvas.valid_c = 50;       // shape pixels
    canvas.valid_pixels = 49;  // painted
    // Several stroke frames pass at 0.98, so the limit is tested repeatedly and not on a single
    // frame.
    Seconds(0.25f);
    EXPECT_TRUE(Painting()) << "exactly 0.98 is not done";
    canvas.valid_pixels = 50;
    Step();
    EXPECT_FALSE(Painting());
    EXPECT_EQ(host->bar->winned, 1);
    InputSimulator::ReleaseFinger(0);
    Step();
}

TEST_F(ColourTest, OneFlashPerRunOutsideTheShapeAndALateFlashRestoresTheFill) {
    Open();
    UntilRow();
    Press(Right());
    ASSERT_TRUE(StepUntil([&] { return Painting(); }, 64 * 5));
    int errors = 0;
    // This assignment replaces any handler set before. The lambda captures a local by reference,
    // so it is valid only while this test body runs.
    game->drawer->onError = [&] { ++errors; };
    const Rect r = game->drawer->image->GetComponent<RectTransform>()->GetScreenRect();
    const Vector2 corner(r.x + 2, r.y + 2), middle = r.center();
    InputSimulator::PressFinger(0, corner);
    Step();
    for (int i = 0; i < 10; ++i) {  // a long run outside: one error
        // The finger swings one pixel between r.x + 2 and r.x + 3, so it keeps moving while it
        // stays outside the shape.
        InputSimulator::MoveFinger(0, corner + Vector2(static_cast<float>(i % 2), 0));
        Step();
    }
    EXPECT_EQ(errors, 1);
    InputSimulator::MoveFinger(0, middle);  // through the shape, back, then along the edge: a second one
    Step();
    InputSimulator::MoveFinger(0, corner);
    Step();
    // Still one: the move back from the middle passes over the shape itself. The next move runs up
    // the left edge without touching the shape, and that starts the second run outside.
    EXPECT_EQ(errors, 1);
    InputSimulator::MoveFinger(0, Vector2(corner.x, r.y + r.height - 2));
    Step();
    EXPECT_EQ(errors, 2);
    InputSimulator::ReleaseFinger(0);
    Step();
    // The shape filled while the flash runs: the flash's end shows the fill again.
    game->drawer->FillAll();
    // Long enough for the flash to end after the fill. Its last colour must be the drawing colour;
    // putting back what was there before the fill would hide the finished picture.
    Seconds(1.0f);
    const Color hl = game->drawer->imageHL->color;
    const Color want = game->drawer->drawingColor;
    EXPECT_NEAR(hl.r, want.r, 1e-4f);
    EXPECT_NEAR(hl.a, want.a, 1e-4f);
}

TEST_F(ColourTest, TheRightColourIsWrittenInWhenMissingAndItsLastCopyWinsWhenDouble) {
    Open();
    UntilRow();
    ColorPalette* palette = game->palette.get();
    struct Case {
        std::vector<int> cols;
        int right;
    };
    // {1, 3} lacks 5, so one entry must give way to it while the row stays at two buttons. {2, 5,
    // 2} holds the right colour twice, and {6, 6, 6, 6} makes every button a candidate, of which
    // only the rightmost may be correct.
    for (const Case& c : {Case{{1, 3}, 5}, Case{{2, 5, 2}, 2}, Case{{6, 6, 6, 6}, 6}}) {
        // Twenty seeds for each case, so an outcome that depends on one lucky draw would show.
        for (int seed = 0; seed < 20; ++seed) {
            Random::InitState(seed);
            palette->GeneratePalette(c.right, static_cast<int>(c.cols.size()), c.cols, nullptr, nullptr);
            // The next lines count every button in the scene, so the previous row has to be gone
            // by the end of this step.
            Step();
            std::vector<ColorButton*> row = FindObjectsOfType<ColorButton>();
            ASSERT_EQ(row.size(), c.cols.size());
            // Sorted from left to right, because the search promises no order and "last" below
            // means the rightmost.
            std::sort(row.begin(), row.end(), [](ColorButton* a, ColorButton* b) {
                return a->transform()->localPosition.x < b->transform()->localPosition.x;
            });
            int last = -1, corrects = 0;
            for (int j = 0; j < static_cast<int>(row.size()); ++j) {
                // Each match overwrites the one before, so the loop ends on the rightmost button
                // of the right colour. It stays -1 without a match, and the assertion below then
                // stops before row[last] is read.
                if (row[j]->image->color == palette->GetColor(c.right)) last = j;
                corrects += row[j]->correct;
            }
            ASSERT_GE(last, 0) << "no button of the right colour";
            EXPECT_EQ(corrects, 1);
            EXPECT_TRUE(row[last]->correct) << "the last copy is the right one";
        }
    }
}

TEST_F(ColourTest, APressStopsTheInstructionAndTheCardTakesTouchesOnlyWhenIdle) {
    Open();
    DoPicture();
    // The second picture: its instruction speaks; a press stops it.
    ASSERT_TRUE(StepUntil([&] { return game->coPaintWithColor.IsRunning(); }, 64 * 10));
    Seconds(0.2f);
    // A wrong button if the row has one, else the right one: either press must silence the
    // instruction.
    Press(AWrong() ? AWrong() : Right());
    EXPECT_FALSE(game->coPaintWithColor.IsRunning());
    EXPECT_FALSE(game->audioSource->isPlaying());
    // The card: a touch plays its name and its correct animation; a touch meanwhile does nothing.
    Card* card = game->card.get();
    Tap(CentreOf(card));
    EXPECT_TRUE(card->sound->isPlaying());
    // Silenced by hand, so that a sound heard after the second tap could only come from that tap.
    card->sound->Stop();
    Step();
    // The card must still be in its animation here; on an idle card the second tap would prove
    // nothing.
    ASSERT_TRUE(card->anim->GetCurrentAnimatorStateInfo(0).IsName("card_correct"));
    Tap(CentreOf(card));
    EXPECT_FALSE(card->sound->isPlaying());
}

TEST_F(ColourTest, TheBarsLabelTurnsWhiteFromSixty) {
    Open();
    LinearProgressBar* bar = game->progressBar.get();
    game->isDrawing = false;
    for (float amount : {59.0f, 60.0f}) {
        // With current and target equal the bar has no distance left to move, so the step shows
        // exactly this amount: 59 gives "  59 %", a fill of 0.59 and a label that is not white.
        bar->currentAmount = bar->targetAmount = amount;
        bar->go = false;
        Step();
        EXPECT_EQ(bar->textComponent->text, "  " + std::to_string(static_cast<int>(amount)) + " %");
        EXPECT_EQ(bar->textComponent->color == Color::white(), amount >= 60.0f) << amount;
        EXPECT_FLOAT_EQ(bar->imageBar->fillAmount(), amount / 100.0f);
    }
}

TEST_F(ColourTest, EveryCardIsItsPicturesFirstButTheBallsSecond) {
    Open();
    for (const auto& level : game->levels)
        for (const auto& d : level) EXPECT_EQ(d.card_id, d.id == "ball" ? "fc_ball_2" : "fc_" + d.id + "_1");
    // The names are checked for every level, but a loaded sprite only for the current picture.
    EXPECT_TRUE(game->card->card_view->sprite) << "the card shows " << game->Current().card_id;
}

}  // namespace
}  // namespace colourtest

namespace colourtest {
namespace {

// The paint-with-colour banner: the instruction and the colour's word, the instruction alone
// in Arabic.
class ColourBannerTest : public ColourTest, public ::testing::WithParamInterface<LANGUAGE> {};

TEST_P(ColourBannerTest, TheInstructionCarriesTheColoursWordButInArabic) {
    SharedUI::Attach(*vm);
    Open();
    DataManager::lang = GetParam();  // before the first instruction, after the start-up's own choice
    UntilRow();
    auto* banner = dynamic_cast<UICompanionMessage*>(vm->bannerCompanion.get());
    ASSERT_TRUE(banner && banner->textMessage);
    // Copied before SetOneLine overwrites the label. The plain instruction then goes through the
    // same banner, so the two texts differ only by what the game added.
    const std::string shown = banner->textMessage->text;
    banner->SetOneLine(DataManager::GetTextActivities(K5_LVN_DCC::PAINT_CLIP));
    const std::string alone = banner->textMessage->text;
    if (GetParam() == LANGUAGE::AR)
        EXPECT_EQ(shown, alone);
    else
        EXPECT_NE(shown, alone) << "no colour word";
    // The language is static and outlives this test, so later tests would otherwise inherit the
    // parameter's value.
    DataManager::lang = LANGUAGE::ES;
}

INSTANTIATE_TEST_SUITE_P(Languages, ColourBannerTest, ::testing::Values(LANGUAGE::ES, LANGUAGE::AR));

}  // namespace
}  // namespace colourtest
