/*
 * Walks a character over a small flat ground and checks where it stops, what its animator shows
 * and which callbacks fire. Each test calls Build to make the ground, camera and character, ticks
 * once, then starts a walk by Tap, WalkTo or WalkThroughPath and steps the player in fixed ticks
 * until the walk ends. Several tests run the same steps twice, with the character's own steering
 * and with a navigation agent, and call Restart between the two.
 */
#include "companion/movement/CharacterMovementSimple.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include "companion/world/GroundMovementIndicator.h"
#include "support/EngineFixture.h"
#include "util/behaviours/RotateTowards.h"

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector3;
using vandoria::CharacterMovementSimple;

namespace {

constexpr float kDt = 1.0f / 50.0f;
// Declares the parameters that the tests read back ("moving", "speed") and the triggers that Build
// names as the move and idle animations. The one state loops and has no transitions, so setting a
// parameter does not change the state.
constexpr const char* kController = R"({"name": "walker",
  "parameters": [{"name": "moving", "type": "Bool"}, {"name": "speed", "type": "Float"},
                 {"name": "walk", "type": "Trigger"}, {"name": "idle", "type": "Trigger"},
                 {"name": "walking", "type": "Bool"}, {"name": "resting", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "idle", "length": 1, "loop": true}]}]})";

// Counts collisions on the object it is added to. The obstacle test needs it to tell a character
// stopped by the wall from one that never reached it.
class ContactProbe : public engine::Behaviour {
public:
    int touches = 0;
    void OnCollisionEnter(const engine::Collision&) override { ++touches; }
};

// Distance in the xz plane; height is left out because targets and characters may differ in y.
float Flat(const Vector3& a, const Vector3& b) { return engine::Vector2(a.x - b.x, a.z - b.z).magnitude(); }

