// The xylophone game's parts on its real scene: the 3D letters, the pop after a right
// answer, the spectrum display's scale.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"

#include "games/music/K5_LML_XMN/NoteNamePop.h"
#include "games/music/K5_LML_XMN/XylophoneFixture.h"
#include "support/EngineFixture.h"

namespace xylotest {
namespace {

// The label is set directly on the opened game, without waiting for a round. Each case replaces
// the letters of the one before, so the loop also checks that old letters are cleared away.
TEST_F(XylophoneTest, TheLabelAsThreeDLettersCentredAndScaledByItsLength) {
    Open();
    struct Case {
        std::string label;
        std::vector<std::string> names;
        float scale;
    };
    for (const Case& c : {Case{"C", {"letter_C"}, 1.621422f}, Case{"DO", {"letter_D", "letter_O"}, 1.055421f},
                          Case{"SOl", {"letter_S", "letter_O", "letter_l"}, 0.7097386f}}) {
        game->SetText3D(c.label);
        ASSERT_EQ(game->letters.size(), c.names.size()) << c.label;
        const float n = static_cast<float>(c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            GameObject* letter = game->letters[i].get();
            EXPECT_EQ(letter->name, c.names[i]) << c.label;
            EXPECT_EQ(letter->transform()->parent(), game->lettersParent->transform());
            // Letters stand 10 units apart around the parent's middle, the first at the largest x.
            // One letter sits at 0, two at 5 and -5, three at 10, 0 and -10.
            EXPECT_NEAR(letter->transform()->localPosition.x, -(static_cast<float>(i) - n / 2 + 0.5f) * 10.0f, 1e-4f);
        }
        EXPECT_NEAR(game->lettersParent->transform()->localScale.x, c.scale, 1e-6f) << c.label;
        Step();  // the previous letters go at the frame's end
        EXPECT_EQ(game->lettersParent->transform()->childCount(), c.names.size()) << c.label;
    }
}

// Both halves touch the same screen point, taken before the first pop changes the letters' scale.
// The first pop runs while the bars are open, the second while they are closed after a right
// answer, where it must not hand control back early.
TEST_F(XylophoneTest, APopAfterTheRightAnswerSoundsTheNoteButRecordsNothing) {
    Open();
    UntilBars();
    // The letters pop: the note and its name again; a touch during the pop does nothing.
    const Vector3 s0 = game->lettersParent->transform()->localScale;
    const Vector3 letters = game->camera->WorldToScreenPoint(game->lettersParent->transform()->position());
    Tap(Vector2(letters.x, letters.y));
    auto* pop = game->lettersParent->GetComponent<NoteNamePop>();
    ASSERT_TRUE(pop->ppo) << "the letters did not take the touch";
    Seconds(0.2f);
    EXPECT_GT(game->lettersParent->transform()->localScale.x, s0.x * 1.05f);
    // This second touch falls inside the running pop. The times below count from the first touch:
    // the note sounds at 0.5 s, and by 1.1 s the pop is over with the scale back at its start.
    Tap(Vector2(letters.x, letters.y));
    Seconds(0.3f);
    EXPECT_TRUE(game->keys[static_cast<size_t>(game->currentNote)]->audio->isPlaying()) << "the note again";
    Seconds(0.6f);
    EXPECT_FALSE(pop->ppo);
    EXPECT_NEAR(game->lettersParent->transform()->localScale.x, s0.x, 1e-5f);

    // The right bar; then a pop during the right answer's pause does not open the bars again.
    const size_t before = Attempts();
    TapBar(game->currentNote);
    ASSERT_EQ(Attempts(), before + 1);
    ASSERT_FALSE(game->enabledKeys);
    Tap(Vector2(letters.x, letters.y));
    // The pop has to start even with the bars closed, or the checks after it would pass without
    // testing anything.
    ASSERT_TRUE(pop->ppo);
    Seconds(0.4f + 1.2f + 1.1f);  // the pop's rise, the note, its second
    EXPECT_FALSE(game->enabledKeys) << "the pop opened the bars after the right answer";
    // One wrong and one right press: if the pop had opened the bars, either could add an attempt,
    // and the right one could also move the round on.
    TapBar((game->currentNote + 1) % 8);
    TapBar(game->currentNote);
    EXPECT_EQ(Attempts(), before + 1) << "a press after the right answer was recorded";
    EXPECT_EQ(game->seqi, 1) << "the round was skipped";
    UntilBars();
    EXPECT_EQ(game->seqi, 2);
}

// The languages are set before opening, and the labels come out as the English names. The question
// text instead follows the language at the moment of the call, which is why changing it later
// alters the banner at once.
TEST_F(XylophoneTest, ArabicWithEnglishSecondShowsEnglishLabelsAndTheBannerTheInstructionAlone) {
    DataManager::lang = LANGUAGE::AR;
    DataManager::lang_ext = LANGUAGE::EN;
    Open();
    EXPECT_EQ(game->labels, game->notes_en);
    // The question needs a current note, so the first round must have begun; the bars need not be
    // open yet.
    ASSERT_TRUE(StepUntil([&] { return game->seqi == 1; }, 64 * 30));
    EXPECT_EQ(game->QuestionText(), DataManager::GetTextActivities(K5_LML_XMN::PLAY_NOTE)) << "no name in Arabic";
    DataManager::lang = LANGUAGE::ES;
    EXPECT_EQ(game->QuestionText(),
              DataManager::GetTextActivities(K5_LML_XMN::PLAY_NOTE) + " " + Ascii::ToUpper(game->currentNoteText));
    EXPECT_EQ(game->noteNames->transform()->Find("textn4")->GetComponent<TextMesh>()->text, "G");
}

class SpectrumTest : public testsupport::EngineTest {};

// Each upper bound belongs to the lower step: a size of 10 gives 7.5 at 120 dpi but 10 at 121, and
// 10 at 160 but 15 at 161.
TEST_F(SpectrumTest, HeightsByTheScreensDotsPerInchAtEachBound) {
    struct Case {
        float dpi, factor;
    };
    for (const Case& c : {Case{100, 0.75f}, Case{120, 0.75f}, Case{121, 1}, Case{160, 1}, Case{161, 1.5f},
                          Case{240, 1.5f}, Case{241, 2}, Case{320, 2}, Case{321, 3}, Case{480, 3}, Case{481, 4}}) {
        Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(AudioVisualizer::GetSizeByDpi(10.0f), 10.0f * c.factor) << c.dpi;
    }
}

TEST_F(SpectrumTest, BarsJumpToTheSpectrumAndWithoutTheirReferenceOnlyLogIt) {
    Screen::SetDpi(160);
    // A clip whose first band is a steady level: a constant 0.25.
    auto clip = AudioClip::Create("level", 8000, 1, 8000);
    // The level is the same throughout, so the spectrum the test reads later matches the one the
    // display used, whatever the playing position.
    clip->SetData(std::vector<float>(8000, 0.25f), 0);
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->Play();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* reference = RectTransform::Create("Reference", canvas->GetComponent<RectTransform>());
    reference->SetSizeDelta(Vector2(2.0f, 2.0f));
    // Builds a display with two bands of height 3, a value that shows afterwards whether a height
    // was touched. Both displays listen to the same source and differ only in their reference.
    auto make = [&](RectTransform* ref) {
        auto* v = GameObject::Create("Visualizer")->AddComponent<AudioVisualizer>();
        v->canvasSize = ref;
        v->numberOfSamples = 64;
        v->audioVisualizer = source;
        for (int i = 0; i < 2; ++i) {
            auto* bar = RectTransform::Create("Band", canvas->GetComponent<RectTransform>());
            bar->SetSizeDelta(Vector2(10.0f, 3.0f));
            v->audioSpectrumObjects.push_back(bar);
        }
        return v;
    };
    AudioVisualizer* shown = make(reference);
    // Capturing begins before the display without a reference exists, so its message is caught
    // whenever it is logged.
    Debug::Capture capture;
    AudioVisualizer* blind = make(nullptr);
    Frames(2);
    // mult = 2 x 40 / 100 x 2.5 = 2; a constant reads its own level (x2 at band 0, as the
    // transform folds nothing there) times mult x 100.
    EXPECT_FLOAT_EQ(shown->mult, 2.0f);
    // The test takes 64 bands, as many as the display's own sample count, so that equal indexes
    // mean equal bands.
    std::vector<float> bands(64);
    source->GetSpectrumData(bands, 0, FFTWindow::Rectangular);
    EXPECT_NEAR(shown->audioSpectrumObjects[0]->sizeDelta().y, bands[0] * 200.0f, 1e-3f);
    EXPECT_NEAR(shown->audioSpectrumObjects[1]->sizeDelta().y, bands[1] * 200.0f, 1e-3f);
    // Guards against a silent source, where the comparisons above would hold as zero against zero.
    // A height over 50 needs a band value over 0.25.
    EXPECT_GT(shown->audioSpectrumObjects[0]->sizeDelta().y, 50.0f);
    EXPECT_TRUE(capture.Contains("Need set canvas in inspector"));
    EXPECT_FLOAT_EQ(blind->audioSpectrumObjects[0]->sizeDelta().y, 3.0f) << "kept its height";
    // No frame runs between this call and the check, so the zero height comes from setting the
    // colour itself and not from an update.
    shown->SetColor(Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(shown->audioSpectrumObjects[0]->sizeDelta().y, 0.0f);
}

}  // namespace
}  // namespace xylotest
