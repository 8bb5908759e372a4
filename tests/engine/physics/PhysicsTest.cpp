/*
 * Checks the 3D physics through its components: bodies that fall, are pushed, turned and stopped,
 * ray, sphere and box queries, mesh shapes, and the calls that reach behaviours. A test builds a
 * scene with Box, which has no body, and Ball, which has one, runs it with Steps, and reads
 * positions, velocities or what a recording behaviour counted. The frame and the fixed step have
 * the same length, so counts of calls can be compared with counts of steps. Tests that call
 * Restart set the fixed step again for the new player.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Counts the physics calls its object receives, with the fixed step each arrived in.
struct Recorder : Behaviour {
    // The order of enters and exits. Stays are only counted, so the list remains short enough to
    // compare as a whole.
    std::vector<std::string> events;
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // A copy, because the contact is examined after the callback has returned.
    Collision lastEnter;
    void OnCollisionEnter(const Collision& c) override {
        ++enter;
        lastEnter = c;
        events.push_back("enter");
    }
    void OnCollisionStay(const Collision&) override { ++stay; }
    void OnCollisionExit(const Collision&) override {
        ++exit;
        events.push_back("exit");
    }
    void OnTriggerEnter(Collider&) override {
        ++triggerEnter;
        events.push_back("tenter");
    }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider&) override {
        ++triggerExit;
        events.push_back("texit");
    }
};

// Destroys its own object on the first contact.
struct SelfDestruct : Behaviour {
    int calls = 0;
    void OnCollisionEnter(const Collision&) override {
        ++calls;
        Destroy(gameObject());
    }
    // Here the object that entered is destroyed, not this one, so the zone outlives the call and
    // its count can be read later.
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        Destroy(other.gameObject());
    }
};

// Removes what enters at once, as tear-down code may.
struct Devour : Behaviour {
    int calls = 0;
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        // The object is gone when this returns, so other must not be used after it.
        DestroyImmediate(other.gameObject());
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    PhysicsTest() { player->clock().fixedDeltaTime = kDt; }

    // Without a Rigidbody the box is static. size is the full edge length, so a box of height 1 at
    // y = 0 has its top at 0.5.
    BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform()->SetPosition(pos);
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    Rigidbody* Ball(const std::string& name, const Vector3& pos, float radius = 0.5f) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>()->radius = radius;
        return g->AddComponent<Rigidbody>();
    }
    // One frame is one fixed step.
    void Steps(int n) { Frames(n, kDt); }
};

TEST_F(PhysicsTest, BallDroppedOnBoxComesToRestOnItsTop) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    Rigidbody* ball = Ball("ball", {0, 5, 0});
    Steps(64 * 5);
    // The box's top at 0.5 plus the radius of 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_LT(ball->velocity().magnitude(), 0.05f);
}

TEST_F(PhysicsTest, GravitySwitchDragAndConstraints) {
    Rigidbody* floating = Ball("floating", {0, 5, 0});
    floating->useGravity = false;
    Rigidbody* dragged = Ball("dragged", {10, 5, 0});
    dragged->drag = 5.0f;
    Rigidbody* free = Ball("free", {20, 5, 0});
    Rigidbody* pinned = Ball("pinned", {30, 5, 0});
    // Gravity stays on for this body; the constraint alone has to hold it.
    pinned->constraints = RigidbodyConstraints::FreezePositionY;
    Steps(64);
    // Compared as equal rather than near, since neither body may drift in y at all.
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 5.0f);
    EXPECT_FLOAT_EQ(pinned->transform()->position().y, 5.0f);
    EXPECT_LT(free->transform()->position().y, 1.0f);  // about 4.9 m in a second
    // Both fall from the same height for the same time, so the gap is due to drag alone.
    EXPECT_GT(dragged->transform()->position().y, free->transform()->position().y + 2.0f);
}

TEST_F(PhysicsTest, ForcesImpulsesAndVelocity) {
    Rigidbody* a = Ball("a", {0, 0, 0});
    a->useGravity = false;
    a->mass = 2.0f;
    a->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 m/s
    Steps(1);
    EXPECT_NEAR(a->velocity().x, 2.0f, 1e-4f);
    // A velocity change ignores the mass: 2 + 1 = 3, where an impulse of 1 on this mass of 2 would
    // add only 0.5.
    a->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(a->velocity().x, 3.0f, 1e-4f);
    // Replaces the whole velocity, so the 3 along x is gone and one second at 1 unit/s takes z to
    // 1.
    a->SetVelocity({0, 0, 1});
    Steps(64);
    EXPECT_NEAR(a->transform()->position().z, 1.0f, 0.02f);
    // The body was moving at 1 unit/s. Had it kept that speed, two steps would add 0.031, more
    // than the tolerance of 0.02 allows.
    a->isKinematic = true;
    a->AddForce({100, 0, 0});
    Steps(2);
    EXPECT_NEAR(a->transform()->position().z, 1.0f, 0.02f);
}

// The centre of mass: the middle of the body's solid colliders in its own space unless set,
// and kept by an object copy.
TEST_F(PhysicsTest, CentreOfMassFollowsTheCollidersUnlessSet) {
    Rigidbody* body = Ball("body", {3, 2, 0});
    // The sphere sits at the body's origin, so its middle is zero in the body's space even though
    // the body is at (3, 2, 0).
    EXPECT_EQ(body->centerOfMass(), Vector3::zero());
    auto* low = body->gameObject()->AddComponent<BoxCollider>();
    low->center = Vector3(0, -1.5f, 0);
    low->size = Vector3(1, 1, 1);
    // The sphere covers y from -0.5 to 0.5 and the box from -2 to -1. Together that is -2 to 0.5,
    // with its middle at -0.75; a mean weighted by volume would be about -0.98 instead.
    EXPECT_NEAR(body->centerOfMass().y, -0.75f, 1e-4f) << "the middle of both colliders' bounds";
    body->SetCenterOfMass(Vector3(0, 0.25f, 0));
    EXPECT_FLOAT_EQ(body->centerOfMass().y, 0.25f);
    // Changed before the copy is made, so that the copy has to carry this switch as well as the
    // centre set above.
    body->detectCollisions = false;
    GameObject* copy = Object::Instantiate(body->gameObject());
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->centerOfMass().y, 0.25f);
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->detectCollisions) << "the copy pushes again";
    // Drops the set centre and goes back to the one worked out from the colliders, which are still
    // the same two.
    body->ResetCenterOfMass();
    EXPECT_NEAR(body->centerOfMass().y, -0.75f, 1e-4f);
}

// A torque in the body's own axes turns it about the matching world axis of its pose, for
// each force mode; a kinematic body takes none.
TEST_F(PhysicsTest, RelativeTorqueActsAboutTheBodysOwnAxes) {
    for (const ForceMode mode :
         {ForceMode::Impulse, ForceMode::VelocityChange, ForceMode::Force, ForceMode::Acceleration}) {
        Rigidbody* b = Ball("spun", {0, 0, 0});
        b->useGravity = false;
        b->angularDrag = 0.0f;
        // Turned 90 degrees about world y: its own x axis points along world -z.
        b->transform()->localRotation = Quaternion::Euler(0, 90, 0);
        // A reference: the same torque about world x on an equal ball. A sphere resists turning
        // equally about any axis, so the two speeds must match, and the test needs no figure for
        // the inertia in any of the modes.
        Rigidbody* world = Ball("plain", {5, 0, 0});
        world->useGravity = false;
        world->angularDrag = 0.0f;
        b->AddRelativeTorque({2, 0, 0}, mode);
        world->AddTorque({2, 0, 0}, mode);
        Steps(1);
        const Vector3 w = b->angularVelocity();
        const Vector3 ref = world->angularVelocity();
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_GT(ref.x, 0.0f);
        EXPECT_NEAR(w.x, 0.0f, 1e-4f);
        EXPECT_NEAR(w.y, 0.0f, 1e-4f);
        // The ball's own x axis is world -z, so its spin shows up as a negative z. The tolerance
        // grows with the speed, because the modes give speeds of very different size.
        EXPECT_NEAR(-w.z, ref.x, 1e-3f * std::max(1.0f, ref.x)) << "not about its own x axis";
        // Removed at once, since the pair for the next mode is created at the same places and
        // would otherwise overlap this one.
        DestroyImmediate(b->gameObject());
        DestroyImmediate(world->gameObject());
    }
    Rigidbody* held = Ball("held", {0, 0, 0});
    // A kinematic body is not driven by torques, so its angular velocity must be exactly zero
    // after the step.
    held->isKinematic = true;
    held->AddRelativeTorque({0, 5, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_EQ(held->angularVelocity(), Vector3::zero());
}

// A small ball fired at a thin wall passes through it between two discrete steps; with
// continuous detection it is stopped by the wall.
TEST_F(PhysicsTest, ContinuousDetectionStopsAFastBallAtAThinWall) {
    // Each mode gets a world of its own, so that the wall and ball of the first run do not disturb
    // the second.
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        Restart();
        player->clock().fixedDeltaTime = kDt;
        Box("wall", {0, 0, 5}, {4, 4, 0.05f});
        Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.1f);
        ball->useGravity = false;
        ball->collisionDetectionMode = mode;
        // 200 / 64 = 3.125, so discrete steps put the ball at 3.125 and then 6.25. The wall, from
        // 4.975 to 5.025, lies between the two and is touched at neither.
        ball->SetVelocity({0, 0, 200});  // about 3 units a step
        Steps(8);
        if (mode == CollisionDetectionMode::Discrete)
            EXPECT_GT(ball->transform()->position().z, 6.0f);
        else
            EXPECT_LT(ball->transform()->position().z, 5.0f);
    }
}

TEST_F(PhysicsTest, SameSceneSteppedTwiceGivesTheSamePositions) {
    // Builds the scene, steps it and returns where the balls ended up, so that the same work can
    // be done in two separate worlds.
    auto run = [this] {
        Box("ground", {0, 0, 0}, {10, 1, 10});
        std::vector<Rigidbody*> balls;
        // The balls start 1.05 apart in height, just over their diameter, and a little to the side
        // of one another, so the stack collapses through many contacts.
        for (int i = 0; i < 6; ++i) balls.push_back(Ball("b", {0.1f * i, 1.5f + 1.05f * i, 0.07f * i}));
        Steps(90);
        // Positions are copied out, because the balls themselves do not outlast the Restart
        // between the runs.
        std::vector<Vector3> out;
        for (auto* b : balls) out.push_back(b->transform()->position());
        return out;
    };
    const auto first = run();
    Restart();
    player->clock().fixedDeltaTime = kDt;
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality is meant: the contacts would let even a tiny difference between the runs
        // grow, and a tolerance could hide it.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    GameObject* pusher = GameObject::Create("pusher");
    pusher->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->isKinematic = true;
    pusher->transform()->SetPosition({-2, 0, 0});
    Rigidbody* ball = Ball("ball", {0, 0, 0});
    ball->useGravity = false;
    for (int i = 0; i < 64; ++i) {
        // Slides from -2 to 0 in 64 equal moves, 2 units/s. The pusher's front face ends at 0.5,
        // so a ball of radius 0.5 must have its centre near 1 or beyond.
        pusher->transform()->SetPosition({-2.0f + 2.0f * (i + 1) / 64.0f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(ball->transform()->position().x, 0.9f);
    // The ball has to leave with some speed, which shows that it was pushed and not merely shifted
    // out of the way.
    EXPECT_GT(ball->velocity().x, 0.5f);
    // The push must not act back on the kinematic body: it stands exactly where its transform was
    // put.
    EXPECT_FLOAT_EQ(pusher->transform()->position().x, 0.0f);
}

TEST_F(PhysicsTest, MovingATransformMovesItsBody) {
    Rigidbody* ball = Ball("ball", {0, 10, 0});
    Steps(4);
    ball->transform()->SetPosition({5, 20, 0});
    // Clears the speed gained in the first four steps. What is left is one step of gravity, about
    // 9.8 / 64 / 64 = 0.0024, within the tolerance of 0.01.
    ball->SetVelocity(Vector3::zero());
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 20.0f, 0.01f);
    // A static collider follows its transform too.
    BoxCollider* wall = Box("wall", {0, 0, 50}, {1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10.0f));
    // No step follows this move, so the query itself has to notice it. The wall's face is now at
    // 4.5, within the ray's 10.
    wall->transform()->SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10.0f));
}

class RaycastTest : public PhysicsTest {
protected:
    // Three unit boxes ahead of the origin along +Z at 3, 6 and 9; the nearest on layer 8.
    void SetUp() override {
        near = Box("near", {0, 0, 3}, {1, 1, 1}, 8);
        mid = Box("mid", {0, 0, 6}, {1, 1, 1});
        far = Box("far", {0, 0, 9}, {1, 1, 1});
    }
    // Filled by SetUp, which gtest runs on a new fixture for each test, so a change one test makes
    // to near does not reach another.
    BoxCollider *near = nullptr, *mid = nullptr, *far = nullptr;
};

TEST_F(RaycastTest, ReturnsTheNearestWithItsPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    // The face of the box toward the origin is at 3 - 0.5 = 2.5, and its normal points back along
    // the ray.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The hits are checked by index, so they must come nearest first.
    const auto all = Physics::RaycastAll(Ray({0, 0, 0}, Vector3::forward()));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, mid);
    EXPECT_EQ(all[2].collider, far);
}

TEST_F(RaycastTest, HonoursLengthLayerMaskAndTriggers) {
    // q is the choice made by the single call and hitsTriggers the global setting; the global one
    // counts only when q is UseGlobal.
    struct Case {
        const char* what;
        float length;
        int mask;
        bool nearIsTrigger;
        QueryTriggerInteraction q;
        bool hitsTriggers;
        const char* expected;  // name of the hit, or "" for none
    };
    // near begins at 2.5, so a ray of 2.0 falls short and one of 2.6 reaches it. When the mask or
    // the trigger rules leave near out, the ray carries on and meets mid instead of stopping with
    // nothing.
    const Case cases[] = {
        {"short ray", 2.0f, Physics::DefaultRaycastLayers, false, QueryTriggerInteraction::UseGlobal, true, ""},
        {"reaches the first", 2.6f, Physics::DefaultRaycastLayers, false, QueryTriggerInteraction::UseGlobal, true,
         "near"},
        {"mask without layer 8", 100.0f, ~(1 << 8), false, QueryTriggerInteraction::UseGlobal, true, "mid"},
        {"only layer 8", 100.0f, 1 << 8, false, QueryTriggerInteraction::UseGlobal, true, "near"},
        {"trigger hit by default", 100.0f, Physics::AllLayers, true, QueryTriggerInteraction::UseGlobal, true, "near"},
        {"trigger ignored", 100.0f, Physics::AllLayers, true, QueryTriggerInteraction::Ignore, true, "mid"},
        {"global switch off", 100.0f, Physics::AllLayers, true, QueryTriggerInteraction::UseGlobal, false, "mid"},
        {"collide overrides switch", 100.0f, Physics::AllLayers, true, QueryTriggerInteraction::Collide, false, "near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written in each round, so no case inherits them from the one before.
        near->isTrigger = c.nearIsTrigger;
        Physics::SetQueriesHitTriggers(c.hitsTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, c.length, c.mask, c.q);
        // The hit is read only if something was found, so a miss compares as an empty name.
        EXPECT_EQ(found ? hit.collider->name() : std::string(), c.expected);
    }
}

TEST_F(RaycastTest, SphereCastAndOverlapsComeNearestFirst) {
    RaycastHit hit;
    // The sphere travels at x = 0.9, which is 0.4 beside the box's edge at 0.5. It touches that
    // edge when its centre is still sqrt(0.5 x 0.5 - 0.4 x 0.4) = 0.3 short of the face, so it
    // stops at 2.5 - 0.3 = 2.2.
    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 2.5f - std::sqrt(0.25f - 0.16f), 0.02f);

    // The point lies on mid's face at 5.5, 2 from near's back at 3.5 and 3 from far's front at
    // 8.5, which gives the order below.
    auto around = Physics::OverlapSphere({0, 0, 5.5f}, 4.0f);
    ASSERT_EQ(around.size(), 3u);
    EXPECT_EQ(around[0], mid);
    EXPECT_EQ(around[1], near);
    EXPECT_EQ(around[2], far);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5.5f}, 4.0f, ~(1 << 8)).size(), 2u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());

    // The second argument holds half sizes: 1.2 reaches from 6.3 to 8.7 and meets mid, which ends
    // at 6.5, and far, which begins at 8.5. Taken as a full length it would span 6.9 to 8.1 and
    // meet neither.
    auto boxed = Physics::OverlapBox({0, 0, 7.5f}, {0.2f, 0.2f, 1.2f});
    ASSERT_EQ(boxed.size(), 2u);
    EXPECT_EQ(boxed[0], mid);
    EXPECT_EQ(boxed[1], far);
    // Turned a quarter about Y the long box lies across the row and meets only one.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 6}, {0.2f, 0.2f, 2.0f}, Quaternion::Euler(0, 90, 0)).size(), 1u);
}

TEST_F(PhysicsTest, EmptyAndDegenerateScenesFindNothingAndLogOnce) {
    Debug::Capture log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 10.0f).empty());
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 1.0f, Vector3::forward(), hit));
    // Three queries on an empty scene, but one message: it is not repeated with each query.
    EXPECT_EQ(log.Count("[Physics] No colliders in the scene"), 1u);

    // A box without size and a ball without radius are legal to create and step, but no query may
    // find them.
    Box("flat", {0, 0, 3}, {0, 0, 0});
    Rigidbody* ball = Ball("ball", {0, 0, 6}, 0.0f);
    Steps(4);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 5.0f).empty());
    EXPECT_EQ(log.Count("has no volume"), 1u);         // the box; a bare body has no collider entry
    EXPECT_LT(ball->transform()->position().y, 0.0f);  // a body without a shape still falls
    // Zero or negative lengths and radii, and a zero direction.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, -1.0f));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
    // Numbers that are not numbers find nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A real collider is needed here, so that the calls below have something they could hit.
    Box("wall", {0, 0, 3}, {1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Vector3::forward(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, nan));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, nan).empty());
    EXPECT_TRUE(Physics::OverlapBox({0, 0, nan}, {1, 1, 1}).empty());
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, nan, Vector3::forward(), hit));
    // The same ray with ordinary numbers does hit, which shows that the misses above came from the
    // bad values and not from the scene.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
}

TEST_F(PhysicsTest, ConcaveMeshColliderUsesItsTriangles) {
    // A flat quad: its convex hull has no thickness, its triangles hold a ball.
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    // Both triangles are wound so that the cross product of their edges points up, toward the
    // ball.
    quad->triangles = {0, 1, 2, 0, 2, 3};
    quad->RecalculateBounds();
    GameObject* floor = GameObject::Create("floor");
    auto* mc = floor->AddComponent<MeshCollider>();
    mc->sharedMesh = quad;
    // Selects the triangles themselves in place of the convex hull.
    mc->convex = false;
    Rigidbody* ball = Ball("ball", {1, 3, 1});
    Steps(64 * 3);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    RaycastHit hit;
    // Cast at (2, -2), well away from the ball resting near (1, 1), so that the floor is the first
    // thing met.
    ASSERT_TRUE(Physics::Raycast({2, 5, -2}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, mc);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, ANewOrEditedMeshRebuildsTheColliderShape) {
    // Quads from this differ only in height: the counts of vertices and triangles and the size are
    // the same, so those cannot be used to tell one mesh from the next.
    auto quad = [](float y) {
        auto m = std::make_shared<Mesh>();
        m->vertices = {{-5, y, -5}, {-5, y, 5}, {5, y, 5}, {5, y, -5}};
        m->triangles = {0, 1, 2, 0, 2, 3};
        m->RecalculateBounds();
        return m;
    };
    GameObject* floor = GameObject::Create("floor");
    auto* mc = floor->AddComponent<MeshCollider>();
    mc->convex = false;
    mc->sharedMesh = quad(0);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // A new mesh of the same size in its place.
    mc->sharedMesh = nullptr;
    // The first mesh was let go just before, so the new one may be given the same address;
    // comparing pointers alone could miss the change. The surface is now at 2, so the distance is
    // 5 - 2 = 3.
    mc->sharedMesh = quad(2);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // The same mesh moved in place and marked changed.
    for (Vector3& v : mc->sharedMesh->vertices) v.y = 4;
    // The collider still holds the same mesh, so this mark is what tells it that the vertices were
    // edited. The surface at 4 leaves a distance of 1.
    mc->sharedMesh->MarkChanged();
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, CollisionEnterStayExitArriveOnceInTheirSteps) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    // Starts 0.2 above the height where it touches, so it lands within about a fifth of a second,
    // well inside the 64 steps allowed below.
    Rigidbody* ball = Ball("ball", {0, 1.2f, 0});
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    int enteredAt = -1;
    // Stops at the step that brings the enter, so that the stay count can be checked before
    // another step adds to it.
    for (int i = 0; i < 64 && enteredAt < 0; ++i) {
        Steps(1);
        if (rec->enter == 1) enteredAt = i;
    }
    ASSERT_GE(enteredAt, 0);
    EXPECT_EQ(rec->stay, 0);  // the first touching step is an enter, not a stay
    EXPECT_EQ(rec->lastEnter.gameObject->name, "ground");
    ASSERT_GT(rec->lastEnter.contactCount(), 0);
    EXPECT_GT(rec->lastEnter.GetContact(0).normal.y, 0.9f);  // toward the ball
    EXPECT_GT(rec->lastEnter.relativeVelocity.y, 0.5f);      // the ground comes up at the ball
    Steps(10);
    EXPECT_EQ(rec->enter, 1);
    // One stay for each of the ten steps after the enter.
    EXPECT_EQ(rec->stay, 10);
    EXPECT_EQ(rec->exit, 0);
    // Moved away by its transform rather than by a bounce: the next step must still see that the
    // contact has ended.
    ball->transform()->SetPosition({0, 5, 0});
    ball->SetVelocity(Vector3::zero());
    Steps(1);
    EXPECT_EQ(rec->exit, 1);
    // More steps apart must not repeat the exit.
    Steps(5);
    EXPECT_EQ(rec->exit, 1);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(PhysicsTest, TriggerEnterStayExitForAKinematicBodyPassingThrough) {
    BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    auto* zoneRec = zone->gameObject()->AddComponent<Recorder>();
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* rb = mover->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    auto* moverRec = mover->AddComponent<Recorder>();
    mover->transform()->SetPosition({-3, 0, 0});
    // 6 units at 0.25 a step: inside (|x| < 1.25) for 9 positions.
    for (int i = 1; i <= 24; ++i) {
        rb->MovePosition({-3.0f + 0.25f * i, 0, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(mover->transform()->position().x, 3.0f);
    // Both sides of the pair are told: the static zone and the moving body each get one enter and
    // one exit, with stays between them.
    for (Recorder* r : {zoneRec, moverRec}) {
        EXPECT_EQ(r->triggerEnter, 1);
        EXPECT_EQ(r->triggerExit, 1);
        EXPECT_GT(r->triggerStay, 5);
        EXPECT_EQ(r->enter, 0);
        EXPECT_EQ(r->events, (std::vector<std::string>{"tenter", "texit"}));
    }
    // Two static colliders never report: a trigger box over the static ground.
    Box("ground", {0, -1, 0}, {10, 1, 10});
    // The ground spans y from -1.5 to -0.5 and overlaps the zone, which reaches down to -1.
    // Neither has a body, so the count stays at the mover's one entry.
    Steps(3);
    EXPECT_EQ(zoneRec->triggerEnter, 1);
}

TEST_F(PhysicsTest, DestroyingInsideACallbackIsSafe) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    Rigidbody* ball = Ball("ball", {0, 1.1f, 0});
    ball->gameObject()->AddComponent<SelfDestruct>();
    // A Ref turns false once its object is destroyed, so the test can ask about the ball without
    // touching the freed object.
    Ref<GameObject> ref(ball->gameObject());
    BoxCollider* zone = Box("zone", {5, 3, 0}, {1, 1, 1});
    zone->isTrigger = true;
    auto* eater = zone->gameObject()->AddComponent<SelfDestruct>();
    // Starts just above the zone, its lowest point at 3.8 over a top at 3.5, and falls into it
    // well within the 40 steps.
    Rigidbody* food = Ball("food", {5, 4, 0}, 0.2f);
    Ref<GameObject> foodRef(food->gameObject());
    Steps(40);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(foodRef);
    EXPECT_EQ(eater->calls, 1);
    Steps(10);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 3.0f));

    // Gone at once inside a call: the next behaviour of the object is not called with it.
    BoxCollider* pit = Box("pit", {-5, 3, 0}, {1, 1, 1});
    pit->isTrigger = true;
    // Two behaviours on one object would both be told of the crumb. Whichever is called first
    // destroys it, and a second call would hand over an object that no longer exists, so the two
    // counts must add up to 1; the order of the calls is left open.
    auto* first = pit->gameObject()->AddComponent<Devour>();
    auto* second = pit->gameObject()->AddComponent<Devour>();
    Rigidbody* crumb = Ball("crumb", {-5, 4, 0}, 0.2f);
    Ref<GameObject> crumbRef(crumb->gameObject());
    Steps(40);
    EXPECT_FALSE(crumbRef);
    EXPECT_EQ(first->calls + second->calls, 1);
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheBodyAndReportToIt) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* cart = GameObject::Create("cart");
    cart->transform()->SetPosition({0, 3, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    // The recorder sits with the body, while the only collider is on the child. Calls for the
    // wheel have to reach the body's object.
    auto* rec = cart->AddComponent<Recorder>();
    GameObject* wheel = GameObject::Create("wheel", cart);
    wheel->transform()->localPosition = {0, -0.5f, 0};
    wheel->AddComponent<SphereCollider>()->radius = 0.5f;
    // Asked before any step has run: the link is found from the parents, not from the simulation.
    EXPECT_EQ(wheel->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
    Steps(64 * 3);
    // The wheel rests on the ground: its centre at 1, the cart 0.5 above it.
    EXPECT_NEAR(cart->transform()->position().y, 1.5f, 0.03f);
    // A single landing, counted on the cart although it was the wheel that touched.
    EXPECT_EQ(rec->enter, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    // The hit names the collider that was met, while its rigidbody is the one on the parent.
    EXPECT_EQ(hit.collider->name(), "wheel");
    EXPECT_EQ(hit.rigidbody(), rb);
}

TEST_F(PhysicsTest, CapsuleStandsOnItsEnd) {
    Box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* g = GameObject::Create("capsule");
    g->transform()->SetPosition({0, 3, 0});
    auto* cap = g->AddComponent<CapsuleCollider>();
    // The height includes both round ends: half of 2 above the ground's top at 0.5 gives the
    // expected 1.5. If the ends were added on top, the centre would rest at 1.75.
    cap->height = 2.0f;
    cap->radius = 0.25f;
    auto* rb = g->AddComponent<Rigidbody>();
    // Keeps the capsule upright; free to turn, it could tip over and rest on its side, much lower.
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    Steps(64 * 3);
    EXPECT_NEAR(g->transform()->position().y, 1.5f, 0.03f);
    EXPECT_NEAR(cap->bounds().size().y, 2.0f, 1e-4f);
}

}  // namespace
