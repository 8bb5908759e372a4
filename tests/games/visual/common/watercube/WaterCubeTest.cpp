// The water cube: its mesh (counts, closed surface, outward winding, the corners'
// neighbours), the heights over many steps, obstacles and touches.
#include "games/visual/common/watercube/WaterCube.h"

#include <map>
#include <numeric>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;
using vandoria::WaterCube;

class WaterCubeTest : public testsupport::EngineTest {
protected:
    WaterCube* Make(int res = 16, bool withSplash = true) {
        GameObject* go = GameObject::Create("Water");
        go->SetActive(false);
        for (int i = 0; i < 3; ++i) go->AddComponent<AudioSource>()->playOnAwake = false;
        go->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
        auto* w = go->AddComponent<WaterCube>();
        w->res = res;
        w->wave_origin = Vector3(1, 0, 0);
        w->wave_origin2 = Vector3(0, 1, 0);
        if (withSplash) {
            splash = GameObject::Create("Splash");
            splash->SetActive(false);
            w->splash = splash;
        }
        go->SetActive(true);
        Frames(1);
        return w;
    }
    static float Mean(const WaterCube& w) {
        return std::accumulate(w.u.begin(), w.u.end(), 0.0f) / static_cast<float>(w.u.size());
    }
    static int Splashes() {
        int n = 0;
        for (auto* g : FindObjectsOfType<Transform>(true)) n += g->gameObject()->name == "Splash(Clone)";
        return n;
    }
    GameObject* splash = nullptr;
};

TEST_F(WaterCubeTest, TheMeshIsAClosedOutwardSurfaceWithTheCornersNeighbourListedTwice) {
    WaterCube* w = Make(16);
    const Mesh& m = *w->m_mesh;
    ASSERT_EQ(m.vertices.size(), 1538u);
    ASSERT_EQ(m.triangles.size(), 3072u * 3);
    // Every edge in exactly two triangles, once each way round.
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t < m.triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++edges[{m.triangles[t + k], m.triangles[t + (k + 1) % 3]}];
    for (const auto& [e, count] : edges) {
        ASSERT_EQ(count, 1) << e.first << "-" << e.second;
        ASSERT_EQ(edges.count({e.second, e.first}), 1u) << "an open edge " << e.first << "-" << e.second;
    }
    // Outward: each triangle's (b - a) x (c - a) points away from the centre.
    for (size_t t = 0; t < m.triangles.size(); t += 3) {
        const Vector3 a = w->overt[m.triangles[t]], b = w->overt[m.triangles[t + 1]], c = w->overt[m.triangles[t + 2]];
        ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t / 3;
    }
    // The front face's corner (0, 0): the ring vertex on its vertical edge twice, and the
    // two face neighbours.
    const int corner = w->Front(0, 0);
    const int edge = w->Ring(0, 0, 14);
    std::multiset<int> got(w->ady.begin() + corner * 4, w->ady.begin() + corner * 4 + 4);
    EXPECT_EQ(got, (std::multiset<int>{edge, edge, w->Front(1, 0), w->Front(0, 1)}));
    // Every vertex is in its neighbours' lists (the relation goes both ways), except the
    // corners' doubled slot.
    for (int i = 0; i < w->vertexCount(); ++i)
        for (int k = 0; k < 4; ++k) {
            const int o = w->ady[i * 4 + k];
            ASSERT_NE(o, i);
            ASSERT_TRUE(std::count(w->ady.begin() + o * 4, w->ady.begin() + o * 4 + 4, i) >= 1) << i << " " << o;
        }
    // The base radius: the rounded cube's surface (size 1 on the axes, less at the corners).
    EXPECT_NEAR(w->ou[w->Front(8, 8)], 1.0f, 1e-5f);
    EXPECT_LT(w->ou[corner], std::sqrt(3.0f));
}

TEST_F(WaterCubeTest, AResBelowTwoIsBuiltAsTwo) {
    WaterCube* w = Make(1);
    EXPECT_EQ(w->res, 2);
    EXPECT_EQ(w->vertexCount(), 2 * 9 + 4 * 2 * 1);
    EXPECT_EQ(w->m_mesh->triangles.size(), 12u * 4 * 3);
    for (int x : w->ady) ASSERT_LT(x, w->vertexCount());
}

TEST_F(WaterCubeTest, TheMeanHeightStaysAtWaterHAndHeightsStayInRange) {
    WaterCube* w = Make(16);
    player->RunFor(10.0f, 1.0f / 64.0f);
    EXPECT_NEAR(Mean(*w), w->water_h, 0.02f);
    for (float h : w->u) ASSERT_TRUE(h >= w->min_h && h <= w->max_h);
    float spread = 0;
    for (float h : w->u) spread = std::max(spread, std::fabs(h - w->water_h));
    EXPECT_GT(spread, 0.0f) << "the waves move nothing";
}

TEST_F(WaterCubeTest, AStillObstacleChangesNothingAMovingOnePushesAndSplashes) {
    WaterCube* still = Make(8);
    still->wind = 0.0f;
    GameObject* hand = GameObject::Create("Hand");
    hand->AddComponent<CapsuleCollider>()->radius = 0.4f;
    hand->transform()->SetPosition(Vector3(0, 0, 0.9f));
    still->obstacles = {hand};
    still->updateObstacles();
    const std::vector<float> before = still->u;
    Frames(16);
    EXPECT_EQ(still->u, before);
    EXPECT_EQ(Splashes(), 0);
    // In through the front face: the heights near it change and a splash shows at the face.
    hand->transform()->SetPosition(Vector3(0, 0, 2.0f));
    still->updateObstacles();
    hand->transform()->SetPosition(Vector3(0, 0, 0.8f));
    still->FixedUpdate();
    EXPECT_NE(still->u, before);
    EXPECT_EQ(Splashes(), 1);
}

TEST_F(WaterCubeTest, ATouchSplashesRipplesOnlyWithClickWavesAndAMissRaisesNothing) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    WaterCube* w = Make(8);
    w->wind = 0.0f;
    const Vector3 centre = cam->WorldToScreenPoint(Vector3(0, 0, 0));
    struct Case {
        bool clickWaves;
        Vector2 at;
        int splashes;
        bool ripples;
    };
    const Case cases[] = {{false, Vector2(centre.x, centre.y), 1, false},
                          {true, Vector2(centre.x, centre.y), 1, true},
                          {true, Vector2(2, 2), 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickWaves);
        w->click_waves = c.clickWaves;
        const int splashesBefore = Splashes();
        const std::vector<float> before = w->u;
        w->iterations = 0;  // the heights as the touch left them
        w->damp = 1.0f;
        InputSimulator::MoveMouse(c.at);
        InputSimulator::PressMouse(0);
        Frames(1);
        InputSimulator::ReleaseMouse(0);
        Frames(1);
        EXPECT_EQ(Splashes() - splashesBefore, c.splashes);
        EXPECT_EQ(w->u != before, c.ripples);
    }
}

}  // namespace
