// The shape game's rounds on its real scene, traced by a finger: the start, the answers and
// their reports, the success display and Next, the reward figure, and what a missing asset does.
#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/ui/EventSystem.h"

#include "activity/bar/ActivityBar.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "core/view/ViewManager.h"
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGF.h"
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGFScene.h"
#include "games/letters/common/TracingFixture.h"
#include "widgets/drag/BoundedDrag.h"

namespace letterstest {
namespace {

// Tests reach the game through Open, or through OpenWith when the scene must differ before the
// start. The tracing itself comes from TracingTest.
class ShapeTest : public TracingTest {
protected:
    // The real scene (the first registration of a name stays).
    void Open() {
        SceneRegistry::Register(PK3_LKV_TGF::CODE, PK3_LKV_TGFScene::Build);
        game = Ref<PK3_LKV_TGF>(TracingTest::Open<PK3_LKV_TGF>(PK3_LKV_TGF::CODE));
        ASSERT_TRUE(game);
    }
    // The real scene with one change made before the game starts.
    void OpenWith(std::function<void(PK3_LKV_TGF&)> change) {
        // This registration has to come before Open, whose own one is then ignored. The change is
        // captured by value because the builder runs later, when the scene loads, and it is
        // applied after Build so that the game object exists to be changed.
        SceneRegistry::Register(PK3_LKV_TGF::CODE, [change](Scene s) {
            PK3_LKV_TGFScene::Build(s);
            change(*FindObjectOfType<PK3_LKV_TGF>());
        });
        Open();
    }
    // Read afresh on each call, since the length depends on what the audio source holds at that
    // moment.
    float HeldLengthNow() const { return LetterRoundGame::HeldLength(game->audioSource.get()); }
    std::string BannerText() const { return game->banner->textMessage->text; }
    // The banner's text as its two-line layout writes `text` (the banner keeps it).
    std::string AsWritten(const std::string& text) const {
        // Despite being const, this overwrites the text on the banner. A test must read what the
        // game wrote before it calls this, or it compares the expected text with itself.
        game->banner->SetDobleLineSize(text);
        return BannerText();
    }
    Ref<PK3_LKV_TGF> game;
};

TEST_F(ShapeTest, TheStartPreparesEightShuffledRoundsAndTheFirstOne) {
    Open();
    EXPECT_EQ(host->bar->toWin, 8);
    EXPECT_TRUE(Attempts().empty());
    // A copy is sorted, because the game's own shuffled order is still needed for the check of the
    // first round.
    std::vector<std::string> sorted = game->options;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"circle", "heart", "oval", "pentagon", "rectangle", "square", "star",
                                                "triangle"}));
    EXPECT_EQ(game->currentOption, game->options[0]);
    // indexOpt already points to the next round: with options[0] being played it is 1.
    EXPECT_EQ(game->indexOpt, 1);
    // Hidden success display, the instruction written and spoken, then the shape's name.
    EXPECT_FALSE(game->canvasGroupButtonNext->interactable);
    EXPECT_EQ(game->canvasGroupCheckmark->alpha, 0.0f);
    EXPECT_EQ(game->canvasGroupCheckmarkCircle->alpha, 0.0f);
    ASSERT_TRUE(game->banner && game->banner->textMessage);
    // Taken before AsWritten below writes its own text into the same banner.
    const std::string shown = BannerText();
    EXPECT_NE(shown.find(DataManager::GetTextNameCharacter(game->currentOption)), std::string::npos);
    EXPECT_EQ(shown, AsWritten(DataManager::GetTextActivities("companion_trace_shape") + " " +
                               DataManager::GetTextNameCharacter(game->currentOption)));
    EXPECT_TRUE(game->banner->msgDisplayed);
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_EQ(game->audioSource->clip->name, "companion_trace_shape");
    // The length has to be read while the instruction is still the clip; once it has ended, the
    // shape's name takes its place.
    const float instruction = game->audioSource->clip->length;
    Run(instruction + 0.1f);
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_EQ(game->audioSource->clip->name, game->currentOption) << "then the shape's name";
    const auto colours = ViewManager::instance->GetBackgroundColors();
    // Any of the view manager's colours will do, so the check is for membership and not for a
    // certain one.
    EXPECT_NE(std::find(colours.begin(), colours.end(), game->backgroundCamera->backgroundColor), colours.end());
    EXPECT_EQ(game->backgroundAnimator->instances.size(), 3u);
}

