// The plant's shape over many seeds: the roots fanning down, the main stem through the
// backdrop's markers, the leaves on short alternating stalks, and the nights' grow lengths.
#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPTemplates.h"
#include "support/EngineFixture.h"
#include "util/scene/SceneUtils.h"

namespace planttest {
namespace {

using namespace engine;
using vandoria::K5_LNL_CVP;
using vandoria::Plant;

// Each test builds one plant per seed for thirty seeds and checks the control points, sizes and
// attachment times in its tree of stem specs, not a drawn mesh. Make prepares a hidden game with
// its backdrop, base point and prefabs in place; a test then calls BuildRoots or BuildStem itself
// and reads the tree left in the game. The generator is seeded before Make, so a failing seed can
// be run again. Ranges are checked for each seed, while a set gathered over all seeds shows that
// both allowed counts really turn up.
class PlantShapeTest : public testsupport::EngineTest {
protected:
    // The game on a hidden object with its backdrop, as its set-up leaves them.
    K5_LNL_CVP* Make() {
        vandoria::K5_LNL_CVPTemplates::Register();
        GameObject* go = GameObject::Create("game");
        // Deactivated before the component is added, so the game starts out on an inactive object
        // and the tests call the build steps themselves.
        go->SetActive(false);
        auto* game = go->AddComponent<K5_LNL_CVP>();
        vandoria::VFS prefabs(std::string(K5_LNL_CVP::BUILT_IN) + "Prefabs/");
        auto bg = prefabs.Get<ObjectTemplate>("BG");
        EXPECT_TRUE(bg);
        game->backdrop = bg ? ObjectTemplates::Instantiate(*bg) : nullptr;
        // Looked up inside the instantiated backdrop, so it has to come after it; the stem's
        // control points are later compared in this object's local space.
        game->plantBase = vandoria::SceneUtils::GetObject(game->backdrop->transform(), "tallbase");
        game->budPrefab = prefabs.Get<ObjectTemplate>("bud");
        game->leavePrefab = prefabs.Get<ObjectTemplate>("leave");
        return game;
    }
};

TEST_F(PlantShapeTest, RootsFanDownFromAStraightMainRoot) {
    std::set<int> fan;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        K5_LNL_CVP* game = Make();
        game->BuildRoots();
        ASSERT_TRUE(game->roots);
        const Plant::TallSpec& main = game->roots->mainTallSpec;
        ASSERT_EQ(main.controlPoints.size(), 4u);
        EXPECT_EQ(main.controlPoints[0], Vector3::zero());
        EXPECT_EQ(main.controlPoints[1], Vector3::zero());
        EXPECT_EQ(main.controlPoints[2], Vector3(0, -0.15f, 0)) << "a straight middle";
        EXPECT_EQ(main.controlPoints[3], Vector3(0, -0.3f, 0));
        EXPECT_FLOAT_EQ(main.size, game->tallSiz);
        int count = 0;
        // A std::function because the lambda calls itself. An ASSERT inside it returns from the
        // current call only, so the walk goes on with the parent's next child.
        std::function<void(const Plant::TallSpec&, int)> walk = [&](const Plant::TallSpec& s, int depth) {
            if (depth < 3) fan.insert(static_cast<int>(s.childrem.size()));
            for (const Plant::TallSpec& c : s.childrem) {
                ++count;
                // Thickness shrinks with each generation: a main root of size 1 would have
                // children of 0.6, grandchildren of 0.36 and last roots of 0.216.
                EXPECT_NEAR(c.size, s.size * 0.6f, 1e-6f);
                EXPECT_NEAR(c.time, s.ComputeLength(10), 1e-5f) << "from the end of its parent";
                ASSERT_EQ(c.controlPoints.size(), 3u);
                const Vector3 middle = c.controlPoints[1], end = c.controlPoints[2];
                EXPECT_EQ(c.controlPoints[0], Vector3::zero());
                EXPECT_NEAR(middle.x, end.x * 0.5f, 1e-6f) << "jitter only vertical";
                EXPECT_EQ(middle.z, 0.0f);
                EXPECT_EQ(end.z, 0.0f);
                EXPECT_LT(end.y, 0.0f) << "downward";
                walk(c, depth + 1);
            }
            // The main root is depth 0, so three generations branch and the fourth level has no
            // children.
            if (depth == 3) EXPECT_TRUE(s.childrem.empty());
        };
        walk(main, 0);
        // Two children everywhere give 2 + 4 + 8 = 14 roots below the main one, three everywhere
        // give 3 + 9 + 27 = 39; mixed fans fall between.
        EXPECT_GE(count, 14);
        EXPECT_LE(count, 39);
    }
    EXPECT_EQ(fan, (std::set<int>{2, 3}));
}

TEST_F(PlantShapeTest, TheStemRunsThroughTheMarkersAndItsLeavesAlternateOnShortStalks) {
    std::set<size_t> leafCounts;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        K5_LNL_CVP* game = Make();
        game->BuildStem();
        ASSERT_TRUE(game->plant);
        const Plant::TallSpec& main = game->plant->mainTallSpec;
        // The base, then the five markers at indices 1 to 5, then five more points up to the tip
        // at index 10.
        ASSERT_EQ(main.controlPoints.size(), 11u);
        EXPECT_EQ(main.controlPoints[0], Vector3::zero());
        for (int k = 0; k < 5; ++k) {
            Transform* marker =
                vandoria::SceneUtils::GetObject(game->backdrop->transform(), "tallh" + std::to_string(k));
            ASSERT_TRUE(marker);
            // Markers are placed in the world but control points are relative to the plant's base,
            // so the marker is converted before comparing.
            const Vector3 want = game->plantBase->InverseTransformPoint(marker->position());
            EXPECT_LT(Vector3::Distance(main.controlPoints[1 + k], want), 1e-4f) << "marker " << k;
        }
        EXPECT_NEAR(main.controlPoints[10].z, main.controlPoints[9].z + 0.9f, 1e-5f);
        EXPECT_TRUE(main.leave) << "the bud at the tip";
        EXPECT_EQ(main.leave.get(), game->bud.get());
        const float L = main.ComputeLength(10);
        ASSERT_EQ(game->growAmounts.size(), 3u);
        // One grow length per night: with L = 8 the first night stops at 5, the second at 8 where
        // the stem is complete, and the third adds leaveGrowSpeed so that the bud can open.
        EXPECT_FLOAT_EQ(game->growAmounts[0], L - 3);
        EXPECT_FLOAT_EQ(game->growAmounts[1], L);
        EXPECT_FLOAT_EQ(game->growAmounts[2], L + game->plant->leaveGrowSpeed);

        leafCounts.insert(main.childrem.size());
        ASSERT_GE(main.childrem.size(), 3u);
        ASSERT_LE(main.childrem.size(), 4u);
        EXPECT_FLOAT_EQ(main.childrem[0].time, game->growAmounts[0]) << "the first night ends at the first leaf";
        for (size_t i = 0; i < main.childrem.size(); ++i) {
            SCOPED_TRACE(i);
            const Plant::TallSpec& leaf = main.childrem[i];
            EXPECT_GE(leaf.time, L - 3 - 1e-5f);
            EXPECT_LE(leaf.time, L - 1 + 1e-5f);
            EXPECT_FLOAT_EQ(leaf.size, game->leavesTSize);
            EXPECT_TRUE(leaf.leave);
            ASSERT_EQ(leaf.controlPoints.size(), 4u);
            EXPECT_EQ(leaf.controlPoints[0], Vector3::zero());
            // The stalk's points lie at 0, 0.4 and 0.8 along the horizontal outward o', moved only
            // along T (the stem there) and c = o' x T: along e = T x c they are exact, which
            // finds o' among the horizontal directions.
            Vector3 P, T;
            // T comes back unnormalized, and the projections below need a unit vector.
            main.Eval(leaf.time, 10, P, T);
            T = T.normalized();
            const Vector3 first = leaf.controlPoints[1], second = leaf.controlPoints[2], third = leaf.controlPoints[3];
            float best = 1e9f;
            Vector3 o;
            // The horizontal circle is tried in steps of 0.05 degrees, fine enough for the 0.01
            // limit on the residual.
            for (int step = 0; step < 7200; ++step) {
                const float phi = 2 * Mathf::PI * step / 7200.0f;
                const Vector3 cand(std::cos(phi), 0, std::sin(phi));
                // e is the part of cand at right angles to the stem, scaled to length 1. Turning
                // cand round flips e but leaves Dot(cand, e) positive, so the opposite direction
                // fits badly and the sign of o is settled too.
                const Vector3 e = Vector3::Cross(T, Vector3::Cross(cand, T).normalized());
                const float r = std::fabs(Vector3::Dot(first, e)) +
                                std::fabs(Vector3::Dot(second, e) - 0.4f * Vector3::Dot(cand, e)) +
                                std::fabs(Vector3::Dot(third, e) - 0.8f * Vector3::Dot(cand, e));
                if (r < best) best = r, o = cand;
            }
            EXPECT_LT(best, 0.01f) << "no outward direction fits the stalk";
            const Vector3 c = Vector3::Cross(o, T);
            EXPECT_GE(std::fabs(o.x), std::cos(36.0f * Mathf::Deg2Rad) - 0.01f) << "within 36 degrees of the side";
            EXPECT_EQ(o.x > 0, i % 2 == 0) << "sides alternate, the first to +x";
            for (int k = 0; k < 3; ++k) {
                // Taking away the unjittered place, 0, 0.4 or 0.8 along o, leaves only the jitter
                // to be measured.
                const Vector3 q = leaf.controlPoints[static_cast<size_t>(k + 1)] - o * (0.4f * k);
                EXPECT_LE(std::fabs(Vector3::Dot(q, T)), 0.3f + 0.01f) << "jitter along the stem";
                // The sideways jitter is a multiple of c itself, whose length is the sine of the
                // angle between o and the stem, so its limit shrinks with that length.
                EXPECT_LE(std::fabs(Vector3::Dot(q, c.normalized())), 0.3f * c.magnitude() + 0.01f) << "jitter across";
            }
        }
    }
    // Thirty seeds must produce both counts; a generator stuck on one of them would pass the range
    // checks above.
    EXPECT_EQ(leafCounts, (std::set<size_t>{3, 4}));
}

}  // namespace
}  // namespace planttest
