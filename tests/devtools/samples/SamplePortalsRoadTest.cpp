// Games on the widgets behind the portal of the sample world, each a game of the round flow
// registered as the test activity: a finger taps the portal, the game opens through the
// Loader and is played through the input simulator to the finish screen, its attempt sent to
// the back end on loopback: a relation game (DynamicRelation boards, by drags), a selection
// game (DynamicSelection cards, by taps) and a tracing game (DynamicTracing, a letter and a
// shape traced by a finger).
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "devtools/samples/SamplePortal.h"
#include "devtools/samples/SampleScenes.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "support/widgets/TracingTestGame.h"
#include "util/scene/ScreenTarget.h"
#include "widgets/relations/DynamicRelation.h"
#include "widgets/relations/RelationPoint.h"
#include "widgets/selection/DynamicSelection.h"
#include "widgets/tracing/DynamicTracing.h"
#include "widgets/tracing/TracingStates.h"

namespace vandoria {
namespace {

using namespace engine;
using DynamicRelations::DynamicRelation;
using DynamicRelations::DynamicRelationWorldObject;
using DynamicRelations::RelationPair;
using DynamicRelations::RelationPoint;

// Two levels of the round flow: two pairs, then one.
class RelationGame : public RoundFlow {
public:
    // One inner list per level and one model per pair. concepts runs parallel to it, so a level
    // added here needs a slug there, or at() throws in BuildOption.
    std::vector<std::vector<std::string>> levels{{"Apple", "Ball"}, {"Tree"}};
    std::vector<std::string> concepts{"AB", "E"};
    // The scene builder must set area and world before the game is activated, since BuildOption
    // creates the widget from them. widget is replaced at each level.
    Ref<RectTransform> area;
    Ref<Transform> world;
    Ref<DynamicRelation> widget;

protected:
    // The number of rounds to win follows the number of levels, two here.
    void PrepareOptions() override { timesToWin = static_cast<int>(levels.size()); }
    // Objects tagged DynamicObject are destroyed in a step of their own besides the widget.
    // Setting widget to null at once lets Board see that no level is up until the next one is
    // built.
    void ClearOption() override {
        for (GameObject* g : GameObject::FindGameObjectsWithTag("DynamicObject")) Destroy(g);
        if (widget) Destroy(widget->gameObject());
        widget = nullptr;
    }
    void BuildOption(int index) override {
        DynamicRelation* w = DynamicRelation::Create(area.get(), world.get());
        widget = w;
        const std::string conceptSlug = concepts.at(static_cast<size_t>(index));
        // The callbacks hold a Ref and test it before use, so a widget that reports after the game
        // is gone does nothing. The slug is captured by value because the local variable ends with
        // this method.
        Ref<RelationGame> self(this);
        w->onCompleted = [self, conceptSlug] {
            if (self) self->RightAnswer(conceptSlug);
        };
        w->onError = [self, conceptSlug] {
            if (self) self->WrongAnswer(conceptSlug);
        };
        std::vector<RelationPair> pairs;
        // The pairs of a level share one slug, and the right answer is reported on completion of
        // the whole board. Apple and Ball therefore give a single right answer for "AB".
        for (const auto& model : levels.at(static_cast<size_t>(index)))
            pairs.emplace_back(DynamicRelationWorldObject("Models/" + model, Vector3(0, 180, 0), Vector3(1, 1, 1),
                                                          Vector3::zero(), "things", model),
                               conceptSlug);
        w->StartDynamic(pairs, 0, 0, 0, 0, 0.2f, 0.2f);
    }
};

// Two levels of two letter cards; the first card is the right one.
class SelectionGame : public RoundFlow {
public:
    std::vector<std::string> concepts{"AB", "E"};
    Ref<RectTransform> area;
    Ref<DynamicSelection> widget;
    // Counts the levels built so far, so that the test can tell one level from the next: 1 while
    // the first is up, 2 for the second.
    int built = 0;

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(concepts.size()); }
    void ClearOption() override {
        if (widget) Destroy(widget->gameObject());
        widget = nullptr;
    }
    void BuildOption(int index) override {
        DynamicSelection* w = DynamicSelection::Create(area.get(), Vector2(600, 300));
        widget = w;
        ++built;
        const std::string conceptSlug = concepts.at(static_cast<size_t>(index));
        Ref<SelectionGame> self(this);
        w->onRightOptionSelected = [self, conceptSlug] {
            if (self) self->RightAnswer(conceptSlug);
        };
        w->onWrongOptionSelected = [self, conceptSlug] {
            if (self) self->WrongAnswer(conceptSlug);
        };
        // Just the first card is flagged correct; the second keeps its default and serves as the
        // wrong answer.
        w->AddOption("a")->correct = true;
        w->AddOption("b");
    }
};

using testgames::TracingTestGame;

template <class G>
void BuildWidgetGameScene() {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(activitysupport::TEST_GAME);
    // The object stays inactive while the component is added and filled in, so the game does not
    // start with an empty area or code. Activation must remain the last step.
    go->SetActive(false);
    auto* game = go->AddComponent<G>();
    game->activityCode = activitysupport::TEST_GAME;
    game->cardSlug = "UAC_UOSP";
    game->builtInLocations = {""};
    game->instructionKeys = {"pop", "pop"};
    game->area = parts.canvasRect;
    // Only RelationGame has a world member, so the test has to be if constexpr; with a plain if,
    // the template would not compile for SelectionGame.
    if constexpr (std::is_same_v<G, RelationGame>) game->world = GameObject::Create("World")->transform();
    game->Use(parts);
    go->SetActive(true);
}

// Play leads from the portal into the game, the helpers below wait for a level and touch it, and
// Finished reads what the server received. A failed ASSERT inside Play ends Play alone, so each
// test asserts again that its first level is there.
class WidgetGamesRoadTest : public activitysupport::ActivityRoadTest {
protected:
    // The sample world with one portal, to the test activity; a tap on the portal opens the
    // game registered as that activity.
    template <class G>
    void Play() {
        Play<G>([] { BuildWidgetGameScene<G>(); });
    }
    template <class G>
    void Play(std::function<void()> build) {
        // The registry keeps this function beyond the call, hence the copy of build in its
        // capture. Registering the activity and setting the portal codes both come before the
        // sample scenes are registered and loaded.
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, bundletest::ACTIVITY,
                                [build](Scene) { build(); });
        SamplePortal::codes = {bundletest::ACTIVITY};
        RegisterSampleScenes();
        SceneManager::LoadScene("SamplePortals");
        Frames(2);
        ASSERT_EQ(Active(), "SamplePortals");
        GameObject* portal = ScreenTarget::Find("Portal_" + bundletest::ACTIVITY);
        ASSERT_TRUE(portal) << "no portal to the test activity";
        const auto rect = ScreenTarget::RectOf(portal);
        // The optional is tested before it is read. A portal whose centre lies outside the window
        // could not be reached by the tap below.
        ASSERT_TRUE(rect && Rect(0, 0, Screen::width(), Screen::height()).Contains(rect->center()))
            << "the portal is off the screen";
        Tap(rect->center());
        // The wait is for the game's component, because the Loader comes between the portal and
        // the game's scene.
        ASSERT_TRUE(StepUntil([] { return FindObjectOfType<G>() != nullptr; })) << "the game never started";
        EXPECT_EQ(ActivityManager::activityToPlay, bundletest::ACTIVITY);
        FindObjectOfType<G>()->afterCongratSeconds = 0.0f;
    }
    // After the last answer: the finish screen, and the attempt's answers as the back end got them.
    std::vector<std::pair<std::string, bool>> Finished() {
        EXPECT_TRUE(StepUntil([] { return Active() == "NewActivityCompleted"; }, 64 * 30))
            << "the finish screen never showed; scene " << Active();
        // The request arrives at the server some time after the finish screen shows. The result of
        // this wait is not checked here; the count below reports a request that never came or was
        // sent twice.
        StepUntil([&] { return !Puts().empty(); });
        const auto puts = Puts();
        EXPECT_EQ(puts.size(), 1u);
        if (puts.empty()) return {};
        auto body = nlohmann::json::parse(puts[0].body);
        EXPECT_EQ(body["learningActivitySlug"], activitysupport::TEST_GAME);
        EXPECT_TRUE(queued.empty());
        std::vector<std::pair<std::string, bool>> answers;
        // The answers keep the order in which they were given, wrong ones included, so one slug
        // can appear first with false and then with true.
        for (const auto& a : body["conceptAttempts"]) answers.emplace_back(a["conceptSlug"], a["success"]);
        return answers;
    }
    std::vector<testsupport::RecordedRequest> Puts() const {
        std::vector<testsupport::RecordedRequest> puts;
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
        return puts;
    }
    void TapAt(Vector2 at) {
        // Press and release fall in separate frames, so that the game sees the finger down for one
        // frame.
        InputSimulator::PressFinger(0, at);
        Step();
        InputSimulator::ReleaseFinger(0, at);
        Step();
    }