TEST_F(ShapeTest, NoOptionsGivesTheFinishView) {
    // The capture starts before the scene loads, because the message looked for is logged while
    // the activity opens.
    Debug::Capture log;
    // The list is emptied after Build and before the game starts. Open can't be used here: it
    // expects a running game, and this one goes to the finish screen at once.
    SceneRegistry::Register(PK3_LKV_TGF::CODE, [](Scene s) {
        PK3_LKV_TGFScene::Build(s);
        FindObjectOfType<PK3_LKV_TGF>()->options.clear();
    });
    ActivityManager::activityToPlay = PK3_LKV_TGF::CODE;
    vm->CallLoaderActivity();
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; })) << "scene " << Active();
    EXPECT_TRUE(log.Contains("FINISH ACTIVITY"));
    EXPECT_FALSE(log.Contains("CONTINUE"));
    EXPECT_TRUE(Attempts().empty());
}

TEST_F(ShapeTest, TwoWrongStrokesThenTheRightShapeReportTwoFailuresOneSuccessAndOneBarStep) {
    Open();
    // The code is kept from the start, since all three attempts must carry it, the failures as
    // well as the success.
    const std::string code = *PK3_LKV_TGF::GetCodeOption(game->currentOption);
    TraceWrong();
    ASSERT_TRUE(In<WrongTraceState>());
    EXPECT_TRUE(Attempts().empty()) << "reported once the widget's reaction is over";
    UntilDrawing();
    // UntilDrawing waits out the widget's reaction, and only then has the failure been reported.
    // Each wrong stroke is followed by this wait before the next trace.
    ASSERT_EQ(Attempts().size(), 1u);
    TraceWrong();
    UntilDrawing();
    TraceAll();
    // TraceAll returns with the shape drawn but not yet counted: the bar is still at 0 and only
    // the two failures are there. The third attempt arrives some frames later.
    EXPECT_EQ(host->bar->winned, 0) << "the last stroke is not the success";
    EXPECT_EQ(Attempts().size(), 2u);
    ASSERT_TRUE(TickUntil([&] { return Attempts().size() == 3u; }, 64 * 3));
    const auto a = Attempts();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a[i].achievementCardSlug, "UAC_HTF" + code);
        EXPECT_EQ(a[i].conceptSlug, code);
        // Only the last of the three, index 2, is a success.
        EXPECT_EQ(a[i].success, i == 2);
    }
    // Three attempts move the bar one step, because failures don't count on it.
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_FALSE(game->dynamic->gameObject()->activeSelf()) << "the widget hides for the success display";
}

TEST_F(ShapeTest, SuccessComesWhenTheBackgroundHasConvergedAndNextHidesTheDisplay) {
    Open();
    TraceAll();
    ASSERT_TRUE(In<PatternFinishedState>());
    // goBack marks the background as converging, and its duration decides when the success is
    // reported.
    ASSERT_TRUE(game->backgroundAnimator->goBack);
    EXPECT_TRUE(Attempts().empty());
    // The wait is split in two halves: nothing may be reported at the middle, and 0.1 s past the
    // end the one attempt must be there.
    Run(game->backgroundAnimator->goBackDuration * 0.5f);
    EXPECT_TRUE(Attempts().empty()) << "still converging";
    Run(game->backgroundAnimator->goBackDuration * 0.5f + 0.1f);
    ASSERT_EQ(Attempts().size(), 1u);
    EXPECT_TRUE(Attempts()[0].success);
    // The banner goes, the checkmark shows; the circle and Next follow the congratulation.
    EXPECT_EQ(game->canvasGroupCheckmark->alpha, 1.0f);
    EXPECT_FALSE(game->canvasGroupButtonNext->interactable);
    ASSERT_TRUE(game->camLoader->lastObjectInCam) << "the reward figure";
    TapNext();
    EXPECT_EQ(game->canvasGroupButtonNext->alpha, 0.0f);
    EXPECT_EQ(game->canvasGroupCheckmark->alpha, 0.0f);
    EXPECT_EQ(game->canvasGroupCheckmarkCircle->alpha, 0.0f);
    // One frame has to pass after the tap before the figure is gone and the widget is back.
    Tick();
    EXPECT_FALSE(game->camLoader->lastObjectInCam) << "the next round removes the figure";
    EXPECT_TRUE(game->dynamic->gameObject()->activeSelf());
    // The second round has been prepared, so the index points to the third.
    EXPECT_EQ(game->indexOpt, 2);
}

TEST_F(ShapeTest, NextAfterTheLastRoundShowsTheFinishView) {
    // Two shapes are enough to tell a round with a successor from the last one. Their order may be
    // shuffled, which is why the cards are gathered in a set below.
    OpenWith([](PK3_LKV_TGF& g) { g.options = {"heart", "triangle"}; });
    WinRound();
    // After the first win there must be no finish screen yet; only the second win leads there.
    EXPECT_FALSE(FinishScreen());
    WinRound();
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; })) << "scene " << Active();
    std::set<std::string> cards;
    // Each entry joins card and concept, as in "UAC_HTFTR/TR", so a right card with a wrong
    // concept would show. The attempts are read from the queue, no server being asked for here.
    for (const auto& q : queued)
        for (const auto& c : q.conceptAttempts) cards.insert(c.achievementCardSlug + "/" + c.conceptSlug);
    EXPECT_EQ(cards, (std::set<std::string>{"UAC_HTFCO/CO", "UAC_HTFTR/TR"})) << "the heart on its own card";
}

