// A relation game's whole road: a game of the round flow whose levels are DynamicRelation
// boards, launched through the Loader as the test activity, played by drags through the
// input simulator to the finish screen, its attempt sent to the back end on loopback.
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
    // Runs in step with concepts: BuildOption reads both lists with at() under one index, so a
    // level added here without a concept throws when that level is built.
    std::vector<std::vector<std::string>> levels{{"Apple", "Ball"}, {"Tree"}};
    std::vector<std::string> concepts{"AB", "E"};
    Ref<RectTransform> area;
    Ref<Transform> world;
    Ref<DynamicRelation> widget;

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(levels.size()); }
    // Nulling widget matters as well as destroying it: Board tests widget before anything else, so
    // between two levels it keeps waiting until BuildOption stores the new one.
    void ClearOption() override {
        for (GameObject* g : GameObject::FindGameObjectsWithTag("DynamicObject")) Destroy(g);
        if (widget) Destroy(widget->gameObject());
        widget = nullptr;
    }
    void BuildOption(int index) override {
        DynamicRelation* w = DynamicRelation::Create(area.get(), world.get());
        widget = w;
        const std::string conceptSlug = concepts.at(static_cast<size_t>(index));
        // The callbacks hold a Ref and test it before use, so one that fires after the game is
        // gone does nothing. The slug is captured by value because the local string ends with this
        // method.
        Ref<RelationGame> self(this);
        w->onCompleted = [self, conceptSlug] {
            if (self) self->RightAnswer(conceptSlug);
        };
        w->onError = [self, conceptSlug] {
            if (self) self->WrongAnswer(conceptSlug);
        };
        std::vector<RelationPair> pairs;
        // All pairs of a level carry the same concept. The answer is given by onCompleted for the
        // whole board, not for each pair, so the two pairs of level 0 yield a single right answer
        // for AB.
        for (const auto& model : levels.at(static_cast<size_t>(index)))
            pairs.emplace_back(DynamicRelationWorldObject("Models/" + model, Vector3(0, 180, 0), Vector3(1, 1, 1),
                                                          Vector3::zero(), "things", model),
                               conceptSlug);
        w->StartDynamic(pairs, 0, 0, 0, 0, 0.2f, 0.2f);
    }
};

void BuildRelationGameScene() {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(activitysupport::TEST_GAME);
    // The object stays inactive while its fields are filled in and is switched on in the last
    // line, so the game begins with its codes, area, world and scene parts already in place.
    go->SetActive(false);
    auto* game = go->AddComponent<RelationGame>();
    game->activityCode = activitysupport::TEST_GAME;
    game->cardSlug = "UAC_UOSP";
    game->builtInLocations = {""};
    game->instructionKeys = {"pop", "pop"};
    game->area = parts.canvasRect;
    game->world = GameObject::Create("World")->transform();
    game->Use(parts);
    go->SetActive(true);
}

class RelationRoadTest : public activitysupport::ActivityRoadTest {
protected:
    RelationRoadTest() {
        // Only registers the builder under the scene's index and name; the game object does not
        // exist until the Loader opens that scene. This has to come before CallLoaderActivity.
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, bundletest::ACTIVITY,
                                [](Scene) { BuildRelationGameScene(); });
        API::urlServer = server.baseUrl();
        dm->zukaUser.token = {"abc.def", "Bearer"};
        dm->gameObject()->AddComponent<API_Concept>();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        server.On("PUT", "/attempt", testsupport::CannedResponse(200, ""));
    }
    static RelationGame* Relation() { return FindObjectOfType<RelationGame>(); }
    // The level on screen, once it takes touches.
    DynamicRelation* Board(size_t pairs) {
        // The pair count tells the levels apart: Board(1) cannot accept the first board, which has
        // two. The tests run left to right, so relation0 is looked up only once the relations are
        // there, and Pair can then count on its points. If the wait runs out, the current widget
        // or null is still returned, which is why callers assert on the result.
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
    // Finds the k-th relation by its child's name, such as relation1 for k = 1. Fewer than two
    // points under it make at() throw.
    static std::pair<RelationPoint*, RelationPoint*> Pair(DynamicRelation* w, int k) {
        auto points = w->transform()
                          ->Find("relation" + std::to_string(k))
                          ->gameObject()
                          ->GetComponentsInChildren<RelationPoint>();
        return {points.at(0), points.at(1)};
    }
    // Reads the rectangle at the time of the call, so each drag aims at where the point is then.
    static Vector2 At(RelationPoint* p) { return p->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            // Goes in quarters of the way: a drag from x 0 to x 100 passes 25, 50, 75 and 100,
            // with a step after each. The divisor must stay a float, since integer division would
            // give 0 until the last move.
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 4.0f));
            Step();
        }
        InputSimulator::ReleaseFinger(0, to);
        Step();
    }
};

TEST_F(RelationRoadTest, ThreePairsInTwoLevelsReachTheFinishAndTheAttemptIsSent) {
    ActivityManager::activityToPlay = bundletest::ACTIVITY;
    vm->CallLoaderActivity();
    ASSERT_TRUE(StepUntil([] { return Relation() != nullptr; })) << "the game never started";
    // Possible only after the wait above, because Relation() returns null until the scene is
    // built.
    Relation()->afterCongratSeconds = 0.0f;

    DynamicRelation* first = Board(2);
    ASSERT_TRUE(first) << "no first level";
    auto [a0, b0] = Pair(first, 0);
    auto [a1, b1] = Pair(first, 1);
    Drag(At(a0), At(b1));  // another pair's point: wrong
    EXPECT_EQ(first->relationsCompleted, 0);
    Drag(At(a0), At(b0));
    // Dragged from the second point to the first, so a join is shown to work from either end. It
    // is also the last pair of the board, which completes the level.
    Drag(At(b1), At(a1));
    EXPECT_EQ(first->relationsCompleted, 2);

    DynamicRelation* second = Board(1);
    ASSERT_TRUE(second && second != first) << "no second level";
    auto [a, b] = Pair(second, 0);
    Drag(At(a), At(b));
    ASSERT_TRUE(StepUntil([] { return Active() == "NewActivityCompleted"; }, 64 * 30))
        << "the finish screen never showed; scene " << Active();
    // The finish screen can show before the server has recorded the request, so the test keeps
    // stepping until the PUT arrives.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") return true;
        return false;
    }));
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], activitysupport::TEST_GAME);
    // Four releases give three attempts: the wrong one counts, the two joins of the first board
    // count once together, and the join of the second board counts once.
    ASSERT_EQ(body["conceptAttempts"].size(), 3u) << body.dump();
    // The wrong release of the first level, then its right answer, then the second level's.
    std::vector<std::pair<std::string, bool>> answers;
    for (const auto& a : body["conceptAttempts"]) answers.emplace_back(a["conceptSlug"], a["success"]);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
    EXPECT_TRUE(queued.empty());
}

}  // namespace
}  // namespace vandoria
