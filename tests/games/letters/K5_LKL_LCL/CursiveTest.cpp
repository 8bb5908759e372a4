// The cursive letters on their real scene, opened through the Loader's bundle road: the grid
// and its stars, letters picked by a tap and traced by a finger, the dots, the game's own exit
// from the tracing and from the grid.
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"

#include "core/bundles/BundleAssets.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "games/letters/K5_LKL_LCL/FunnyDot.h"
#include "games/letters/K5_LKL_LCL/K5_LKL_LCL.h"
#include "games/letters/K5_LKL_LCL/K5_LKL_LCLScene.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"
#include "widgets/tracing/FreeTracingStates.h"

namespace letterstest {
namespace {

using namespace engine;
using namespace vandoria;

// Opens the real scene for each test and plays it with simulated fingers. Open comes first and
// sets `game`; Pick then goes from the grid (numView 0) to the tracing view (numView 1), where the
// Trace helpers write strokes. Those wait until the widget takes strokes, because it ignores time
// spent in its other states.
class CursiveTest : public activitysupport::ActivityRoadTest {
protected:
    CursiveTest() {
        // Spanish, with its "ñ".
        dm->debugLanguage = LANGUAGE::ES;
        // The language is set in the debug setting, the saved preference and the current value,
        // and its texts are loaded, before Open builds the letters from it.
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "ES");
        DataManager::lang = LANGUAGE::ES;
        DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::ES));
        // A fixed seed makes random values, such as the pitch of the dots, repeat from run to run.
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
        SharedUI::Attach(*vm);
    }
    void Open(const char* code = K5_LKL_LCL::CODE) {
        // Both codes are registered whichever one is opened. A failed ASSERT in a helper leaves
        // that helper, not the test that called it.
        SceneRegistry::Register(K5_LKL_LCL::CODE, K5_LKL_LCLScene::Build);
        SceneRegistry::Register(K5_LKL_LCL::UPPER_CODE, K5_LKL_LCLScene::BuildUpper);
        game = Ref<K5_LKL_LCL>(OpenGame<K5_LKL_LCL>(code));
        ASSERT_TRUE(game);
    }
    void Tick() { player->Tick(1.0f / 64.0f); }
    void Run(float s) {
        // Part of a tick is cut off: 1.9 s is 121.6 ticks and runs 121, 0.2 s is 12.8 and runs 12.
        for (int i = 0; i < static_cast<int>(s * 64); ++i) Tick();
    }
    // The condition is tried before each tick and once more after the last, so one that already
    // holds costs no time. The default is 20 s of game time.
    bool TickUntil(const std::function<bool()>& done, int frames = 64 * 20) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    UITemplateCursiveLetter* TemplateOf(const std::string& letter) const {
        // Entries can be null and are skipped; a letter without a card gives null.
        for (auto& t : game->uIGridCursivesLetters->templates)
            if (t && t->letter == letter) return t.get();
        return nullptr;
    }
    // Taps the letter's card in the grid, scrolling it into view first.
    void Pick(const std::string& letter) {
        UITemplateCursiveLetter* t = TemplateOf(letter);
        ASSERT_TRUE(t) << letter;
        RectTransform* content = game->uIGridCursivesLetters->contenScrollView.get();
        RectTransform* viewport = static_cast<RectTransform*>(content->parent());
        auto* rt = static_cast<RectTransform*>(t->transform());
        const Rect view = viewport->GetScreenRect();
        const Rect card = rt->GetScreenRect();
        // The content moves up by how far the card lies under the middle of the view.
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0, view.center().y - card.center().y));
        // The layout takes up the new scroll position in this tick. The card's rect is then read
        // again, since the one measured above is out of date.
        Tick();
        Tap(rt->GetScreenRect().center());
        ASSERT_EQ(game->numView, 1) << "the tap did not pick " << letter;
        Speed();
    }
    void Speed() {
        game->dynamic->animationVel = 40.0f;
        game->dynamic->reactionDuration = 0.25f;
    }
    // The cast gives null for another state and also when there is no state yet, so both count as
    // not drawing.
    bool Drawing() const { return dynamic_cast<DrawingState*>(game->dynamic->stateMachine.state.get()) != nullptr; }
    // Turns widget units, 0 to 1 on both axes, into screen pixels. The rect is computed anew first
    // because screenRec holds the result of the last computation.
    Vector2 ScreenOf(Vector2 c) const {
        game->dynamic->ComputeScreenRect();
        const Rect r = game->dynamic->screenRec;
        return {r.x + c.x * r.width, r.y + c.y * r.height};
    }
    void Trace(const std::vector<Vector2>& path) {
        InputSimulator::PressFinger(0, ScreenOf(path.front()));
        Tick();
        // One point per tick, so that the widget sees each of them and none is skipped between two
        // frames.
        for (size_t i = 1; i < path.size(); ++i) {
            InputSimulator::MoveFinger(0, ScreenOf(path[i]));
            Tick();
        }
        InputSimulator::ReleaseFinger(0, ScreenOf(path.back()));
        Tick();
    }
    // The pattern's movements: strokes that join are traced in one, as the widget takes them.
    std::vector<std::vector<Vector2>> Movements() const {
        std::vector<std::vector<Vector2>> out;
        const StrokePattern& pattern = game->dynamic->pattern;
        for (size_t i = 0; i < pattern.size(); ++i) {
            // A stroke joins when it starts less than 0.01 from the end of the one before. Squares
            // are compared to save the root: a gap of 0.005 gives 0.000025, below 0.0001.
            const bool joins = i > 0 && !out.empty() && [&] {
                const Vector2 d = pattern[i][0] - pattern[i - 1].back();
                return d.x * d.x + d.y * d.y < 0.01f * 0.01f;
            }();
            if (!joins) out.emplace_back();
            out.back().insert(out.back().end(), pattern[i].begin(), pattern[i].end());
        }
        return out;
    }
    // Movement `i`, the finger running a little past its end as a hand does (a dot: a wiggle).
    void TraceMovement(size_t i) {
        ASSERT_TRUE(TickUntil([&] { return Drawing(); })) << "the widget never took strokes";
        std::vector<Vector2> path = Movements()[i];
        // Points that are all the same have no direction to run on in, so a dot gets a short
        // sideways move instead.
        if (std::all_of(path.begin(), path.end(), [&](Vector2 p) { return p == path[0]; })) {
            path = {path[0], path[0] + Vector2(0.01f, 0.0f)};
        } else {
            // At least two points differ here, so size() - 2 can't wrap below zero. Points equal
            // to the last one are passed over, as they would give a step of length zero.
            size_t k = path.size() - 2;
            while (k > 0 && path[k] == path.back()) --k;
            const Vector2 d = path.back() - path[k];
            // Scales the last step to a length of 0.02: for (0.03, 0.04) n is 0.05, the factor 0.4
            // and the extra step (0.012, 0.016).
            const float n = std::sqrt(d.x * d.x + d.y * d.y);
            if (n > 0.0f) path.push_back(path.back() + d * (0.02f / n));
        }
        Trace(path);
    }
    void TraceAll() {
        const size_t n = Movements().size();
        for (size_t i = 0; i < n; ++i) TraceMovement(i);
    }
    // Starts on the pattern's first point, so the stroke is taken up, then jumps to the far side:
    // from x 0.3 to 0.95, from x 0.7 to 0.05.
    void TraceWrong() {
        ASSERT_TRUE(TickUntil([&] { return Drawing(); }));
        const Vector2 s = game->dynamic->pattern[0][0];
        Trace({s, s + Vector2(0.02f, 0.0f), Vector2(s.x < 0.5f ? 0.95f : 0.05f, 0.95f)});
    }
    void TapNext() {
        ASSERT_TRUE(TickUntil([&] { return game->canvasGroupButtonNext->interactable; })) << "no Next button";
        Tap(game->canvasGroupButtonNext->GetComponent<Button>());
    }
    Button* Exit() const {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name == "ButtonExitCursive") return b;
        return nullptr;
    }
    // Templates per filled row of the grid.
    std::vector<int> Rows() const {
        std::vector<int> out;
        // A null row counts as 0, so the result keeps one entry per row.
        for (auto& r : game->uIGridCursivesLetters->rows) out.push_back(r ? r->childCount() : 0);
        return out;
    }
    // The road of a code: a letter picked and traced, Next back to the grid with the letter's
    // stars, the exit from the grid back to the world with the one attempt sent as completed.
    void Road(const char* code, const std::string& letter, const std::string& shown, const std::string& slug,
              const std::string& conceptSlug) {
        // Has to come before the game opens, so that its attempt goes to the test server.
        SendAttemptsToServer();
        Open(code);
        ASSERT_TRUE(game->soundVfs.useAB && game->lettersVfs.useAB && game->prefabVfs.useAB)
            << "the content comes from the activity's bundle";
        Pick(letter);
        EXPECT_EQ(game->letterWord, shown);
        ASSERT_FALSE(game->dynamic->pattern.empty()) << "the path file of " << letter;
        TraceAll();
        ASSERT_TRUE(TickUntil([&] { return !host->attempts.empty(); }, 64 * 3)) << "the letter never finished";
        EXPECT_EQ(host->attempts[0].achievementCardSlug, slug);
        EXPECT_EQ(host->attempts[0].conceptSlug, conceptSlug);
        EXPECT_TRUE(host->attempts[0].success);
        // The checkmark for 0.5 s, then the congratulation, and Next 1.5 s later.
        EXPECT_EQ(game->canvasGroupCheckmark->alpha, 1.0f);
        // 121 ticks are about 1.89 s, before the 2 s at which Next appears; the 12 ticks after it
        // bring the total to 133, about 2.08 s.
        Run(1.9f);
        EXPECT_FALSE(game->canvasGroupButtonNext->interactable) << "Next before 2 s";
        Run(0.2f);
        EXPECT_TRUE(game->canvasGroupButtonNext->interactable) << "no Next at 2 s";
        TapNext();
        EXPECT_EQ(game->numView, 0);
        EXPECT_TRUE(game->uIGridCursivesLetters->gameObject()->activeSelf());
        for (auto& star : TemplateOf(letter)->stars) EXPECT_EQ(star->star->color, star->yellow) << "100 %: three stars";
        Tap(Exit());
        ASSERT_TRUE(StepUntil([] { return !FindObjectOfType<K5_LKL_LCL>(); })) << Active();
        EXPECT_TRUE(StepUntil([] { return Active() == SceneName(SCENE::World); })) << "back in the world: " << Active();
        Seconds(1.0f);
        std::vector<testsupport::RecordedRequest> puts;
        // Other requests reach the server too, so the attempts are picked out by method and path.
        // Exactly one may be sent for the whole visit.
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
        ASSERT_EQ(puts.size(), 1u);
        const auto body = nlohmann::json::parse(puts[0].body);
        EXPECT_EQ(body["learningActivitySlug"], code);
        EXPECT_TRUE(body["completed"].get<bool>());
        ASSERT_EQ(body["conceptAttempts"].size(), 1u);
        EXPECT_EQ(body["conceptAttempts"][0]["achievementCardSlug"], slug);
        EXPECT_EQ(body["conceptAttempts"][0]["conceptSlug"], conceptSlug);
    }
    // Set by Open and empty until then.
    Ref<K5_LKL_LCL> game;
};