    // A finger along normalised points of the tracing widget's drawing square: down at the
    // first, a frame at each of the others, up at the last.
    void Trace(DynamicTracing* w, const std::vector<Vector2>& path) {
        // Maps 0..1 within the drawing square to screen pixels. With a square at x = 400 and 200
        // wide, c.x = 0.25 gives 450.
        auto at = [w](Vector2 c) {
            return Vector2(w->screenRec.x + c.x * w->screenRec.width, w->screenRec.y + c.y * w->screenRec.height);
        };
        InputSimulator::PressFinger(0, at(path.front()));
        Step();
        // Starts at 1 because the press has used the first point. A path needs at least one point,
        // as front() and back() are read without a check.
        for (size_t i = 1; i < path.size(); ++i) {
            InputSimulator::MoveFinger(0, at(path[i]));
            Step();
        }
        InputSimulator::ReleaseFinger(0, at(path.back()));
        Step();
    }
    // The tracing level `built` on screen, waiting for a finger.
    static DynamicTracing* Tracing(int built) {
        TracingTestGame* g = FindObjectOfType<TracingTestGame>();
        // Null means "not yet", which lets callers poll with StepUntil. The level must be the one
        // asked for, its raycaster on, and the state machine in DrawingState with no stroke under
        // way.
        if (!g || !g->widget || g->built != built || !g->canvasRaycaster->enabled()) return nullptr;
        auto* drawing = dynamic_cast<DrawingState*>(g->widget->stateMachine.state.get());
        return drawing && !drawing->drawing ? g->widget.get() : nullptr;
    }
    WidgetGamesRoadTest() { SendAttemptsToServer(); }
    ~WidgetGamesRoadTest() override { SamplePortal::codes = codes; }
    // Initialised before the constructor's body runs, so it holds the portal list as it was before
    // Play overwrites the static one. The destructor puts it back for later tests in the same
    // process.
    const std::vector<std::string> codes = SamplePortal::codes;
    static RelationGame* Relation() { return FindObjectOfType<RelationGame>(); }
    // The level on screen, once it takes touches.
    DynamicRelation* Board(size_t pairs) {
        // The pair count tells the levels apart, two and then one. The order of the conditions
        // matters: relation0 is looked up and dereferenced just after the count has matched.
        StepUntil([pairs] {
            RelationGame* g = Relation();
            return g && g->widget && g->widget->relations.size() == pairs && g->canvasRaycaster->enabled() &&
                   !g->widget->transform()
                        ->Find("relation0")
                        ->gameObject()
                        ->GetComponentsInChildren<RelationPoint>()
                        .empty();
        });
        // The widget is returned even if the wait ran out, so it can be null or still the earlier
        // level. Callers have to check for both.
        RelationGame* g = Relation();
        return g ? g->widget.get() : nullptr;
    }
    static std::pair<RelationPoint*, RelationPoint*> Pair(DynamicRelation* w, int k) {
        // k must be below the number of relations, since the object found is used unchecked; at()
        // throws if it has fewer than two points.
        auto points = w->transform()
                          ->Find("relation" + std::to_string(k))
                          ->gameObject()
                          ->GetComponentsInChildren<RelationPoint>();
        return {points.at(0), points.at(1)};
    }
    static Vector2 At(RelationPoint* p) { return p->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Step();
        // Four moves of a quarter each: from x = 100 to 500 the finger passes 200, 300, 400 and
        // 500. The divisor is a float because i / 4 in integers would stay 0 until the last move.
        for (int i = 1; i <= 4; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 4.0f));
            Step();
        }
        InputSimulator::ReleaseFinger(0, to);
        Step();
    }
};