TEST_F(ShapeTest, InArabicTheBannerHoldsTheInstructionAlone) {
    // The language is set in the debug field, the saved preference and the running value, and its
    // texts are loaded, all before the game opens and writes its banner.
    dm->debugLanguage = LANGUAGE::AR;
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "AR");
    DataManager::lang = LANGUAGE::AR;
    DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::AR));
    Open();
    // Confirms that opening the scene kept the language; otherwise the banner check would speak of
    // another one.
    ASSERT_EQ(DataManager::lang, LANGUAGE::AR);
    // Read first, as AsWritten replaces the banner's text. No shape name is expected after the
    // instruction, unlike in the start test.
    const std::string shown = BannerText();
    EXPECT_EQ(shown, AsWritten(DataManager::GetTextActivities("companion_trace_shape")));
    ASSERT_TRUE(game->audioSource->clip) << "the Arabic instruction is shipped";
}

TEST_F(ShapeTest, TheRewardFigureHasDraggablePartsAndEyesOnItsThinnestFace) {
    // With the star as the only option the shuffle has no effect, and the name of the figure is
    // known.
    OpenWith([](PK3_LKV_TGF& g) { g.options = {"star"}; });
    TraceAll();
    // The figure only appears with the success display, some frames after the last stroke.
    ASSERT_TRUE(TickUntil([&] { return static_cast<bool>(game->camLoader->lastObjectInCam); }, 64 * 3));
    GameObject* figure = game->camLoader->lastObjectInCam.get();
    EXPECT_EQ(figure->name, "looking_shape_2d_star");
    int parts = 0;
    // The search goes through the whole figure, so the meshes of the eyes turn up too. Only direct
    // children of the figure are its parts, and of those "bg" is the backdrop that must not be
    // draggable.
    for (MeshFilter* part : figure->GetComponentsInChildren<MeshFilter>()) {
        GameObject* go = part->gameObject();
        if (go->transform()->parent() != figure->transform()) continue;  // the eyes' own meshes
        if (go->name == "bg") {
            EXPECT_FALSE(go->GetComponent<BoundedDrag>());
            continue;
        }
        ++parts;
        ASSERT_TRUE(go->GetComponent<BoundedDrag>());
        // The limit must be the game's own box, compared by identity and not by size.
        EXPECT_EQ(go->GetComponent<BoundedDrag>()->limit.get(), game->limitBox.get());
        ASSERT_TRUE(go->GetComponent<MeshCollider>());
        Transform* blinker = go->transform()->GetChild(0);
        const Bounds b = part->sharedMesh->bounds;
        // The place is the part's centre moved by its half depth towards -z: a centre at 0 with an
        // extent of 0.1 gives -0.1.
        EXPECT_NEAR(blinker->localPosition.z, b.center.z - b.extents.z, 1e-4f)
            << "a flat figure looks from its -z face";
        ASSERT_EQ(blinker->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            Transform* eye = blinker->GetChild(i);
            // The eyes sit 0.1 to either side of the blinker, so the sign is dropped before
            // comparing.
            EXPECT_NEAR(std::abs(eye->localPosition.x), 0.1f, 1e-6f);
            const float s = eye->localScale.x;
            EXPECT_TRUE(s == 0.6f || s == 1.0f || s == 1.7f) << s;
        }
    }
    // The count also proves that the checks in the loop ran; a figure without parts would
    // otherwise pass them all.
    EXPECT_EQ(parts, 1);
}

TEST(ShapeCodes, EachShapeHasItsCodeAndNothingElseHasOne) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"square", "CU"}, {"rectangle", "RE"}, {"triangle", "TR"}, {"circle", "CI"},
        {"oval", "OV"},   {"heart", "CO"},     {"star", "ES"},     {"pentagon", "PE"}};
    // GetCodeOption gives an optional. An empty one is unequal to any string, so a shape without a
    // code fails here too.
    for (const auto& [shape, code] : table) EXPECT_EQ(PK3_LKV_TGF::GetCodeOption(shape), code) << shape;
    // The names are matched with their case, and an unknown name gives no code at all.
    EXPECT_FALSE(PK3_LKV_TGF::GetCodeOption("Square"));
    EXPECT_FALSE(PK3_LKV_TGF::GetCodeOption(""));
}