TEST_F(CursiveTest, OnAPhoneTheSpanishLettersFillFourteenRowsOfTwo) {
    Open();
    ASSERT_EQ(game->letters.size(), 27u);
    EXPECT_FALSE(vm->IsTablet());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 14u);
    // 27 letters in twos: 13 full rows and one letter left over.
    for (size_t i = 0; i < 13; ++i) EXPECT_EQ(rows[i], 2) << "row " << i;
    EXPECT_EQ(rows[13], 1);
    EXPECT_EQ(game->uIGridCursivesLetters->templates.back()->letter, "z");
    EXPECT_FALSE(host->canvasGroupButtonExit->interactable) << "the host's exit button is hidden";
    EXPECT_FALSE(game->dynamic->gameObject()->activeInHierarchy());
}

TEST_F(CursiveTest, OnATabletTheyFillNineRowsOfThreeInAGridSizedForFourteen) {
    // Set before Open, because the grid is laid out for the screen it finds when it is built.
    Screen::SetResolution(1280, 800);
    Open();
    ASSERT_TRUE(vm->IsTablet());
    EXPECT_EQ(Rows(), std::vector<int>(9, 3));
    const auto* g = game->uIGridCursivesLetters.get();
    // Nine rows are filled, but the content keeps the height of the phone's 14, each a row height
    // plus a space.
    EXPECT_FLOAT_EQ(g->contenScrollView->sizeDelta().y, g->initialSpace + 14 * (g->hRow + g->space));
}