TEST_F(WidgetGamesRoadTest, ARelationGameJoinsThreePairsInTwoLevelsToTheFinish) {
    Play<RelationGame>();

    DynamicRelation* first = Board(2);
    ASSERT_TRUE(first) << "no first level";
    auto [a0, b0] = Pair(first, 0);
    auto [a1, b1] = Pair(first, 1);
    Drag(At(a0), At(b1));  // another pair's point: wrong
    EXPECT_EQ(first->relationsCompleted, 0);
    Drag(At(a0), At(b0));
    // Drawn from the second point to the first, to show that a pair can be joined in either
    // direction.
    Drag(At(b1), At(a1));
    EXPECT_EQ(first->relationsCompleted, 2);

    DynamicRelation* second = Board(1);
    // Comparing with first catches a Board call that timed out and returned the old level.
    ASSERT_TRUE(second && second != first) << "no second level";
    auto [a, b] = Pair(second, 0);
    Drag(At(a), At(b));
    // The wrong release of the first level, then its right answer, then the second level's.
    EXPECT_EQ(Finished(), (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
}

TEST_F(WidgetGamesRoadTest, ASelectionGameIsPlayedByTapsOnItsCards) {
    Play<SelectionGame>();
    // Looks the card up anew at each call, because the widget is replaced between levels. Without
    // a widget or such a card it gives the zero point.
    auto card = [](int i) -> Vector2 {
        SelectionGame* g = FindObjectOfType<SelectionGame>();
        if (!g || !g->widget) return Vector2();
        auto options = g->widget->GetComponentsInChildren<DynamicSelectionOption>();
        return options.size() > static_cast<size_t>(i)
                   ? options[static_cast<size_t>(i)]->GetComponent<RectTransform>()->GetScreenRect().center()
                   : Vector2();
    };
    // Takes a level counted from 0 and returns the condition to wait for: ready(1) holds once
    // built is 2 and the canvas takes touches.
    auto ready = [](size_t built) {
        return [built] {
            SelectionGame* g = FindObjectOfType<SelectionGame>();
            return g && g->widget && g->canvasRaycaster->enabled() && g->built == static_cast<int>(built) + 1;
        };
    };
    ASSERT_TRUE(StepUntil(ready(0)));
    Step();
    TapAt(card(1));  // the wrong card
    // ready(0) was already true before the wrong tap, so it cannot show by itself that the answer
    // was dealt with. A second of play goes by first.
    Seconds(1.0f);
    ASSERT_TRUE(StepUntil(ready(0)));
    TapAt(card(0));
    ASSERT_TRUE(StepUntil(ready(1))) << "no second level";
    Step();
    TapAt(card(0));
    EXPECT_EQ(Finished(), (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
}

TEST_F(WidgetGamesRoadTest, ATracingGameIsPlayedByAFingerOnALetterAndAShape) {
    Play<TracingTestGame>([] { testgames::BuildTracingTestGameScene(bundletest::ACTIVITY, "", "pop", "pop"); });
    ASSERT_TRUE(StepUntil([] { return Tracing(1) != nullptr; }, 64 * 20)) << "no letter to trace";
    DynamicTracing* letter = Tracing(1);
    const Rect square = letter->screenRec;
    // The strokes are given relative to this square, so a part outside the window would put some
    // of their points out of a finger's reach.
    EXPECT_TRUE(square.xMin() >= 0 && square.xMax() <= Screen::width() && square.yMin() >= 0 &&
                square.yMax() <= Screen::height())
        << "the drawing square runs off the screen";
    ASSERT_EQ(letter->pattern.size(), 2u);

    Trace(letter, {{0.9f, 0.9f}, {0.95f, 0.9f}});  // far from where the first stroke starts: wrong
    ASSERT_TRUE(StepUntil([] { return Tracing(1) != nullptr; })) << "the letter again after the wrong stroke";
    // A copy, so the strokes do not depend on the widget while it is being played.
    const StrokePattern strokes = letter->pattern;
    for (size_t k = 0; k < strokes.size(); ++k) {
        Trace(letter, strokes[k]);
        if (k + 1 < strokes.size()) {
            ASSERT_TRUE(StepUntil([&] {
                // Tracing(1) is asked first, so letter is dereferenced only while its level is
                // still up. After stroke 0 the index must be 1; the last stroke has no successor,
                // and the wait for the shape below covers it.
                auto* d = Tracing(1) ? dynamic_cast<DrawingState*>(letter->stateMachine.state.get()) : nullptr;
                return d && d->strokeIndex == static_cast<int>(k + 1);
            })) << "stroke " << k << " not taken";
        }
    }

    ASSERT_TRUE(StepUntil([] { return Tracing(2) != nullptr; }, 64 * 20)) << "no shape after the letter";
    DynamicTracing* shape = Tracing(2);
    // The loop runs over a temporary copy that lives until it ends, so it stays valid when the
    // last stroke finishes the level.
    for (const Stroke& stroke : StrokePattern(shape->pattern)) {
        Trace(shape, stroke);
        // Lets the state machine leave StrokeFinishedState before the next finger goes down.
        StepUntil([&] { return !dynamic_cast<StrokeFinishedState*>(shape->stateMachine.state.get()); });
    }
    // The wrong stroke of the letter, then the letter, then the shape, each right at its burst.
    EXPECT_EQ(Finished(), (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
}

}  // namespace
}  // namespace vandoria
