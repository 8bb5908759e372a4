// Games on the widgets, each a game of the round flow launched through the Loader as the
// test activity and played through the input simulator to the finish screen, its attempt
// sent to the back end on loopback: a relation game (DynamicRelation boards, by drags) and
// a selection game (DynamicSelection cards, by taps).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/relations/DynamicRelation.h"
#include "widgets/relations/RelationPoint.h"
#include "widgets/selection/DynamicSelection.h"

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
    // Entry i is played under concepts[i]. PrepareOptions takes the number of rounds from this
    // list, so concepts must be at least as long.
    std::vector<std::vector<std::string>> levels{{"Apple", "Ball"}, {"Tree"}};
    std::vector<std::string> concepts{"AB", "E"};
    Ref<RectTransform> area;
    Ref<Transform> world;
    Ref<DynamicRelation> widget;

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(levels.size()); }
    void ClearOption() override {
        // Clears by tag across the whole scene, not just under the widget, so objects with this
        // tag that live outside the widget's own hierarchy go too.
        for (GameObject* g : GameObject::FindGameObjectsWithTag("DynamicObject")) Destroy(g);
        if (widget) Destroy(widget->gameObject());
        widget = nullptr;
    }
    void BuildOption(int index) override {
        DynamicRelation* w = DynamicRelation::Create(area.get(), world.get());
        widget = w;
        const std::string conceptSlug = concepts.at(static_cast<size_t>(index));
        Ref<RelationGame> self(this);
        // Fires for a finished board, so a level counts as one right answer however many pairs it
        // has.
        w->onCompleted = [self, conceptSlug] {
            if (self) self->RightAnswer(conceptSlug);
        };
        // A wrong release reports the level's concept and leaves the board in place, so the same
        // level can still be completed afterwards.
        w->onError = [self, conceptSlug] {
            if (self) self->WrongAnswer(conceptSlug);
        };
        std::vector<RelationPair> pairs;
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
    // Counts the levels built so far: 1 while the first is on screen, 2 for the second. Both
    // levels have two cards, so the test tells them apart by this number and not by their content.
    int built = 0;

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(concepts.size()); }
    void ClearOption() override {
        // On the first round there may be no widget yet, hence the check. The null afterwards
        // makes the test's lambdas wait or return early until the next widget is stored.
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
        // The order of these two calls matters to the test, which taps cards by index: card(0) is
        // the right one and card(1), left unmarked, is the wrong one.
        w->AddOption("a")->correct = true;
        w->AddOption("b");
    }
};

template <class G>
void BuildWidgetGameScene() {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(activitysupport::TEST_GAME);
    go->SetActive(false);
    auto* game = go->AddComponent<G>();
    game->activityCode = activitysupport::TEST_GAME;
    game->cardSlug = "UAC_UOSP";
    game->builtInLocations = {""};
    game->instructionKeys = {"pop", "pop"};
    game->area = parts.canvasRect;
    // Has to be if constexpr: SelectionGame has no world member, so with a plain if the template
    // would not compile for it.
    if constexpr (std::is_same_v<G, RelationGame>) game->world = GameObject::Create("World")->transform();
    game->Use(parts);
    go->SetActive(true);
}