TEST_F(CursiveTest, TheLowerCaseRoadWritesTheTildeLetterShownAsNnAndCardedAsNN) {
    Road(K5_LKL_LCL::CODE, "nn", "ñ", "UAC_RLCLNN", "nn");
}

TEST_F(CursiveTest, TheUpperCaseRoadWritesALetterOfSeveralStrokes) {
    Road(K5_LKL_LCL::UPPER_CODE, "t", "T", "UAC_RLCUT", "T");
}

TEST_F(CursiveTest, TheUpperCaseGameReportsTheUpperCaseConcept) {
    Open(K5_LKL_LCL::UPPER_CODE);
    EXPECT_EQ(game->AC, "K5_LKL_UCL");
    Pick("a");
    EXPECT_EQ(game->letterWord, "A");
    // One wrong stroke is enough to report a failed attempt, still under the upper-case letter's
    // card and concept.
    TraceWrong();
    ASSERT_TRUE(TickUntil([&] { return !host->attempts.empty(); }, 64 * 3));
    EXPECT_EQ(host->attempts[0].achievementCardSlug, "UAC_RLCUA");
    EXPECT_EQ(host->attempts[0].conceptSlug, "A");
    EXPECT_FALSE(host->attempts[0].success);
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_EQ(game->audioSource->clip->name, "companion_cursive_letter_you_must_follow_pattern");
}

