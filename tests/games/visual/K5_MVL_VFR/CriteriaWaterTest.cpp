// The find-by-criteria game's water cube is real water: on its stage the "Water_Cube" model's
// water part builds the rounded surface, keeps moving, and a finger's tap on it splashes and
// raises ripples where it touched.
#include <cmath>

#include "games/visual/K5_MVL_VFR/CriteriaFixture.h"
#include "engine/fx/ParticleSystem.h"

#include "games/visual/common/watercube/WaterCube.h"

namespace criteriatest {
namespace {

class CriteriaWaterTest : public CriteriaTest {
protected:
    // A stage with the water cube among its objects (the generator's own draws), or null.
    Object* StageWithWater() {
        for (int stage = 0; stage < 12; ++stage) {
            game->GenerateStage(stage % 2 ? "WAVES" : "CUBE", true, false);
            for (const auto& o : game->current)
                if (o->id == "watercube") return o.get();
        }
        return nullptr;
    }
};

TEST_F(CriteriaWaterTest, TheWaterCubeRipplesAndATapSplashesIt) {
    Open();
    game->playing = false;  // nothing chosen while the water is looked at
    Object* o = StageWithWater();
    ASSERT_TRUE(o) << "no stage with the water cube";
    Seconds(3.0f);
    auto* water = o->GetComponentInChildren<WaterCube>();
    ASSERT_TRUE(water) << "the model's water part is no water cube";
    ASSERT_EQ(water->vertexCount(), 1538);
    ASSERT_TRUE(water->m_mesh);
    EXPECT_EQ(water->m_mesh->vertices.size(), 1538u);
    ASSERT_EQ(water->sounds.size(), 3u);
    EXPECT_TRUE(water->sounds[1]->clip && water->sounds[2]->clip) << "no splash clips";
    for (const char* painted : {"wave_1", "wave_2", "foam"}) {
        engine::Transform* t = o->transform()->Find(painted);
        EXPECT_TRUE(!t || !t->gameObject()->activeSelf()) << painted << " still drawn over the water";
    }
    // The waves keep the surface moving around its rest height.
    const std::vector<float> before = water->u;
    Seconds(0.5f);
    float moved = 0, mean = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        moved += std::abs(water->u[i] - before[i]);
        mean += water->u[i];
    }
    mean /= static_cast<float>(before.size());
    EXPECT_GT(moved, 0.01f) << "the surface is still";
    EXPECT_NEAR(mean, water->water_h, 0.02f);

    // Turned to it by drags, a tap in the middle of the view splashes it and lifts the
    // heights near the touched point.
    LookAt(o);
    const std::vector<float> calm = water->u;
    const size_t splashes = FindObjectsOfType<engine::ParticleSystem>().size();
    Tap(Vector2(640, 400));
    EXPECT_GT(FindObjectsOfType<engine::ParticleSystem>().size(), splashes) << "no splash";
    float lifted = 0;
    for (size_t i = 0; i < calm.size(); ++i) lifted += std::max(0.0f, water->u[i] - calm[i]);
    EXPECT_GT(lifted, 1.0f) << "no ripples where the finger touched";
}

}  // namespace
}  // namespace criteriatest
