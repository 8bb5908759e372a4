/*
 * Covers the angle, curve, random and scene helpers of MathUtils. The plain helpers are compared
 * with values worked out by hand. The random ones are either checked for properties that hold for
 * any seed or replayed from the same seed, which ties them to an exact number and order of draws.
 * The scene helpers need the engine fixture, since they turn and rescale real transforms.
 */
#include "util/math/MathUtils.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

TEST(MathUtils, AngleHelpers) {
    struct Case {
        float x, fixed;
    };
    // At most one full turn is added or taken off, so 720 ends at 360 rather than 0. Both 180 and
    // -180 are left as they are.
    const Case fix[] = {{190, -170}, {-190, 170},  {540, 180}, {-540, -180},
                        {180, 180},  {-180, -180}, {30, 30},   {720, 360}};
    for (const auto& c : fix) EXPECT_FLOAT_EQ(MathUtils::FixAngle(c.x), c.fixed) << c.x;
    // The difference runs from the first angle to the second by the short way: 10 - 350 = -340,
    // plus 360 gives 20.
    EXPECT_FLOAT_EQ(MathUtils::AngleDiff(350, 10), 20);
    EXPECT_FLOAT_EQ(MathUtils::AngleDiff(10, 350), -20);
    // Half of the 20 degree difference is added to 350, and the sum is not wrapped back to 0.
    EXPECT_FLOAT_EQ(MathUtils::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MathUtils::LerpAngle(0, 90, 2.0f), 180);  // t is not clamped
}

TEST(MathUtils, CatmullRomPassesThroughInnerPoints) {
    const engine::Vector3 p1(-1, 2, 0), p2(0, 0, 1), p3(3, 1, -2), p4(5, 5, 5);
    const engine::Vector3 a = MathUtils::CatmullRom3D(p1, p2, p3, p4, 0.0f);
    const engine::Vector3 b = MathUtils::CatmullRom3D(p1, p2, p3, p4, 1.0f);
    // The curve runs between the two middle points; the outer two only shape it. So parameter 0
    // must give p2 and 1 must give p3.
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(a[k], p2[k]);
        EXPECT_FLOAT_EQ(b[k], p3[k]);
    }
    // Evenly spaced collinear points: the segment is travelled evenly.
    for (float s = 0.0f; s <= 1.0f; s += 0.125f) {
        // The points are (2, 1, 0) apart, so s = 0.5 should give (3, 1.5, 0). The step of 0.125 is
        // exact in binary, which lets the loop reach 1 itself.
        const engine::Vector3 p = MathUtils::CatmullRom3D({0, 0, 0}, {2, 1, 0}, {4, 2, 0}, {6, 3, 0}, s);
        EXPECT_NEAR(p.x, 2 + 2 * s, 1e-5f);
        EXPECT_NEAR(p.y, 1 + s, 1e-5f);
        EXPECT_NEAR(p.z, 0, 1e-6f);
    }
}

TEST(MathUtils, RandomSequenceGeneratorCoversTheRangeBeforeRepeating) {
    // Several seeds, because a generator that allowed early repeats could still pass by luck with
    // one.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        MathUtils::RandomSequenceGenerator g;
        g.SetLimits(3, 5);
        for (int round = 0; round < 3; ++round) {
            std::multiset<int> seen;
            // Both limits are included, so three draws use up 3 to 5 and the next round has to
            // start a fresh sequence.
            for (int k = 0; k < 3; ++k) seen.insert(g.GetNext());
            EXPECT_EQ(seen, (std::multiset<int>{3, 4, 5})) << "seed " << seed << " round " << round;
        }
    }
    MathUtils::RandomSequenceGenerator single;
    single.SetLimits(7, 7);
    EXPECT_EQ(single.GetNext(), 7);
    EXPECT_EQ(single.GetNext(), 7);
    MathUtils::RandomSequenceGenerator empty;
    // With the upper limit below the lower one the range is empty, and the lower limit is
    // returned.
    empty.SetLimits(4, 3);
    EXPECT_EQ(empty.GetNext(), 4);
}

TEST(MathUtils, PermutationsAndShuffles) {
    engine::Random::InitState(11);
    EXPECT_EQ(MathUtils::RandomPermut(1), std::vector<int>{0});
    EXPECT_TRUE(MathUtils::RandomPermut(0).empty());
    EXPECT_TRUE(MathUtils::RandomPermut(-3).empty());

    std::vector<int> p = MathUtils::RandomPermut(10);
    // Sorting a copy and comparing it with 0 to 9 shows that each index occurs exactly once.
    std::vector<int> sorted = p;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> iota(10);
    std::iota(iota.begin(), iota.end(), 0);
    EXPECT_EQ(sorted, iota);

    // The second argument limits how many indices come back; the set in the check below would be
    // smaller than 4 if one were repeated.
    std::vector<int> sub = MathUtils::RandomPermut(10, 4);
    EXPECT_EQ(sub.size(), 4u);
    EXPECT_EQ(std::set<int>(sub.begin(), sub.end()).size(), 4u);
    EXPECT_EQ(MathUtils::RandomPermut(3, 5).size(), 3u);  // never more than n

    std::vector<int> one{42};
    MathUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    // The repeated 1 has to survive too: shuffling may only move elements, not drop or copy them.
    std::vector<int> many{1, 1, 2, 3, 5, 8, 13};
    MathUtils::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 1, 2, 3, 5, 8, 13}));

    // The shuffle is the pairwise-swap one: replaying its draws gives the same order.
    engine::Random::InitState(5);
    std::vector<int> v{0, 1, 2, 3, 4};
    MathUtils::Shuffle(v);
    engine::Random::InitState(5);
    std::vector<int> w{0, 1, 2, 3, 4};
    // One swap per element, each taking two draws from 0 to 4, the upper bound being excluded.
    // Another number or order of draws in Shuffle would change the result for a given seed and
    // fail here.
    for (int k = 0; k < 5; ++k) {
        const int a = engine::Random::Range(0, 5);
        const int b = engine::Random::Range(0, 5);
        std::swap(w[a], w[b]);
    }
    EXPECT_EQ(v, w);
}

