/*
 * Pins down the conventions of the math types: rotation directions, scalar helpers, edges of
 * rectangles and boxes, and random ranges. Most checks call a function once and compare with a
 * value worked out by hand. The transform tests at the end build small hierarchies in a scene, so
 * they run on the engine fixture, while the others need no engine.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRotationsFollowTheEngineConventions) {
    // Y up, +Z forward, left-handed: yaw 90 turns forward to right; pitch 90 looks down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    struct Case {
        Vector3 e;
    };
    // Different angles can describe the same rotation, so the angles read back are judged by how
    // they turn a vector. Its unequal components make swapped axes show up.
    for (Vector3 e : {Vector3(10, 20, 30), Vector3(80, 200, 350), Vector3(0, 270, 0), Vector3(300, 45, 10)}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        ExpectNear(Quaternion::Euler(back) * Vector3(1, 2, 3), Quaternion::Euler(e) * Vector3(1, 2, 3));
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), Vector3(10, 20, 30));
}

TEST(MathTest, LookRotationAndFromTo) {
    ExpectNear(Quaternion::LookRotation(Vector3(1, 0, 1)) * Vector3::forward(), Vector3(1, 0, 1).normalized());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::forward()) * Vector3::up(), Vector3::forward());
    // Opposite vectors have a zero cross product and so no unique axis; whichever half turn is
    // chosen must still land on the target.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
}

TEST(MathTest, MathfTable) {
    // From 350 to 10 the short way is 20 forward through 360, not 340 back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // -1 wraps up by one length to 2. PingPong runs up to 3 and then back by the remaining 1, also
    // giving 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2) << "half to even";
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    float v = 0;
    float x = 0;
    // The velocity in v carries over from call to call. 200 steps of 1/64 make about 3.1 seconds,
    // some 31 times the smoothing time.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 1, v, 0.1f, 1.0f / 64);
    EXPECT_NEAR(x, 1.0f, 1e-3f);
}

TEST(MathTest, RectsAndBounds) {
    Rect r(0, 0, 10, 5);
    // The far edges are outside: x = 10 is not contained in a rectangle 10 wide.
    EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
    EXPECT_FALSE(r.Contains({10, 1}));
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    // Only the +x side grows, from 1 to 3. The ray from x = -5 therefore still enters at x = -1, a
    // distance of 4.
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.min(), Vector3(-1, -1, -1));
    ExpectNear(b.max(), Vector3(3, 1, 1));
    float d = 0;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::right()), d));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(-5, 5, 0), Vector3::right()), d));
    Color c;
    // The last two digits are alpha: hexadecimal 80 is 128 of 255.
    EXPECT_TRUE(Color::TryParseHtmlString("#FF000080", c));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(Color::TryParseHtmlString("#XYZ", c));
}

TEST(MathTest, RandomRangeRulesAndSeeding) {
    Random::InitState(42);
    std::map<int, int> seen;
    bool floatEnds = true;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ++seen[v];
        float f = Random::Range(1.0f, 2.0f);
        floatEnds = floatEnds && f >= 1.0f && f <= 2.0f;
    }
    EXPECT_EQ(seen.size(), 3u) << "the maximum is excluded";
    EXPECT_EQ(seen.count(3), 0u);
    EXPECT_TRUE(floatEnds);
    // An empty range returns its minimum, even though the maximum is normally excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

class TransformTest : public testsupport::EngineTest {};

TEST_F(TransformTest, WorldPoseThroughParents) {
    auto* p = GameObject::Create("p");
    p->transform()->localPosition = Vector3(10, 0, 0);
    p->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    p->transform()->localScale = Vector3(2, 2, 2);
    auto* c = GameObject::Create("c", p);
    c->transform()->localPosition = Vector3(0, 0, 1);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and then moved
    // by (10, 0, 0).
    ExpectNear(c->transform()->position(), Vector3(12, 0, 0));
    ExpectNear(c->transform()->forward(), Vector3::right());
    c->transform()->SetPosition(Vector3(10, 4, 0));
    // The same steps in reverse: the offset (0, 4, 0) is unchanged by the yaw and halved by the
    // scale.
    ExpectNear(c->transform()->localPosition, Vector3(0, 2, 0));
    c->transform()->SetParent(nullptr);
    ExpectNear(c->transform()->position(), Vector3(10, 4, 0));  // world position stays
    ExpectNear(c->transform()->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);
}

TEST_F(TransformTest, SiblingOrderAndCycles) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // a is already a child of p, so this call would close a loop.
    p->transform()->SetParent(a->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr) << "a cycle is refused";
}

}  // namespace
