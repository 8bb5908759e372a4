/*
 * Checks the 2D physics: discs that rest, fall and are pushed, ray, point and circle queries,
 * polygon shapes and trigger calls. Box builds a collider without a body and Disc one with a body;
 * Steps then runs frames as long as the fixed step. Positions keep a z that has no say in whether
 * two shapes meet, but that sorts what a point query returns. Recorder2D counts the calls its
 * object receives during the steps, and the tests read the counts afterwards.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 64.0f;

struct Recorder2D : Behaviour {
    int enter = 0, exit = 0, triggerEnter = 0, triggerExit = 0;
    // Kept as a copy, since the tests read the contact after the callback has returned.
    Collision2D last;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enter;
        last = c;
    }
    void OnCollisionExit2D(const Collision2D&) override { ++exit; }
    void OnTriggerEnter2D(Collider2D&) override { ++triggerEnter; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }
};

class Physics2DTest : public testsupport::EngineTest {
protected:
    // The same length as the frames Steps runs, so that a frame carries one fixed step.
    Physics2DTest() { player->clock().fixedDeltaTime = kDt; }
    BoxCollider2D* Box(const std::string& name, const Vector3& pos, const Vector2& size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    Rigidbody2D* Disc(const std::string& name, const Vector3& pos, float radius = 0.5f) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<CircleCollider2D>()->radius = radius;
        return g->AddComponent<Rigidbody2D>();
    }
    void Steps(int n) { Frames(n, kDt); }
};

TEST_F(Physics2DTest, DiscRestsOnABoxWhateverTheirDepthsAndReportsContacts) {
    // The ground lies at z = -3 and the disc at z = 5; they meet all the same, because 2D contact
    // looks at x and y only.
    Box("ground", {0, 0, -3}, {10, 1});
    Rigidbody2D* disc = Disc("disc", {0, 4, 5});
    auto* rec = disc->gameObject()->AddComponent<Recorder2D>();
    disc->SetFreezeRotation(true);
    // A 3D ball does not meet 2D ground.
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({3, 4, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Steps(64 * 3);
    // The ground's top at 0.5 plus the disc's radius of 0.5 puts its centre at 1. The z of 5 must
    // come through the steps unchanged.
    EXPECT_NEAR(disc->transform()->position().y, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(disc->transform()->position().z, 5.0f);
    EXPECT_LT(ball->transform()->position().y, -10.0f);
    EXPECT_EQ(rec->enter, 1);
    EXPECT_EQ(rec->last.gameObject->name, "ground");
    // The two fields name different sides: gameObject is what was hit, while otherRigidbody is the
    // body of the object that receives the call.
    EXPECT_EQ(rec->last.otherRigidbody, disc);
    ASSERT_GT(rec->last.contactCount(), 0);
    EXPECT_GT(rec->last.GetContact(0).normal.y, 0.9f);
    // Lifted well clear of the ground and stopped, so that a single step is enough to end the
    // contact and report the exit.
    disc->transform()->SetPosition({0, 6, 5});
    disc->SetVelocity(Vector2(0, 0));
    Steps(1);
    EXPECT_EQ(rec->exit, 1);
}

TEST_F(Physics2DTest, GravityScaleVelocityAndForces) {
    Rigidbody2D* floating = Disc("floating", {0, 0, 0});
    floating->gravityScale = 0;
    floating->SetVelocity({2, 0});
    Rigidbody2D* heavy = Disc("heavy", {10, 0, 0});
    heavy->gravityScale = 2;
    Rigidbody2D* normal = Disc("normal", {20, 0, 0});
    Steps(64);
    EXPECT_NEAR(floating->transform()->position().x, 2.0f, 0.02f);
    EXPECT_NEAR(floating->transform()->position().y, 0.0f, 1e-4f);
    // Both start at y = 0 and fall for the same number of steps, so the distance fallen grows in
    // proportion to gravityScale.
    EXPECT_NEAR(heavy->transform()->position().y, 2.0f * normal->transform()->position().y, 0.05f);
    EXPECT_NEAR(floating->velocity().x, 2.0f, 1e-3f);
    // An impulse changes the velocity by its size over the mass, so the expected gain of 1 goes
    // with a mass of 1.
    floating->AddForce({0, 1}, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_NEAR(floating->velocity().y, 1.0f, 1e-3f);
    floating->angularDrag = 0;
    // The speed is in degrees per second: 64 steps of 1/64 s turn the disc by 90 degrees about z,
    // and with no angular drag the speed does not fade.
    floating->SetAngularVelocity(90);
    Steps(64);
    EXPECT_NEAR(floating->angularVelocity(), 90.0f, 1.0f);
    EXPECT_NEAR(floating->transform()->eulerAngles().z, 90.0f, 2.0f);
}

TEST_F(Physics2DTest, RaycastAndOverlapPointSeeOnly2DColliders) {
    // Depths differ on purpose for the queries below: the ray ignores them and meets near first,
    // at 3 - 0.5 = 2.5, though far has the lower z.
    BoxCollider2D* near = Box("near", {3, 0, 2}, {1, 1});
    BoxCollider2D* far = Box("far", {6, 0, -1}, {1, 1});
    GameObject* solid = GameObject::Create("solid3D");
    solid->transform()->SetPosition({1.5f, 0, 0});
    solid->AddComponent<SphereCollider>()->radius = 0.25f;

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, far);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 100.0f, ~0 & ~1));  // layer 0 masked out
    RaycastHit h3;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), h3));
    EXPECT_EQ(h3.collider->name(), "solid3D");  // 3D queries skip 2D colliders

    // near covers x from 2.5 to 3.5 and y from -0.5 to 0.5. The next two points lie inside the 3D
    // sphere, which does not count, and in the gap between 3.5 and far's edge at 5.5.
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.3f}), near);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 0}), nullptr);
    // Stacked pictures: lowest depth first.
    BoxCollider2D* cover = Box("cover", {3, 0, -5}, {2, 2});
    const auto stack = Physics2D::OverlapPointAll({3, 0});
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0], cover);
    EXPECT_EQ(stack[1], near);
    // Asking the collider itself gives yes even though cover lies in front of it.
    EXPECT_TRUE(near->OverlapPoint({3, 0}));
    // From x = 4.5, cover's edge at 4 is 0.5 away, and near's edge at 3.5 and far's at 5.5 are
    // both 1 away, so a radius of 1.1 meets all three.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.1f).size(), 3u);
}

TEST_F(Physics2DTest, PolygonsAreMetAsTheirHullScaledWithTheirObject) {
    GameObject* g = GameObject::Create("leaf");
    g->transform()->SetPosition({2, 0, 4});
    // The scale doubles x, so with the position added the corners below land at (2, 0), (4, 0) and
    // (2, 1). Unscaled, the shape would end at x = 3.
    g->transform()->localScale = Vector3(2, 1, 1);
    auto* poly = g->AddComponent<PolygonCollider2D>();
    poly->points = {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)};  // a right triangle
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2.4f, 0.2f)), poly);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(3.6f, 0.2f)), poly) << "twice as wide";
    // The slanted side is where (x - 2) / 2 + y = 1; this point gives 0.8 + 0.8 = 1.6 and lies
    // outside, though it is within the bounds.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(3.6f, 0.8f)), nullptr) << "beyond the slanted side";
    EXPECT_NEAR(poly->bounds().size().x, 2.0f, 1e-4f);
    poly->points.resize(2);
    EXPECT_EQ(poly->shape().points.size(), 2u) << "fewer than three points: no shape";
}

TEST_F(Physics2DTest, TriggersEnterAndExitOnce) {
    // The zone reaches from -1 to 1, so a disc of radius 0.25 overlaps it while |x| < 1.25.
    BoxCollider2D* zone = Box("zone", {0, 0, 0}, {2, 2});
    zone->isTrigger = true;
    auto* rec = zone->gameObject()->AddComponent<Recorder2D>();
    Rigidbody2D* mover = Disc("mover", {-3, 0, 0}, 0.25f);
    mover->SetBodyType(RigidbodyType2D::Kinematic);
    // 24 moves of 0.25 carry the disc from -3 to 3. A step after each move lets the zone see it at
    // the places between, rather than jumping across.
    for (int i = 1; i <= 24; ++i) {
        mover->MovePosition({-3.0f + 0.25f * i, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(mover->transform()->position().x, 3.0f);
    EXPECT_EQ(rec->triggerEnter, 1);
    EXPECT_EQ(rec->triggerExit, 1);
    // A trigger pair reports through the trigger calls alone, so no collision may be counted.
    EXPECT_EQ(rec->enter, 0);
}

}  // namespace