// A 20 x 20 ground (x and z from 0 to 20) on the walkable layer 17, a camera above it and a
// character of the game at (2, 0, 2), by its own steering or with a navigation agent.
class CharacterMovementSimpleTest : public testsupport::EngineTest {
protected:
    // Called by the tests rather than by a constructor, so one test can build a second scene after
    // Restart. Build reassigns the scene pointers and clears `arrivals`, which otherwise would
    // carry the first run's count into the second.
    void Build(bool withAgent, int groundLayer = 17) {
        arrivals = 0;
        GameObject* ground = GameObject::Create("ground");
        ground->layer = groundLayer;
        // The box is 0.2 thick and centred at -0.1, so its top lies at y = 0, and 10 plus or minus
        // 10 gives the range 0 to 20.
        ground->transform()->SetPosition({10, -0.1f, 10});
        ground->AddComponent<engine::BoxCollider>()->size = {20, 0.2f, 20};
        if (withAgent) {
            auto* surface = ground->AddComponent<engine::NavMeshSurface>();
            // The mesh is baked before the character and its agent are created, and from the
            // ground alone, so objects a test adds later are not part of it.
            EXPECT_TRUE(surface->BuildNavMesh());
        }
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Looking straight down, the ray through the screen centre meets the ground right below
        // the camera. Tap relies on this to choose the clicked point by moving the camera.
        cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));

        // The batch stays open until Build returns, so the components are added and their
        // references and callback assigned within it.
        engine::AwakeBatch batch(*player);
        character = GameObject::Create("character");
        character->transform()->SetPosition({2, 0, 2});
        auto* capsule = character->AddComponent<engine::CapsuleCollider>();
        capsule->center = {0, 0.6f, 0};
        capsule->radius = 0.3f;
        capsule->height = 1.0f;
        auto* rb = character->AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
        if (withAgent) character->AddComponent<engine::NavMeshAgent>()->speed = 1.0f;
        auto* animator = character->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::FromJson(kController));
        turn = character->AddComponent<vandoria::RotateTowards>();
        move = character->AddComponent<CharacterMovementSimple>();
        move->animatr = animator;
        move->rb = rb;
        move->speed = 2.0f;
        move->moveAnimation = "walk";
        move->idleAnimation = "idle";
        auto* marker = GameObject::Create("marker")->AddComponent<engine::ParticleSystem>();
        marker->main.playOnAwake = false;
        indicator = marker->gameObject()->AddComponent<vandoria::GroundMovementIndicator>();
        move->groundMovementIndicator = indicator;
        move->movementFinished = [this](CharacterMovementSimple*) { ++arrivals; };
    }
    // A click at the screen centre with the camera above `at`.
    void Tap(const Vector3& at) {
        camera->transform()->SetPosition({at.x, 30, at.z});
        InputSimulator::MoveMouse({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        InputSimulator::PressMouse(0);
        // The tick falls between press and release so that a frame sees the button go down.
        player->Tick(kDt);
        InputSimulator::ReleaseMouse(0);
    }
    // Succeeds at once if the character is not moving, so a true result proves an arrival only
    // when a walk has just been started.
    bool Arrive(float seconds = 20.0f) {
        return player->RunUntil([this] { return !move->isMoving(); }, seconds, kDt);
    }
    Vector3 position() const { return character->transform()->position(); }

    engine::Camera* camera = nullptr;
    GameObject* character = nullptr;
    CharacterMovementSimple* move = nullptr;
    vandoria::RotateTowards* turn = nullptr;
    vandoria::GroundMovementIndicator* indicator = nullptr;
    int arrivals = 0;
};

TEST_F(CharacterMovementSimpleTest, ATapOnTheWalkableLayerWalksThereAndATapElsewhereDoesNothing) {
    for (bool withAgent : {false, true}) {
        SCOPED_TRACE(withAgent ? "agent" : "own steering");
        Build(withAgent);
        player->Tick(kDt);
        engine::Debug::Capture log;
        Tap({9, 0, 6});
        EXPECT_TRUE(move->isMoving());
        // Two behaviours turning the same character would compete, so RotateTowards has to be off
        // for the length of the walk.
        EXPECT_FALSE(turn->enabled()) << "the turning behaviour is off while it walks";
        EXPECT_TRUE(move->animatr->GetBool("moving"));
        EXPECT_LT(Flat(indicator->transform()->position(), {9, 0, 6}), 1e-3f);
        EXPECT_EQ(indicator->particles->main.startColor, engine::Color::white());
        ASSERT_TRUE(Arrive());
        // The tolerance covers both ways of moving, which need not stop on the exact point.
        EXPECT_LT(Flat(position(), {9, 0, 6}), 0.15f);
        EXPECT_EQ(arrivals, 1);
        EXPECT_TRUE(log.Contains("Position placed"));
        EXPECT_FALSE(move->animatr->GetBool("moving"));
        // Discards this scene; the pointers held by the fixture are then stale until the next
        // Build sets them.
        Restart();
    }
    // Layer 0 is not walkable: nothing moves, the target stays.
    Build(false, 0);
    player->Tick(kDt);
    Tap({9, 0, 6});
    EXPECT_FALSE(move->isMoving());
    // Build made a new component, so a zero target shows that the tap was never taken as a
    // destination, not just that the walk failed to start.
    EXPECT_EQ(move->GetMovementTargetPosition(), Vector3::zero());
}

TEST_F(CharacterMovementSimpleTest, WalkToAimsAtGroundHeightAndArrivesByHorizontalDistance) {
    Build(false);
    // The body is held 1.5 above the target's height. A distance that included y could never drop
    // below 1.5, so arrival here proves that only x and z count.
    character->transform()->SetPosition({2, 1.5f, 2});
    player->Tick(kDt);
    move->WalkTo({6, 4, 3});
    // The requested height of 4 is replaced by 0, while x and z are kept.
    EXPECT_EQ(move->GetMovementTargetPosition(), Vector3(6, 0, 3));
    ASSERT_TRUE(Arrive());
    EXPECT_LT(Flat(position(), {6, 0, 3}), 0.1f);
    EXPECT_NEAR(position().y, 1.5f, 0.05f) << "own steering moves in the plane";

    // The second argument is the turn rate: 0 leaves the present 10 alone, and the 4 passed below
    // replaces it.
    move->SetSpeed(3.0f, 0.0f);
    EXPECT_EQ(move->GetCurrentSpeed(), 3.0f);
    EXPECT_EQ(move->rotationSpeed, 10.0f) << "0 keeps the turn rate";
    move->SetSpeed(1.0f, 4.0f);
    EXPECT_EQ(move->rotationSpeed, 4.0f);
}

TEST_F(CharacterMovementSimpleTest, WithAnAgentTheWalkSlowsOverTheLastUnit) {
    Build(true);
    player->Tick(kDt);
    // With a speed of 1 the animator's "speed" can be compared directly with the expected range of
    // 0.5 to 1.
    move->SetSpeed(1.0f, 0.0f);
    move->WalkTo({8, 0, 2});
    // The starting values lie outside the expected range on the far sides, so the first sample
    // replaces both.
    float low = 10.0f, high = 0.0f;
    int near = 0;
    // The 100 stands for "no path yet" and keeps such frames out of the last-unit samples.
    float before = 100.0f;  // the rest of the path as the frame's Update saw it
    ASSERT_TRUE(player->RunUntil(
        [&] {
            auto* agent = move->navMeshAgent.get();
            // `before` holds the distance left when the previous check ran, that is, before the
            // frame that wrote this "speed". Updating it before the test would pair each speed
            // with a distance measured too late.
            if (move->isMoving() && before < 1.0f) {
                const float s = move->animatr->GetFloat("speed");
                low = std::min(low, s);
                high = std::max(high, s);
                ++near;
            }
            before = agent->hasPath() ? agent->remainingDistance() : 100.0f;
            return !move->isMoving();
        },
        20.0f, kDt));
    // Without samples `low` would stay 10 and `high` 0, and both bounds below would pass without
    // testing anything.
    ASSERT_GT(near, 5);
    EXPECT_GE(low, 0.5f - 1e-4f);
    EXPECT_LE(high, 1.0f + 1e-4f);
}

TEST_F(CharacterMovementSimpleTest, AnObstacleStopsOnlyTheOwnSteering) {
    for (bool withAgent : {false, true}) {
        SCOPED_TRACE(withAgent ? "agent" : "own steering");
        Build(withAgent);
        GameObject* wall = GameObject::Create("wall");
        wall->tag = "OBSTACLE";
        // The wall spans x from 4.8 to 5.2 on the straight line from (2, 0, 2) to (9, 0, 2). The
        // navigation mesh was baked before it existed, so the agent's path leads through it.
        wall->transform()->SetPosition({5, 0.6f, 2});
        wall->AddComponent<engine::BoxCollider>()->size = {0.4f, 1.2f, 0.4f};
        auto* wallBody = wall->AddComponent<engine::Rigidbody>();
        wallBody->useGravity = false;
        // A wall that could be pushed would give way, and the character might go on instead of
        // stopping.
        wallBody->constraints = engine::RigidbodyConstraints::FreezeAll;
        auto* contacts = wall->AddComponent<ContactProbe>();
        // An agent's body follows the agent.
        if (withAgent) move->rb->isKinematic = true;
        player->Tick(kDt);
        move->WalkTo({9, 0, 2});
        // Runs a fixed time because the two modes end differently. The way is 7 units, about 7
        // seconds even at a speed of 1, so an unhindered walk is over within the 10 seconds.
        player->RunFor(10.0f, kDt);
        EXPECT_GT(contacts->touches, 0) << "it walked into the obstacle";
        if (withAgent) {
            EXPECT_EQ(arrivals, 1) << "the agent goes on";
        } else {
            EXPECT_FALSE(move->isMoving());
            EXPECT_EQ(arrivals, 0);
            // Stopped on the near side of the wall, not past it.
            EXPECT_LT(position().x, 5.0f);
        }
        Restart();
    }
}

TEST_F(CharacterMovementSimpleTest, APathWalkVisitsEveryPointAndEndsWithItsCallback) {
    for (bool withAgent : {false, true}) {
        SCOPED_TRACE(withAgent ? "agent" : "own steering");
        Build(withAgent);
        player->Tick(kDt);
        std::vector<engine::Ref<GameObject>> points;
        // The second point is 2 above the ground; its height must not keep the character from
        // reaching it.
        for (Vector3 at : {Vector3(5, 0, 2), Vector3(5, 2, 6), Vector3(2, 0, 6)}) {
            GameObject* p = GameObject::Create("point");
            p->transform()->SetPosition(at);
            points.emplace_back(p);
        }
        // Captured by reference in the callback, so it has to outlive the component; Restart at
        // the end of the loop body runs while it is still in scope.
        int finished = 0;
        move->onSequenceFinished = [&] { ++finished; };
        move->WalkThroughPath(points);
        player->Tick(kDt);
        EXPECT_FALSE(move->listenClicks) << "taps wait for the path's end";
        ASSERT_TRUE(player->RunUntil([&] { return finished == 1; }, 30.0f, kDt));
        // movementFinished fires for each of the three points, while onSequenceFinished fires once
        // for the whole path.
        EXPECT_EQ(arrivals, 3);
        EXPECT_TRUE(move->listenClicks);
        EXPECT_LT(Flat(position(), {2, 0, 6}), 0.15f);
        Restart();
    }
}

}  // namespace
