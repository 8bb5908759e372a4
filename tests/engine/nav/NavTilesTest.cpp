// Meshes of many tiles: carving that follows moving obstacles tile by tile, worlds far wider
// than one tile, and agents that keep apart while they cross.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 32.0f;

class NavTilesTest : public testsupport::EngineTest {
protected:
    // A flat land from the origin, `size` metres along x and `depth` along z (square when 0),
    // its top at height 0.
    NavMeshSurface* Land(float size, float voxel = 0, float depth = 0) {
        if (depth <= 0) depth = size;
        GameObject* land = GameObject::Create("land");
        auto* surface = land->AddComponent<NavMeshSurface>();
        surface->collectObjects = CollectObjects::Children;
        surface->voxelSize = voxel;
        GameObject* ground = GameObject::Create("ground", land);
        ground->transform()->SetPosition({size / 2, -0.1f, depth / 2});
        ground->AddComponent<BoxCollider>()->size = {size, 0.2f, depth};
        return surface;
    }
    NavMeshObstacle* Car(const Vector3& at) {
        GameObject* car = GameObject::Create("car");
        car->transform()->SetPosition(at);
        AwakeBatch batch;
        auto* o = car->AddComponent<NavMeshObstacle>();
        o->size = {2, 1, 4};
        o->carving = true;
        o->carveOnlyStationary = false;
        return o;
    }
    NavMeshAgent* Agent(const Vector3& at) {
        GameObject* g = GameObject::Create("agent");
        g->transform()->SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }
    static bool Open(const Vector3& p) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 0.3f, NavMesh::AllAreas);
    }
};

TEST_F(NavTilesTest, AMovedObstacleOpensTheTilesItLeftWithinTwoFrames) {
    ASSERT_TRUE(Land(60)->BuildNavMesh());
    const Vector3 first(15, 0.5f, 15), second(45, 0.5f, 45);
    ASSERT_TRUE(Open({15, 0, 15}));
    NavMeshObstacle* car = Car(first);
    Frames(1, kDt);
    NavMesh::WaitForPendingUpdates();
    EXPECT_FALSE(Open({15, 0, 15}));
    EXPECT_TRUE(Open({45, 0, 45}));

    // Driven far off, into other tiles: two frames later the mesh has followed.
    car->transform()->SetPosition(second);
    Frames(2, kDt);
    EXPECT_TRUE(Open({15, 0, 15}));
    EXPECT_FALSE(Open({45, 0, 45}));
    // Paths go straight through where it stood.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({15, 0, 5}, {15, 0, 25}, NavMesh::AllAreas, path));
    EXPECT_NEAR(path.length(), 20.0f, 0.2f);

    // Gone altogether: its last tiles open too.
    car->SetEnabled(false);
    Frames(2, kDt);
    EXPECT_TRUE(Open({45, 0, 45}));
}

TEST_F(NavTilesTest, AnAgentPlansAtOnceAfterTheTilesUnderItWereTakenIn) {
    ASSERT_TRUE(Land(60)->BuildNavMesh());
    NavMeshAgent* a = Agent({15, 0, 5});
    Frames(1, kDt);
    // A car comes beside it after the bake; its tiles are taken in by the wait, before the
    // agent's next pass.
    Car({15, 0.5f, 9});
    Frames(1, kDt);
    NavMesh::WaitForPendingUpdates();
    ASSERT_TRUE(a->SetDestination({15, 0, 30}));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(a->remainingDistance(), 25.2f) << "round the car";
}

TEST_F(NavTilesTest, AnAgentACarDrivesOverWaitsAndGoesOnWhenItHasLeft) {
    ASSERT_TRUE(Land(60)->BuildNavMesh());
    NavMeshAgent* a = Agent({5, 0, 20});
    ASSERT_TRUE(a->SetDestination({55, 0, 20}));
    Frames(20, kDt);
    const Vector3 at = a->transform()->position();
    NavMeshObstacle* car = Car(at + Vector3(0, 0.5f, 0));
    car->size = {4, 1, 4};
    Frames(10, kDt);
    // No mesh under it: it waits where it stands, keeping its destination.
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_TRUE(a->hasPath());
    EXPECT_LT(Vector3::Distance(a->transform()->position(), at), 0.5f);
    car->transform()->SetPosition({30, 0.5f, 50});
    player->RunUntil([a] { return !a->hasPath(); }, 30.0f, kDt);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Vector3::Distance(a->transform()->position(), {55, 0, 20}), 1.0f);
}

