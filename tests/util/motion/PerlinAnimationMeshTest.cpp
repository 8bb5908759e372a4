// The noise-rippled mesh: its own copy of the mesh, the vertices pushed by the noise of the
// seed it drew, the same for the same seed.
#include "util/motion/PerlinAnimationMesh.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

// Gives objects a shared flat grid, lets the component ripple a copy of it, and compares the moved
// vertices with the noise formula. Ripple seeds the random generator just before it creates the
// object, so the noise seed drawn at the start is repeatable. The offset depends on the vertex's
// start position, the time since the level loaded and that seed, and it is applied to the start
// position anew, so it does not build up. The grid is shared by the objects of a test and must
// stay unchanged.
class PerlinAnimationMeshTest : public testsupport::EngineTest {
protected:
    PerlinAnimationMeshTest() {
        // A flat 11 × 11 grid in x and y, one unit wide.
        grid = std::make_shared<Mesh>();
        // The height 0.25 is not zero, so an offset that replaced z instead of being added to it
        // would show.
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) grid->vertices.emplace_back(i * 0.1f, j * 0.1f, 0.25f);
    }
    PerlinAnimationMesh* Ripple(uint32_t seed, bool vertical = false) {
        Random::InitState(seed);
        GameObject* g = GameObject::Create("Water");
        g->AddComponent<MeshFilter>()->sharedMesh = grid;
        auto* ripple = g->AddComponent<PerlinAnimationMesh>();
        // Set before the first frame, which already moves the vertices.
        ripple->verticalDistort = vertical;
        Frames(1);
        return ripple;
    }
    MeshPtr grid;
};

TEST_F(PerlinAnimationMeshTest, TheOwnMeshRipplesByTheNoiseOfItsSeed) {
    PerlinAnimationMesh* ripple = Ripple(7);
    ASSERT_NE(ripple->mesh, nullptr);
    EXPECT_NE(ripple->mesh, grid) << "its own copy";
    EXPECT_EQ(ripple->gameObject()->GetComponent<MeshFilter>()->sharedMesh, ripple->mesh);
    EXPECT_EQ(ripple->initialVertices, grid->vertices);
    EXPECT_GE(ripple->noiseSeed, 0);
    EXPECT_LT(ripple->noiseSeed, 10000);
    Frames(20);
    // Read after the last frame with no further step, so it is the same time the mesh was rippled
    // with.
    const float s = Time::timeSinceLevelLoad();
    const float seed = static_cast<float>(ripple->noiseSeed);
    float lowest = 1.0f, highest = -1.0f;
    for (std::size_t i = 0; i < grid->vertices.size(); ++i) {
        const Vector3 before = grid->vertices[i];
        const Vector3 now = ripple->mesh->vertices[i];
        ASSERT_EQ(now.x, before.x);
        ASSERT_EQ(now.y, before.y) << "only z without verticalDistort";
        const float n = Mathf::PerlinNoise(before.x * 4.56f + s + seed, before.y * 4.56f + s + seed);
        // The noise is centred on 0.5 and scaled by 2: n = 0.5 leaves z at 0.25, and n = 0.75
        // lifts it to 0.75.
        ASSERT_NEAR(now.z, 0.25f + (n - 0.5f) * 2.0f, 1e-5f);
        lowest = std::min(lowest, now.z);
        highest = std::max(highest, now.z);
    }
    EXPECT_GE(lowest, 0.25f - 1.0f);
    EXPECT_LE(highest, 0.25f + 1.0f);
    EXPECT_GT(highest - lowest, 0.2f) << "a ripple, not a shift";
    for (const Vector3& v : grid->vertices) ASSERT_EQ(v.z, 0.25f) << "the shared mesh is untouched";
}

TEST_F(PerlinAnimationMeshTest, TheSameSeedGivesTheSameRippleAnotherADifferentOne) {
    PerlinAnimationMesh* first = Ripple(11);
    // Made one frame after the first, yet it must match it, because the ripple follows the level's
    // time and not the age of the object.
    PerlinAnimationMesh* again = Ripple(11);
    PerlinAnimationMesh* other = Ripple(12);
    Frames(10);
    EXPECT_EQ(first->noiseSeed, again->noiseSeed);
    EXPECT_NE(first->noiseSeed, other->noiseSeed);
    EXPECT_EQ(first->mesh->vertices, again->mesh->vertices);
    EXPECT_NE(first->mesh->vertices, other->mesh->vertices);
}

TEST_F(PerlinAnimationMeshTest, VerticalDistortMovesYWithinTheWaveHeight) {
    PerlinAnimationMesh* ripple = Ripple(5, true);
    ripple->horizontalDistort = false;
    // Half of this height is the largest shift, so y may differ by 0.25. The first frame still ran
    // with the default height, and its shift must not remain.
    ripple->waveHeight = 0.5f;
    Frames(30);
    bool moved = false;
    for (std::size_t i = 0; i < grid->vertices.size(); ++i) {
        const Vector3 now = ripple->mesh->vertices[i];
        ASSERT_NEAR(now.y, grid->vertices[i].y, 0.25f + 1e-5f);
        // Without this, a component that moved nothing would also pass the range check.
        moved = moved || now.y != grid->vertices[i].y;
        // z kept what the first frame gave it, before horizontalDistort was switched off.
        ASSERT_NEAR(now.z, 0.25f, 1.0f + 1e-5f);
    }
    EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace vandoria
