// The world keeps in step with the scene between queries and steps: what changed since the
// last one is seen by the next, whatever way it changed.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Counts only the start of a contact, so a count above zero means a pair began to touch after this
// was added.
struct Contacts : Behaviour {
    int enter = 0;
    void OnCollisionEnter(const Collision&) override { ++enter; }
};

class PhysicsSyncTest : public testsupport::EngineTest {
protected:
    PhysicsSyncTest() { player->clock().fixedDeltaTime = kDt; }

    // pos is written to the local position after parenting, so it is in the parent's space when
    // there is a parent and in world space otherwise.
    BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size, Transform* parent = nullptr,
                     int layer = 0) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent, false);
        g->layer = layer;
        g->transform()->localPosition = pos;
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    Rigidbody* Ball(const Vector3& pos, int layer = 0) {
        GameObject* g = GameObject::Create("ball");
        g->layer = layer;
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>();
        return g->AddComponent<Rigidbody>();
    }
    void Steps(int n) { Frames(n, kDt); }

    // Meets the nearest solid collider along +Z. Triggers are ignored, which is why a box made a
    // trigger below counts as gone.
    static bool Ahead(RaycastHit& hit) {
        return Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100.0f, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore);
    }
};

TEST_F(PhysicsSyncTest, AChangeBetweenTwoQueriesIsSeenByTheSecond) {
    // change alters the scene between two queries; hit and distance are what the second query must
    // then find.
    struct Case {
        const char* what;
        std::function<void(BoxCollider* near, Transform* holder, Transform* carrier)> change;
        const char* hit;
        float distance;
    };
    // Where near leaves the way, the ray goes on to far, whose front face is at 9 - 0.5 = 8.5. The
    // rows that still meet near expect a distance worked out from the change.
    const Case cases[] = {
        {"moved by its field",
         [](BoxCollider* n, Transform*, Transform*) {
             n->transform()->localPosition = {0, 5, 3};
         },
         "far", 8.5f},
        {"moved through its parent",
         [](BoxCollider*, Transform* h, Transform*) {
             h->localPosition = {10, 0, 0};
         },
         "far", 8.5f},
        {"scaled through its parent",
         [](BoxCollider*, Transform* h, Transform*) {
             // Halving the holder's z halves both the box's offset and its depth: the centre moves
             // to 1.5, half the depth is 0.25, and the face is at 1.25.
             h->localScale = {1, 1, 0.5f};
         },
         "near", 1.25f},
        {"resized",
         [](BoxCollider* n, Transform*, Transform*) {
             // A depth of 3 brings the front face to 3 - 1.5 = 1.5.
             n->size = {1, 1, 3};
         },
         "near", 1.5f},
        {"recentred",
         [](BoxCollider* n, Transform*, Transform*) {
             // The collider's centre moves within its object, so the face goes to 3 + 1 - 0.5 =
             // 3.5 although the transform has not changed.
             n->center = {0, 0, 1};
         },
         "near", 3.5f},
        {"disabled", [](BoxCollider* n, Transform*, Transform*) { n->SetEnabled(false); }, "far", 8.5f},
        {"deactivated", [](BoxCollider* n, Transform*, Transform*) { n->gameObject()->SetActive(false); }, "far", 8.5f},
        {"made a trigger", [](BoxCollider* n, Transform*, Transform*) { n->isTrigger = true; }, "far", 8.5f},
        {"removed", [](BoxCollider* n, Transform*, Transform*) { DestroyImmediate(n->gameObject()); }, "far", 8.5f},
        {"re-parented away", [](BoxCollider* n, Transform*, Transform* c) { n->transform()->SetParent(c, false); },
         "far", 8.5f},
        {"re-parented under a body in the way",
         [](BoxCollider* n, Transform*, Transform* c) {
             // near keeps its local (0, 0, 3) under a carrier now at the origin, so the distance
             // is 2.5 as before. Only the body on the hit shows that the second query saw the
             // change, hence the extra check at the end of the loop.
             c->SetPosition({0, 0, 0});
             n->transform()->SetParent(c, false);
         },
         "near", 2.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        // Restart brings a new player, so the step the constructor set has to be set again.
        player->clock().fixedDeltaTime = kDt;
        Transform* holder = GameObject::Create("holder")->transform();
        BoxCollider* near = Box("near", {0, 0, 3}, {1, 1, 1}, holder);
        Box("far", {0, 0, 9}, {1, 1, 1});
        // A kinematic body off to the side that a collider may be moved under.
        GameObject* carrier = GameObject::Create("carrier");
        carrier->transform()->SetPosition({20, 0, 0});
        carrier->AddComponent<Rigidbody>()->isKinematic = true;
        RaycastHit hit;
        // This first query makes the world take in the scene. Without it the second would find
        // everything new, and a missed change would not show.
        ASSERT_TRUE(Ahead(hit));
        ASSERT_EQ(hit.gameObject()->name, "near");
        k.change(near, holder, carrier->transform());
        ASSERT_TRUE(Ahead(hit));
        EXPECT_EQ(hit.gameObject()->name, k.hit);
        EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
        if (std::string(k.what) == "re-parented under a body in the way") EXPECT_NE(hit.rigidbody(), nullptr);
    }
}

TEST_F(PhysicsSyncTest, ABodyMovedOrAddedBetweenTwoQueriesIsSeenByTheSecond) {
    // No step is run in this test, so the queries alone have to bring the bodies up to date.
    Rigidbody* ball = Ball({0, 0, 3});
    Rigidbody* shelf = Ball({0, 0, 20});
    shelf->isKinematic = true;
    BoxCollider* crate = Box("crate", {0, 0, 12}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Ahead(hit));
    EXPECT_EQ(hit.rigidbody(), ball);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

    // Moved by its transform, with no step between.
    ball->transform()->SetPosition({0, 0, 6});
    ASSERT_TRUE(Ahead(hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

    // Out of the way; a body put on the static crate makes it part of that body.
    ball->gameObject()->SetActive(false);
    // The crate was already known to the world as a static collider; it must now answer with the
    // new body while staying where it is, at 12 - 0.5 = 11.5.
    auto* body = crate->gameObject()->AddComponent<Rigidbody>();
    body->isKinematic = true;
    ASSERT_TRUE(Ahead(hit));
    EXPECT_EQ(hit.collider, crate);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);

    // The crate's body removed, a moved parent above the kinematic shelf carries it along.
    DestroyImmediate(body);
    // The crate no longer has a body of its own, so the nearest one above it, the shelf's, becomes
    // its body.
    crate->transform()->SetParent(shelf->transform(), false);
    crate->transform()->localPosition = {0, 0, -4};
    // The parent moves last: the crate goes with it to 10 - 4 = 6, its face at 5.5, in front of
    // the shelf's own sphere.
    shelf->transform()->SetPosition({0, 0, 10});
    ASSERT_TRUE(Ahead(hit));
    EXPECT_EQ(hit.collider, crate);
    EXPECT_EQ(hit.rigidbody(), shelf);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

TEST_F(PhysicsSyncTest, ASleepingBodyWakesWhenItsSupportChanges) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider* ground)> change;
    };
    const Case cases[] = {
        {"moved away",
         [](BoxCollider* g) {
             // The ground now spans x from 45 to 55 and leaves the ball at x = 3 with nothing
             // beneath.
             g->transform()->localPosition = {50, 0, 0};
         }},
        {"disabled", [](BoxCollider* g) { g->SetEnabled(false); }},
        {"removed", [](BoxCollider* g) { DestroyImmediate(g->gameObject()); }},
        {"destroyed at the end of the frame", [](BoxCollider* g) { Destroy(g->gameObject()); }},
        {"shrunk",
         [](BoxCollider* g) {
             // At this size the ground ends at x = 0.5, short of the ball, so it is a change of
             // size alone that takes the support away.
             g->size = {1, 1, 1};
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        player->clock().fixedDeltaTime = kDt;
        BoxCollider* ground = Box("ground", {0, 0, 0}, {10, 1, 10});
        Box("floor", {0, -20, 0}, {10, 1, 10});
        // Placed off centre, so that it rests on the 10 wide ground but not on the same ground
        // shrunk to 1.
        Rigidbody* ball = Ball({3, 1.5f, 0});
        Steps(64 * 4);
        // The ball has to be asleep here. One still awake would fall in any case and show nothing
        // about waking.
        ASSERT_TRUE(ball->IsSleeping());
        k.change(ground);
        // The drop to the floor at -20 is about 20 units and takes about 2 s, so 3 s are enough.
        Steps(64 * 3);
        // The next query sees the ball where it fell.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({3, 10, 0}, Vector3::down(), hit, 100.0f));
        EXPECT_EQ(hit.gameObject()->name, "ball");
        // Resting on the floor, the ball's top would be near -18.5; a ball left asleep would be
        // met at 1.5.
        EXPECT_LT(hit.point.y, -10.0f);
    }
}

TEST_F(PhysicsSyncTest, IgnoringLayersTakesEffectOnPairsAlreadyInContact) {
    Box("ground", {0, 0, 0}, {10, 1, 10}, nullptr, 9);
    Rigidbody* ball = Ball({0, 1.5f, 0}, 10);
    Steps(64 * 4);
    ASSERT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
    // The ball is resting on the ground at this moment, so the rule has to end a contact that
    // exists, not just keep new ones from forming.
    Physics::IgnoreLayerCollision(9, 10);
    // Half a second of free fall is about 1.2 units, enough to take the ball from 1 to below 0,
    // into the ground.
    Steps(32);
    EXPECT_LT(ball->transform()->position().y, 0.0f);

    // Allowed again while overlapping, the pair meets again.
    auto* contacts = ball->gameObject()->AddComponent<Contacts>();
    // The slab fills y from -40 to -20 on the ignored layer, deep enough for the ball to be well
    // inside it when the loop stops.
    Box("slab", {0, -30, 0}, {10, 20, 10}, nullptr, 9);
    // Goes one step at a time and stops as soon as the ball passes -25, before it can leave the
    // slab at the bottom; the count of 256 steps ends the loop if it never falls.
    for (int i = 0; i < 64 * 4 && ball->transform()->position().y > -25.0f; ++i) Steps(1);
    ASSERT_LT(ball->transform()->position().y, -25.0f);
    EXPECT_EQ(contacts->enter, 0);
    // The pair already overlaps, so no new approach will announce it: the change of rule itself
    // must bring the contact about.
    Physics::IgnoreLayerCollision(9, 10, false);
    Steps(2);
    EXPECT_GT(contacts->enter, 0);
}

}  // namespace