TEST_F(NavTilesTest, ATileBuiltTheSameAsBeforeIsKeptAndPathsThroughItStay) {
    struct Case {
        const char* what;
        Vector3 from, to;
        bool keepsPath;
    };
    const Case cases[] = {
        // High above the floor it cuts nothing: its tiles come out as they were.
        {"hovering over the path", {20, 5, 5}, {40, 5, 5}, true},
        // Far from the path only other tiles change: the path's polygons are the same in
        // the copy of the mesh the frame reads next.
        {"on the floor far off", {20, 0.5f, 45}, {40, 0.5f, 45}, true},
        // On the floor beside the path its tiles change, and an agent that does not plan
        // again drops its path.
        {"on the floor beside it", {20, 0.5f, 12}, {40, 0.5f, 12}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        ASSERT_TRUE(Land(60)->BuildNavMesh());
        NavMeshObstacle* car = Car(k.from);
        Frames(1, kDt);
        NavMesh::WaitForPendingUpdates();
        NavMeshAgent* a = Agent({5, 0, 5});
        a->autoRepath = false;
        ASSERT_TRUE(a->SetDestination({55, 0, 5}));
        for (int i = 1; i <= 10; ++i) {
            car->transform()->SetPosition(Vector3::Lerp(k.from, k.to, i / 10.0f));
            Frames(1, kDt);
        }
        NavMesh::WaitForPendingUpdates();
        Frames(1, kDt);
        EXPECT_EQ(a->hasPath(), k.keepsPath);
        if (k.to.y < 1) {
            EXPECT_FALSE(Open({k.to.x, 0, k.to.z}));
        }
    }
}

TEST_F(NavTilesTest, AgentsCrossingCarsThatCarveEveryFrameKeepTheirWholePathAndArrive) {
    ASSERT_TRUE(Land(40)->BuildNavMesh());
    // Cars circling across the agents' ways, each moving past its threshold every frame, so
    // the tiles under the agents' corridors are built again all the time.
    std::vector<NavMeshObstacle*> cars;
    for (int i = 0; i < 3; ++i) cars.push_back(Car({8.0f + 12 * i, 0.5f, 20}));
    const Vector3 ends[] = {{35, 0, 37}, {5, 0, 37}};
    NavMeshAgent* agents[] = {Agent({5, 0, 3}), Agent({35, 0, 3})};
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(agents[k]->SetDestination(ends[k]));
    int frame = 0, cut = 0;
    player->RunUntil(
        [&] {
            ++frame;
            for (int i = 0; i < 3; ++i) {
                const float a = frame * 0.05f + i * 2.0f;
                cars[i]->transform()->SetPosition({8.0f + 12 * i + 3 * std::cos(a), 0.5f, 20 + 3 * std::sin(a)});
            }
            for (int k = 0; k < 2; ++k) {
                NavMeshAgent* a = agents[k];
                if (!a->hasPath() || a->remainingDistance() == 0) continue;
                // The path it holds goes from where it stands all the way, and its length is
                // what remains.
                const NavMeshPath path = a->path();
                const Vector3 at = a->transform()->position();
                if (path.corners.size() < 2 || Vector3::Distance(path.corners.front(), at) > 0.05f ||
                    Vector3::Distance(path.corners.back(), ends[k]) > 0.3f ||
                    std::abs(path.length() - a->remainingDistance()) > 0.05f) {
                    ++cut;
                }
            }
            return !agents[0]->hasPath() && !agents[1]->hasPath();
        },
        40.0f, kDt);
    EXPECT_GT(frame, 100);
    EXPECT_EQ(cut, 0) << "frames an agent held a cut path";
    for (int k = 0; k < 2; ++k) {
        const Vector3 end = agents[k]->transform()->position();
        EXPECT_LT(Vector3::Distance({end.x, 0, end.z}, ends[k]), 1.0f);
    }
}

TEST_F(NavTilesTest, AnAgentGoneWhileItsNewPathIsPlannedLeavesTheOtherWalking) {
    ASSERT_TRUE(Land(40)->BuildNavMesh());
    // A car circling where both ways cross cuts their corridors every frame, so each
    // frame's new paths are still being planned when one agent goes.
    NavMeshObstacle* car = Car({20, 0.5f, 20});
    NavMeshAgent* gone = Agent({5, 0, 5});
    NavMeshAgent* stays = Agent({35, 0, 5});
    ASSERT_TRUE(gone->SetDestination({35, 0, 35}));
    ASSERT_TRUE(stays->SetDestination({5, 0, 35}));
    int frame = 0;
    auto drive = [&] {
        const float a = ++frame * 0.05f;
        car->transform()->SetPosition({20 + 4 * std::cos(a), 0.5f, 20 + 4 * std::sin(a)});
    };
    for (int i = 0; i < 30; ++i) {
        drive();
        Frames(1, kDt);
    }
    Destroy(gone->gameObject());
    player->RunUntil(
        [&] {
            drive();
            return !stays->hasPath();
        },
        30.0f, kDt);
    const Vector3 end = stays->transform()->position();
    EXPECT_LT(Vector3::Distance({end.x, 0, end.z}, {5, 0, 35}), 1.0f);
}

TEST_F(NavTilesTest, AWorldOfFiveHundredMetresHasAMeshItsAgentsCross) {
    struct Case {
        const char* what;
        float depth, voxel;
    };
    const Case cases[] = {
        {"square, half-metre cells", 500, 0.5f},
        {"a strip of 5,000 cells", 6, 0.1f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        ASSERT_TRUE(Land(500, k.voxel, k.depth)->BuildNavMesh());
        ASSERT_TRUE(NavMesh::hasData());
        const Vector3 corner(497, 0, k.depth - 3);
        EXPECT_TRUE(Open({3, 0, 3}));
        EXPECT_TRUE(Open(corner));
        NavMeshAgent* a = Agent({3, 0, 3});
        a->speed = 60;
        a->acceleration = 200;
        ASSERT_TRUE(a->SetDestination(corner));
        EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
        player->RunUntil([a] { return !a->hasPath(); }, 30.0f, kDt);
        // Arrived.
        const Vector3 end = a->transform()->position();
        EXPECT_LT(Vector3::Distance({end.x, 0, end.z}, corner), 1.0f);
    }
}

TEST_F(NavTilesTest, TwoAgentsCrossingKeepApart) {
    ASSERT_TRUE(Land(40)->BuildNavMesh());
    struct Case {
        const char* what;
        Vector3 aFrom, aTo, bFrom, bTo;
    };
    const Case cases[] = {
        {"head on", {5, 0, 20}, {35, 0, 20}, {35, 0, 20}, {5, 0, 20}},
        {"at right angles", {5, 0, 20}, {35, 0, 20}, {20, 0, 5}, {20, 0, 35}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NavMeshAgent* a = Agent(k.aFrom);
        NavMeshAgent* b = Agent(k.bFrom);
        a->obstacleAvoidanceType = b->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
        a->autoBraking = b->autoBraking = false;
        ASSERT_TRUE(a->SetDestination(k.aTo));
        ASSERT_TRUE(b->SetDestination(k.bTo));
        float closest = 1e9f;
        player->RunUntil(
            [&] {
                closest = std::min(closest, Vector3::Distance(a->transform()->position(), b->transform()->position()));
                return !a->hasPath() && !b->hasPath();
            },
            30.0f, kDt);
        EXPECT_GE(closest, a->radius + b->radius - 0.05f);
        // Both arrive.
        EXPECT_LT(Vector3::Distance(a->transform()->position(), k.aTo), 1.0f);
        EXPECT_LT(Vector3::Distance(b->transform()->position(), k.bTo), 1.0f);
        Destroy(a->gameObject());
        Destroy(b->gameObject());
        Frames(1, kDt);
    }
}

}  // namespace