// The blinker keeps the centre on two axes and moves by the extent on the thinnest one. In the
// first case z is thinnest, so z becomes 3 - 0.1 = 2.9; when all extents are equal the x axis is
// taken, 1 - 0.5 = 0.5.
TEST(ShapeEyes, TheBlinkerSitsOnTheFaceOfTheThinnestAxis) {
    const Vector3 c(1, 2, 3);
    struct Case {
        Vector3 extents, place;
        const char* what;
    } cases[] = {
        {{1.0f, 0.8f, 0.1f}, {1, 2, 2.9f}, "thinnest z: the -z face"},
        {{1.0f, 0.1f, 0.8f}, {1, 1.9f, 3}, "thinnest y: the -y face"},
        {{0.1f, 1.0f, 0.8f}, {0.9f, 2, 3}, "thinnest x: the -x face"},
        {{0.5f, 0.5f, 0.5f}, {0.5f, 2, 3}, "no thinnest: the -x face"},
    };
    for (const auto& k : cases) {
        const Vector3 p = PK3_LKV_TGF::BlinkerPlace(c, k.extents);
        EXPECT_NEAR(p.x, k.place.x, 1e-5f) << k.what;
        EXPECT_NEAR(p.y, k.place.y, 1e-5f) << k.what;
        EXPECT_NEAR(p.z, k.place.z, 1e-5f) << k.what;
    }
}

TEST_F(ShapeTest, MissingAssetsAreLoggedAndSkipped) {
    // Opened before the scene, since the first two messages are logged while the round is being
    // prepared.
    Debug::Capture log;
    // A shape with no path file, template, clip or figure: the round waits for the exit.
    OpenWith([](PK3_LKV_TGF& g) { g.options = {"hexagon"}; });
    EXPECT_TRUE(log.Contains("<PK3_LKV_TGF> no path file Patterns/Shapes/hexagon"));
    EXPECT_TRUE(log.Contains("<PK3_LKV_TGF> no template activity_kin_template_shape_hexagon"));
    EXPECT_TRUE(Widget()->pattern.empty()) << "nothing to trace";
    // The shape's name is only looked up after the held instruction has ended, so its message
    // needs this wait.
    Run(HeldLengthNow() + 0.5f);
    EXPECT_TRUE(log.Contains("<PK3_LKV_TGF> NULL item hexagon")) << "the missing name is silent";
    ASSERT_TRUE(ExitButton());
    // The banner lies over the exit button; it lets the finger through.
    const Rect exit = ExitButton()->GetComponent<RectTransform>()->GetScreenRect();
    // Stays empty until a point is found where the exit button is the topmost hit.
    std::optional<Vector2> shows;
    // The button is probed on a grid of 10 by 10 points, from 5 to 95 percent of its width and
    // height, stopping at the first that qualifies.
    for (float fy = 0.95f; fy > 0.0f && !shows; fy -= 0.1f)
        for (float fx = 0.05f; fx < 1.0f && !shows; fx += 0.1f) {
            const Vector2 at(exit.x + exit.width * fx, exit.y + exit.height * fy);
            const auto hits = EventSystem::current().RaycastAll(at);
            // Only the front hit counts, because that is the object a finger there would reach.
            if (!hits.empty() && hits.front().gameObject.get() == ExitButton()->gameObject()) shows = at;
        }
    ASSERT_TRUE(shows) << "the exit button is covered whole";
    Tap(*shows);
    // Leaving is seen by the game object being gone; the active scene must then be another one.
    ASSERT_TRUE(StepUntil([] { return !FindObjectOfType<PK3_LKV_TGF>(); })) << "scene " << Active();
    EXPECT_NE(Active(), PK3_LKV_TGF::CODE);
}

TEST_F(ShapeTest, AMissingFigureLeavesTheSuccessDisplayWithoutAReward) {
    Debug::Capture log;
    Open();
    // Replaced only after Open, so the first round has its path and can be traced, while the
    // figure and everything for the next round is looked up in vain.
    game->vfs = VFS();  // a locator that finds nothing from here on
    TraceAll();
    // The attempt is still reported: a missing figure takes away the reward, not the success.
    ASSERT_TRUE(TickUntil([&] { return Attempts().size() == 1u; }, 64 * 3));
    EXPECT_TRUE(log.Contains("<PK3_LKV_TGF> no reward looking_shape_2d_" + game->currentOption));
    EXPECT_FALSE(game->camLoader->lastObjectInCam);
    // Next must work without a figure. The round it starts finds no template, yet the success
    // display still has to be hidden.
    TapNext();
    EXPECT_TRUE(log.Contains("<PK3_LKV_TGF> no template")) << "the next round finds nothing either";
    EXPECT_TRUE(StepUntil([&] { return game->canvasGroupButtonNext->alpha == 0.0f; }));
}

}  // namespace
}  // namespace letterstest