TEST_F(CursiveTest, AWrongStrokeScattersOnlyTheDotsSinceTheLastRightStroke) {
    Open();
    Pick("t");
    ASSERT_GE(Movements().size(), 2u);
    TraceMovement(0);
    ASSERT_TRUE(TickUntil([&] { return Drawing(); }));
    // `kept` must be counted after the dots have settled, as it is compared with the count after
    // the wrong stroke.
    Run(0.5f);  // every dot has landed
    const int kept = game->dotsContainer->childCount();
    EXPECT_GT(kept, 3) << "dots flew to the traced points";
    // addedDots holds the dots a wrong stroke would scatter; a right stroke empties it and leaves
    // its dots in the container.
    EXPECT_TRUE(game->addedDots.empty()) << "a right stroke keeps its dots";
    // Each dot screams at its own pitch and volume, jiggles, and lands at least 0.05 of the
    // widget from the one before.
    const float unit =
        Vector3::Distance(game->dynamic->Canvas2World(Vector2(1, 0)), game->dynamic->Canvas2World(Vector2(0, 0)));
    Transform* dots = game->dotsContainer.get();
    for (int i = 0; i < dots->childCount(); ++i) {
        GameObject* holder = dots->GetChild(i)->gameObject();
        auto* scream = holder->GetComponent<AudioSource>();
        ASSERT_TRUE(scream && scream->clip);
        EXPECT_EQ(scream->clip->name, "funnyDotScream");
        EXPECT_TRUE(scream->pitch >= 1.0f && scream->pitch <= 1.6f) << scream->pitch;
        EXPECT_TRUE(scream->volume >= 0.2f && scream->volume <= 0.4f) << scream->volume;
        EXPECT_TRUE(holder->GetComponentInChildren<FunnyDot>());
        if (i > 0) {
            // `unit` is the widget's width in world space. The factor 0.9 leaves some slack for
            // the jiggling: 0.045 of the widget is enough.
            const float d = Vector3::Distance(holder->transform()->position(), dots->GetChild(i - 1)->position());
            EXPECT_GT(d, 0.05f * unit * 0.9f) << "dot " << i;
        }
    }
    TraceWrong();
    // Time for the scattered dots to leave the container, so that the count is back at `kept`.
    Run(0.6f);
    EXPECT_EQ(game->dotsContainer->childCount(), kept) << "the wrong stroke's own dots scattered, the others stayed";
}