TEST(MathUtils, RandomPicks) {
    engine::Random::InitState(3);
    const std::vector<int> v{4, 8, 15};
    for (int k = 0; k < 20; ++k) {
        const int x = MathUtils::PeekRandom(v);
        EXPECT_TRUE(x == 4 || x == 8 || x == 15) << x;
    }
    // With nothing to pick from, the element type's default value is returned.
    EXPECT_EQ(MathUtils::PeekRandom(std::vector<int>{}), 0);

    engine::Random::InitState(9);
    const engine::Vector3 r = MathUtils::RandomVector3();
    engine::Random::InitState(9);
    // Drawn into named variables because C++ leaves the evaluation order of constructor arguments
    // open, and the draws must come in x, y, z order.
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_EQ(r, engine::Vector3(x, y, z));

    int a = 1, b = 2;
    MathUtils::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

class MathUtilsSceneTest : public testsupport::EngineTest {};

float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Angle(a, b); }

TEST_F(MathUtilsSceneTest, AlignAxisTurnsAtMostMaxRot) {
    using engine::Vector3;
    engine::Transform* t = engine::GameObject::Create("t")->transform();
    const Vector3 target = Vector3::right();
    // The axis starts 90 degrees from the target, so a turn of 30 leaves 60.
    MathUtils::AlignAxis(t, Vector3::up(), target, 30.0f);
    EXPECT_NEAR(AngleBetween(t->TransformDirection(Vector3::up()), target), 60.0f, 1e-2f);
    MathUtils::AlignAxis(t, Vector3::up(), target, 30.0f);
    // The call before leaves 30 degrees to go. A limit of 260 must not carry the axis past the
    // target, so the turn stops there.
    MathUtils::AlignAxis(t, Vector3::up(), target, 260.0f);
    EXPECT_NEAR(AngleBetween(t->TransformDirection(Vector3::up()), target), 0.0f, 0.5f);

    // Exactly opposite: no turn axis, nothing happens.
    engine::Transform* u = engine::GameObject::Create("u")->transform();
    MathUtils::AlignAxis(u, Vector3::up(), Vector3::down(), 45.0f);
    EXPECT_EQ(u->rotation(), engine::Quaternion::identity());
}

TEST_F(MathUtilsSceneTest, FixObjectIntoSphereCentresAndScalesTheRenderers) {
    using engine::Vector3;
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    // Away from the world origin, so the checks can tell centring on the parent from centring on
    // the world.
    parent->SetPosition({5, 0, 0});
    engine::Transform* o = engine::GameObject::Create("o", parent)->transform();
    // An offset that has to disappear, since the renderers are to end up centred on the parent.
    o->localPosition = {7, 7, 7};
    engine::Transform* part = engine::GameObject::Create("part", o)->transform();
    // The boxes sit at x 2 and 4, so their common centre is 3 units from o's own origin. Moving o
    // to the parent's origin would not be enough; the offset has to be undone at the new scale.
    part->localPosition = {2, 0, 0};
    part->gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::Box({2, 2, 2});
    part->gameObject()->AddComponent<engine::MeshRenderer>();
    engine::Transform* hidden = engine::GameObject::Create("hidden", o)->transform();
    hidden->localPosition = {4, 0, 0};
    hidden->gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::Box({2, 2, 2});
    hidden->gameObject()->AddComponent<engine::MeshRenderer>();
    hidden->gameObject()->SetActive(false);  // inactive renderers count too

    MathUtils::FixObjectIntoSphere(o, 1.0f);
    // Rebuilds the combined bounds from both renderers after the call, so the result is measured
    // in the world rather than read from o's fields.
    engine::Bounds box = part->GetComponent<engine::MeshRenderer>()->bounds();
    box.Encapsulate(hidden->GetComponent<engine::MeshRenderer>()->bounds());
    EXPECT_NEAR(box.center.x, 5.0f, 1e-4f);
    EXPECT_NEAR(box.center.y, 0.0f, 1e-4f);
    EXPECT_NEAR(box.center.z, 0.0f, 1e-4f);
    // The length of the extents is half the box's diagonal, so the corners of the combined box
    // touch a sphere of radius 1.
    EXPECT_NEAR(box.extents.magnitude(), 1.0f, 1e-4f);

    engine::Transform* bare = engine::GameObject::Create("bare", parent)->transform();
    bare->localPosition = {1, 1, 1};
    MathUtils::FixObjectIntoSphere(bare, 1.0f);  // no renderers: only re-placed
    EXPECT_EQ(bare->localPosition, Vector3::zero());
    // Without renderers there is no size to divide by, so the scale must stay at one.
    EXPECT_EQ(bare->localScale, Vector3::one());
}

}  // namespace
}  // namespace vandoria