class WidgetGamesRoadTest : public activitysupport::ActivityRoadTest {
protected:
    // Registers the scene for the game type G, launches it and returns once the game exists. Both
    // games use the same scene index and name, and each test registers its own builder before the
    // launch. ASSERT_TRUE leaves only this method on failure, so the calling test goes on.
    template <class G>
    void Play() {
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, bundletest::ACTIVITY,
                                [](Scene) { BuildWidgetGameScene<G>(); });
        ActivityManager::activityToPlay = bundletest::ACTIVITY;
        vm->CallLoaderActivity();
        ASSERT_TRUE(StepUntil([] { return FindObjectOfType<G>() != nullptr; })) << "the game never started";
        FindObjectOfType<G>()->afterCongratSeconds = 0.0f;
    }
    // After the last answer: the finish screen, and the attempt's answers as the back end got them.
    std::vector<std::pair<std::string, bool>> Finished() {
        // EXPECT is used in place of ASSERT because this method returns a value, and GoogleTest's
        // fatal assertions work only in functions returning void. That is why the empty case is
        // handled by hand before puts[0] is read.
        EXPECT_TRUE(StepUntil([] { return Active() == "NewActivityCompleted"; }, 64 * 30))
            << "the finish screen never showed; scene " << Active();
        // The outcome of the wait is not tested here; if no request came, the size check below
        // reports it.
        StepUntil([&] { return !Puts().empty(); });
        const auto puts = Puts();
        EXPECT_EQ(puts.size(), 1u);
        if (puts.empty()) return {};
        auto body = nlohmann::json::parse(puts[0].body);
        EXPECT_EQ(body["learningActivitySlug"], activitysupport::TEST_GAME);
        EXPECT_TRUE(queued.empty());
        std::vector<std::pair<std::string, bool>> answers;
        // Keeps the order in which the attempt lists the answers, so the tests compare the
        // sequence and not just the totals.
        for (const auto& a : body["conceptAttempts"]) answers.emplace_back(a["conceptSlug"], a["success"]);
        return answers;
    }
    std::vector<testsupport::RecordedRequest> Puts() const {
        std::vector<testsupport::RecordedRequest> puts;
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
        return puts;
    }
    // The step between press and release puts them in separate frames, so the input is seen first
    // as down and then as up.
    void TapAt(Vector2 at) {
        InputSimulator::PressFinger(0, at);
        Step();
        InputSimulator::ReleaseFinger(0, at);
        Step();
    }

    // Runs before the test body, so the sending of attempts is set up by the time Play launches
    // the game.
    WidgetGamesRoadTest() { SendAttemptsToServer(); }
    static RelationGame* Relation() { return FindObjectOfType<RelationGame>(); }
    // The level on screen, once it takes touches.
    DynamicRelation* Board(size_t pairs) {
        // Waits for a board with the given number of pairs that takes touches and whose first
        // relation already has its points. A two-pair board left from level 0 therefore never
        // satisfies Board(1).
        StepUntil([pairs] {
            RelationGame* g = Relation();
            return g && g->widget && g->widget->relations.size() == pairs && g->canvasRaycaster->enabled() &&
                   !g->widget->transform()
                        ->Find("relation0")
                        ->gameObject()
                        ->GetComponentsInChildren<RelationPoint>()
                        .empty();
        });
        RelationGame* g = Relation();
        return g ? g->widget.get() : nullptr;
    }
    static std::pair<RelationPoint*, RelationPoint*> Pair(DynamicRelation* w, int k) {
        auto points = w->transform()
                          ->Find("relation" + std::to_string(k))
                          ->gameObject()
                          ->GetComponentsInChildren<RelationPoint>();
        return {points.at(0), points.at(1)};
    }
    static Vector2 At(RelationPoint* p) { return p->GetComponent<RectTransform>()->GetScreenRect().center(); }
    // Takes six steps in all: one for the press, four for the moves and one for the release. The
    // last move already lands on the target, so the release happens where the finger rests.
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Step();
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
    // Joins point 0 of the first pair to point 1 of the second. It reaches onError, leaves
    // relationsCompleted at 0 and becomes the failed AB entry that opens the expected list.
    Drag(At(a0), At(b1));  // another pair's point: wrong
    EXPECT_EQ(first->relationsCompleted, 0);
    Drag(At(a0), At(b0));
    Drag(At(b1), At(a1));
    EXPECT_EQ(first->relationsCompleted, 2);

    // Comparing with first makes sure the game moved on to a new board.
    DynamicRelation* second = Board(1);
    ASSERT_TRUE(second && second != first) << "no second level";
    auto [a, b] = Pair(second, 0);
    Drag(At(a), At(b));
    // The wrong release of the first level, then its right answer, then the second level's.
    EXPECT_EQ(Finished(), (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
}

TEST_F(WidgetGamesRoadTest, ASelectionGameIsPlayedByTapsOnItsCards) {
    Play<SelectionGame>();
    // Looks the card up afresh on each call, because the widget is replaced between levels.
    // Without a game, a widget or a card at that index it gives the default Vector2 instead of
    // reading past the end.
    auto card = [](int i) -> Vector2 {
        SelectionGame* g = FindObjectOfType<SelectionGame>();
        if (!g || !g->widget) return Vector2();
        auto options = g->widget->GetComponentsInChildren<DynamicSelectionOption>();
        return options.size() > static_cast<size_t>(i)
                   ? options[static_cast<size_t>(i)]->GetComponent<RectTransform>()->GetScreenRect().center()
                   : Vector2();
    };
    // Returns a predicate for level built, counted from 0, while the game's counter starts at 1
    // for the first level: ready(0) wants built == 1 and ready(1) wants built == 2.
    auto ready = [](size_t built) {
        return [built] {
            SelectionGame* g = FindObjectOfType<SelectionGame>();
            return g && g->widget && g->canvasRaycaster->enabled() && g->built == static_cast<int>(built) + 1;
        };
    };
    ASSERT_TRUE(StepUntil(ready(0)));
    Step();
    TapAt(card(1));  // the wrong card
    // Gives the game a second to react to the wrong card. The ready(0) that follows then proves
    // two things: the level was not rebuilt or skipped, since built is still 1, and the cards take
    // touches again.
    Seconds(1.0f);
    ASSERT_TRUE(StepUntil(ready(0)));
    TapAt(card(0));
    ASSERT_TRUE(StepUntil(ready(1))) << "no second level";
    Step();
    TapAt(card(0));
    EXPECT_EQ(Finished(), (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
}

}  // namespace
}  // namespace vandoria