TEST_F(CursiveTest, TheExitFromTracingReportsNothingAndGoesBackToTheGrid) {
    Open();
    Pick("b");
    // A lambda, so that the text is read anew after the exit has changed it.
    const auto banner = [&] { return game->banner->textMessage->text; };
    EXPECT_EQ(banner(), DataManager::GetTextActivities("companion_cursive_letter_trace_letter") + " b");
    EXPECT_TRUE(game->audioSource->isPlaying()) << "the letter's instruction";
    Tap(Exit());
    EXPECT_FALSE(game->audioSource->isPlaying()) << "stopped; the select clip is spoken the first time only";
    EXPECT_EQ(banner(), DataManager::GetTextActivities("companion_intro_select_cursive_letter"));
    EXPECT_EQ(game->numView, 0);
    EXPECT_TRUE(game->uIGridCursivesLetters->gameObject()->activeSelf());
    EXPECT_FALSE(game->dynamic->gameObject()->activeSelf());
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_TRUE(FindObjectOfType<K5_LKL_LCL>()) << "still in the activity";
}

TEST_F(CursiveTest, WithoutItsPictureALetterIsLoggedNotTracedAndTheExitStillLeadsBack) {
    Open();
    // Replaced after Open, so the grid is already built, and before Pick, which then looks for the
    // picture in a place that doesn't have it. The tracing view still opens, as Pick checks.
    game->lettersVfs = VFS();
    game->lettersVfs.AddLocation("AssetBundle/Nothing/");
    engine::Debug::Capture log;
    Pick("a");
    EXPECT_TRUE(log.Contains("no letter picture a"));
    // Time enough for a tracing to start if one were coming.
    Run(3.0f);
    EXPECT_FALSE(game->dynamic->stateMachine.state) << "nothing to trace";
    EXPECT_FALSE(game->dynamic->gameObject()->activeSelf());
    Tap(Exit());
    EXPECT_EQ(game->numView, 0);
    EXPECT_TRUE(game->uIGridCursivesLetters->gameObject()->activeSelf());
    EXPECT_TRUE(host->attempts.empty());
}

TEST_F(CursiveTest, StarsFollowTheCardsPercentage) {
    Open();
    UITemplateCursiveLetter* t = TemplateOf("a");
    // The values lie on both sides of the steps at one third and two thirds: 33 gives one star and
    // 34 two, 66 still two and 67 three.
    const struct {
        float percentage;
        int yellow;
    } table[] = {{0, 0}, {33, 1}, {34, 2}, {66, 2}, {67, 3}};
    for (const auto& row : table) {
        t->SetStars(row.percentage);
        int yellow = 0;
        for (auto& s : t->stars) yellow += s->star->color == s->yellow;
        EXPECT_EQ(yellow, row.yellow) << row.percentage << " %";
        EXPECT_EQ(t->stars[0]->star->color == t->stars[0]->yellow, row.yellow >= 1) << "in order";
    }
}

}  // namespace
}  // namespace letterstest
