/*
 * Bakes navigation meshes from box colliders and walks agents over them in simulated time. A test
 * lays out its ground, bakes it, places an agent, sets a destination and runs frames until the
 * agent comes to rest, then checks where it ended up. Other tests query the mesh directly for
 * paths and nearest points, or change it with area costs, new lands and carving obstacles. Baking
 * has to come before the agents and queries that rely on it, since the helpers only create the
 * ground.
 */
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ObjectCopy.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An exact binary fraction, so summed frame times carry no rounding error; 32 frames make one
// second.
constexpr float kDt = 1.0f / 32.0f;

class NavTest : public testsupport::EngineTest {
protected:
    // A land: a surface object with a grid of 2 x 2 tiles whose tops are at height 0.
    NavMeshSurface* Land(const std::string& name, float x0, float z0, int nx, int nz) {
        GameObject* land = GameObject::Create(name);
        auto* surface = land->AddComponent<NavMeshSurface>();
        // Each surface bakes only the blocks below its own object. This keeps several lands in one
        // test separate, and means that a wall must be a child of the land it stands on.
        surface->collectObjects = CollectObjects::Children;
        // Tile centres start 1 in from the corner and lie 2 apart, so 10 tiles from x0 = 0 cover 0
        // to 20. A centre at -0.1 with a height of 0.2 puts the top at 0.
        for (int i = 0; i < nx; ++i)
            for (int k = 0; k < nz; ++k)
                Block("tile", land, {x0 + 1 + 2.0f * i, -0.1f, z0 + 1 + 2.0f * k}, {2, 0.2f, 2});
        return surface;
    }
    BoxCollider* Block(const std::string& name, GameObject* parent, const Vector3& pos, const Vector3& size) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(pos);
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    NavMeshAgent* Agent(const Vector3& pos) {
        GameObject* g = GameObject::Create("agent");
        // Moving the object first means that the component starts out at pos and not at the
        // origin.
        g->transform()->SetPosition(pos);
        return g->AddComponent<NavMeshAgent>();
    }
    // Frames until the agent has stopped (or a minute passes).
    void Walk(NavMeshAgent* a) {
        // Losing the path counts as stopped too, which also covers an agent whose route was cut.
        // The time limit keeps a stuck agent from hanging the test; the caller's position checks
        // then fail instead.
        player->RunUntil(
            [a] {
                return !a->hasPath() ||
                       (a->velocity().magnitude() < 1e-3f && a->remainingDistance() <= a->stoppingDistance);
            },
            60.0f, kDt);
    }
};

TEST_F(NavTest, AgentWalksAroundAWallAndStopsWithinItsStoppingDistance) {
    NavMeshSurface* land = Land("land", 0, 0, 10, 10);  // 20 x 20
    // A wall across x = 10 from z = 0 to 14; the way round is north of it.
    Block("wall", land->gameObject(), {10, 1, 7}, {1, 2, 14});
    ASSERT_TRUE(land->BuildNavMesh());

    NavMeshAgent* a = Agent({4, 0, 4});
    a->stoppingDistance = 0.5f;
    EXPECT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({16, 0, 4}));
    // No frame has run since SetDestination, so the path must be planned within that call.
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    // Round the wall's end, a radius past it (z 14.5) and back: at least 2 * |(6, 10.5)|.
    EXPECT_GT(a->remainingDistance(), 24.1f);
    Frames(2, kDt);
    EXPECT_GT(a->velocity().magnitude(), 0.1f);
    EXPECT_GT(a->desiredVelocity().magnitude(), 1.0f);
    float highest = 0;
    // The condition also records the largest z seen. Passing 14, where the wall ends, proves that
    // the agent went round it and not through.
    player->RunUntil(
        [&] {
            highest = std::max(highest, a->transform()->position().z);
            return a->remainingDistance() <= a->stoppingDistance && a->velocity().magnitude() < 1e-3f;
        },
        60.0f, kDt);
    EXPECT_GT(highest, 14.0f);
    const Vector3 end = a->transform()->position();
    // The two bounds together place the stop near 0.5 from the destination: not far short of it,
    // and not on top of it.
    EXPECT_LE(Vector3::Distance(end, {16, 0, 4}), 0.5f + 0.05f);
    EXPECT_GT(Vector3::Distance(end, {16, 0, 4}), 0.3f);  // braked at the stopping distance
    EXPECT_NEAR(end.y, 0.0f, 0.15f);
    EXPECT_GT(end.x, 10.5f);
}

TEST_F(NavTest, AnAgentStandsWhereItsPathEndsWithOrWithoutBraking) {
    NavMeshSurface* land = Land("land", 0, 0, 10, 10);
    ASSERT_TRUE(land->BuildNavMesh());
    struct Case {
        const char* what;
        bool braking;
        float acceleration;
    };
    // Without braking the agent reaches the end at speed. The low acceleration is the hard case,
    // as it takes longest to shed that speed and could carry the agent past the end.
    const Case cases[] = {
        {"braking", true, 8},
        {"no braking, slow to stop", false, 8},
        {"no braking, like the companion", false, 40},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NavMeshAgent* a = Agent({3, 0, 3});
        a->autoBraking = k.braking;
        a->acceleration = k.acceleration;
        const Vector3 to(16, 0, 12);
        ASSERT_TRUE(a->SetDestination(to));
        // Arrival drops the path by itself, so its absence is the signal to wait for; the
        // remaining distance then reads 0.
        player->RunUntil([a] { return !a->hasPath(); }, 30.0f, kDt);
        EXPECT_FLOAT_EQ(a->remainingDistance(), 0.0f);
        // Half a second on it has not moved off the end.
        Frames(16, kDt);
        const Vector3 end = a->transform()->position();
        // Height is left out, because the baked surface may lie slightly off 0.
        EXPECT_LT(Vector3::Distance({end.x, 0, end.z}, to), 0.05f);
        EXPECT_LT(a->velocity().magnitude(), 1e-3f);
        // Only one agent at a time: the old one goes before the next row, so that the two cannot
        // influence each other.
        Destroy(a->gameObject());
        Frames(1, kDt);
    }
}

TEST_F(NavTest, UnreachableDestinationGivesAPartialPath) {
    NavMeshSurface* home = Land("home", 0, 0, 4, 4);
    // Home covers x 0 to 8 and the island 20 to 24, leaving a gap of 12 that nothing bridges.
    NavMeshSurface* island = Land("island", 20, 0, 2, 2);
    ASSERT_TRUE(home->BuildNavMesh());
    ASSERT_TRUE(island->BuildNavMesh());
    NavMeshPath path;
    // A partial path still counts as success, so callers have to look at the status to learn that
    // the target is out of reach. The last corner lies on home, at the near side of the gap.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {22, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 8.0f);

    NavMeshAgent* a = Agent({2, 0, 2});
    ASSERT_TRUE(a->SetDestination({22, 0, 2}));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);
    Walk(a);
    // At the edge of home nearest the island, less the agent's radius.
    EXPECT_NEAR(a->transform()->position().x, 7.5f, 0.3f);
}

TEST_F(NavTest, AreaCostsAndMasksSteerPathsAroundArea3) {
    GameObject* root = GameObject::Create("ground");
    auto* surface = root->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    Block("floor", root, {10, -0.5f, 10}, {20, 1, 20});
    // The pad covers x 4 to 16 and z 8 to 12. Its top is only 0.01 above the floor, so it marks an
    // area without forming a step.
    BoxCollider* pad = Block("pad", root, {10, 0, 10}, {12, 0.02f, 4});
    auto* mod = pad->gameObject()->AddComponent<NavMeshModifier>();
    mod->overrideArea = true;
    mod->area = 3;
    ASSERT_TRUE(surface->BuildNavMesh());

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({10, 1, 10}, hit, 2.0f, NavMesh::AllAreas));
    // The mask has one bit per area, so area 3 reads as 8, and floor without a modifier is area 0.
    EXPECT_EQ(hit.mask, 1 << 3);
    ASSERT_TRUE(NavMesh::SamplePosition({10, 1, 3}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 0);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, NavMesh::AllAreas, path));
    EXPECT_NEAR(path.length(), 16.0f, 0.3f);  // straight over the pad
    // Going straight now costs 12 on the floor plus 4 * 20 on the pad, 92 in all. The way round by
    // (4, 8) and (4, 12) is about 8.5 + 4 + 8.5 = 21, so it wins.
    NavMesh::SetAreaCost(3, 20.0f);
    EXPECT_EQ(NavMesh::GetAreaCost(3), 20.0f);
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, NavMesh::AllAreas, path));
    EXPECT_GT(path.length(), 18.0f);  // round one end of the pad
    // The box is the pad shrunk by 0.2 on each side, which leaves room for corners that sit
    // slightly inside its edge.
    for (const Vector3& c : path.corners) EXPECT_FALSE(c.x > 4.2f && c.x < 15.8f && c.z > 8.2f && c.z < 11.8f);
    // With the cost back at 1 the straight way would be cheapest again, so the next detour can
    // only come from the mask that leaves out area 3.
    NavMesh::SetAreaCost(3, 1.0f);
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, ~(1 << 3), path));
    EXPECT_GT(path.length(), 18.0f);
}

TEST_F(NavTest, RebakeAfterALandIsBuiltLetsTheAgentCross) {
    NavMeshSurface* west = Land("west", 0, 0, 3, 3);
    // West ends at x = 6 and east begins at x = 10. The bridge added later fills exactly that gap.
    NavMeshSurface* east = Land("east", 10, 0, 3, 3);
    ASSERT_TRUE(west->BuildNavMesh());
    ASSERT_TRUE(east->BuildNavMesh());
    NavMeshAgent* a = Agent({2, 0, 3});
    ASSERT_TRUE(a->SetDestination({14, 0, 3}));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);
    Walk(a);
    EXPECT_LT(a->transform()->position().x, 6.0f);

    NavMeshSurface* bridge = Land("bridge", 6, 0, 2, 3);
    // Only the bridge is baked here. Its mesh has to join those of its neighbours along the shared
    // edges, and the agent waiting at the edge of west must keep its footing.
    ASSERT_TRUE(bridge->BuildNavMesh());
    EXPECT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({14, 0, 3}));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    Walk(a);
    EXPECT_NEAR(a->transform()->position().x, 14.0f, 0.1f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.0f);
}

TEST_F(NavTest, CarvingObstaclesCutTheMeshAndPathsGoAround) {
    NavMeshSurface* land = Land("land", 0, 0, 10, 10);
    ASSERT_TRUE(land->BuildNavMesh());
    NavMeshPath straight;
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, NavMesh::AllAreas, straight));
    EXPECT_NEAR(straight.length(), 16.0f, 0.2f);

    // A carving car across the way, still moving: carved at once.
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({10, 0.5f, 10});
    NavMeshObstacle* obstacle = nullptr;
    {
        AwakeBatch batch;
        obstacle = car->AddComponent<NavMeshObstacle>();
        // The obstacle covers x 4 to 16 and z 9.5 to 10.5, leaving a way past at both ends. The
        // shortest detour, by (4, 9.5) and (4, 10.5), is about 9.6 + 1 + 9.6 = 20.2 long.
        obstacle->size = {12, 1, 1};
        obstacle->carving = true;
        obstacle->carveOnlyStationary = false;
    }
    Frames(16, kDt);
    NavMeshPath around;
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, NavMesh::AllAreas, around));
    EXPECT_GT(around.length(), 18.0f);
    NavMeshHit hit;
    // The search radius of 0.3 is less than the 0.5 from the centre to the nearest side, so a hit
    // would mean that the mesh was not cut.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.3f, NavMesh::AllAreas));

    // Small moves stay within the threshold; leaving closes the hole.
    car->transform()->SetPosition({10.05f, 0.5f, 10});
    Frames(16, kDt);
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.3f, NavMesh::AllAreas));
    // Disabling the obstacle gives the ground back without another bake, and the path is straight
    // again.
    obstacle->SetEnabled(false);
    Frames(16, kDt);
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, NavMesh::AllAreas, straight));
    EXPECT_NEAR(straight.length(), 16.0f, 0.2f);
}

TEST_F(NavTest, WarpStopResetAndDisable) {
    NavMeshSurface* land = Land("land", 0, 0, 5, 5);
    ASSERT_TRUE(land->BuildNavMesh());
    NavMeshAgent* a = Agent({2, 0, 2});
    // The target is 1.5 above the ground; the agent is set down on the mesh below it.
    ASSERT_TRUE(a->Warp({8, 1.5f, 8}));
    EXPECT_NEAR(a->transform()->position().y, 0.0f, 0.15f);
    ASSERT_TRUE(a->SetDestination({2, 0, 8}));
    // A stopped agent holds its place for a full second even though it has a destination. Clearing
    // the flag lets it go on without setting the destination again.
    a->SetIsStopped(true);
    Frames(32, kDt);
    EXPECT_NEAR(a->transform()->position().x, 8.0f, 1e-3f);
    a->SetIsStopped(false);
    Frames(16, kDt);
    EXPECT_LT(a->transform()->position().x, 7.0f);
    // Turned toward its way (-x).
    EXPECT_LT(a->transform()->forward().x, -0.5f);
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    // A path that was reset leaves an infinite distance, while one walked to its end leaves 0.
    // That tells a cancelled walk from a finished one.
    EXPECT_EQ(a->remainingDistance(), Mathf::Infinity);
    // A disabled agent is off the mesh and stays put; enabling it finds the mesh again at the same
    // spot.
    a->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    const Vector3 before = a->transform()->position();
    Frames(16, kDt);
    EXPECT_EQ(a->transform()->position(), before);
    a->SetEnabled(true);
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(NavTest, NothingToBakeOrOffTheMeshFindsNothingAndLogsOnce) {
    // Captures the log so that messages can be counted: repeated failures must report once, not on
    // each call.
    Debug::Capture log;
    GameObject* empty = GameObject::Create("empty");
    auto* surface = empty->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_EQ(log.Count("has nothing walkable"), 1u);
    // A degenerate box only.
    Block("flat", empty, {0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(surface->BuildNavMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    NavMeshPath path;
    // Failure is reported twice over, by the return value and by the invalid status of the path.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);

    NavMeshSurface* land = Land("land", 0, 0, 2, 2);
    ASSERT_TRUE(land->BuildNavMesh());
    // The land ends at 4, far from this agent. Being off the mesh and being given a destination
    // there each have their own message, and each appears once in spite of the second call and the
    // frames that follow.
    NavMeshAgent* far = Agent({50, 0, 50});
    EXPECT_FALSE(far->isOnNavMesh());
    EXPECT_FALSE(far->SetDestination({1, 0, 1}));
    EXPECT_FALSE(far->SetDestination({1, 0, 1}));
    Frames(4, kDt);
    EXPECT_EQ(log.Count("is not close enough"), 1u);
    EXPECT_EQ(log.Count("not on a navigation mesh"), 1u);
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({1, 1, 1}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    // The query starts 1 above the ground, so the distance includes height.
    EXPECT_NEAR(hit.distance, 1.0f, 0.15f);
}

}  // namespace

TEST_F(NavTest, OnlyTheBakedAgentTypeStandsOnTheMeshAndCopiesKeepTheSettings) {
    Debug::Capture log;
    ASSERT_TRUE(Land("land", 0, 0, 5, 5)->BuildNavMesh());
    NavMeshAgent* rabbit = Agent({2, 0, 2});
    rabbit->agentTypeID = 0;
    rabbit->avoidancePriority = 50;
    rabbit->autoTraverseOffMeshLink = true;
    rabbit->autoRepath = false;
    EXPECT_TRUE(rabbit->isOnNavMesh());

    NavMeshAgent* other = Agent({4, 0, 4});
    // The type is changed after the component was added, so the refusals below depend on the type
    // and not on the position, which is on the land.
    other->agentTypeID = 1;
    EXPECT_FALSE(other->Warp({4, 0, 4}));
    EXPECT_FALSE(other->SetDestination({8, 0, 8}));
    Frames(8, kDt);
    EXPECT_FALSE(other->isOnNavMesh());
    EXPECT_EQ(log.Count("is of type 1, for which no mesh is baked"), 1u);

    // The copy must carry the settings given to the original and also find its own place on the
    // mesh, without a warp.
    GameObject* copy = Object::Instantiate(rabbit->gameObject());
    auto* copied = copy->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->agentTypeID, 0);
    EXPECT_FALSE(copied->autoRepath);
    EXPECT_TRUE(copied->autoTraverseOffMeshLink);
    EXPECT_TRUE(copied->isOnNavMesh());
}

TEST_F(NavTest, APathCutByACarvingObstacleIsPlannedAgainOnlyWithReRouting) {
    // Both passes build the same scene, so everything is destroyed at the end of each. A leftover
    // land or obstacle would otherwise overlap the next one.
    for (const bool repath : {true, false}) {
        SCOPED_TRACE(repath ? "re-path on" : "re-path off");
        NavMeshSurface* land = Land("land", 0, 0, 10, 10);
        ASSERT_TRUE(land->BuildNavMesh());
        NavMeshAgent* a = Agent({10, 0, 2});
        a->autoRepath = repath;
        ASSERT_TRUE(a->SetDestination({10, 0, 18}));
        // A quarter of a second in, the agent is on its way but still well short of z = 10, where
        // the cut will be made.
        Frames(8, kDt);
        ASSERT_TRUE(a->hasPath());
        // A wall across the way, carved while it walks.
        GameObject* car = GameObject::Create("car");
        car->transform()->SetPosition({10, 0.5f, 10});
        {
            AwakeBatch batch;
            auto* obstacle = car->AddComponent<NavMeshObstacle>();
            // The wall leaves 4 units free at either end of the 20 wide land, so a way round
            // exists in both passes; only autoRepath decides whether it is used.
            obstacle->size = {12, 1, 1};
            obstacle->carving = true;
            obstacle->carveOnlyStationary = false;
        }
        Walk(a);
        const Vector3 end = a->transform()->position();
        if (repath) {
            EXPECT_LT(Vector3::Distance(end, {10, 0, 18}), 0.3f) << "round the wall to the same destination";
        } else {
            EXPECT_FALSE(a->hasPath());
            // The cut path is dropped, not finished, so the distance is infinite. The near face of
            // the wall is at 10 - 0.5 = 9.5.
            EXPECT_EQ(a->remainingDistance(), Mathf::Infinity);
            EXPECT_LT(end.z, 9.5f) << "stopped before the wall";
        }
        Destroy(a->gameObject());
        Destroy(car);
        Destroy(land->gameObject());
        Frames(2, kDt);
    }
}

TEST_F(NavTest, AnAgentThatMattersMoreKeepsItsLineAndTheOtherGivesWay) {
    ASSERT_TRUE(Land("land", 0, 0, 20, 6)->BuildNavMesh());
    // The two start 32 apart on the same line, z = 6, each heading for the other's starting point,
    // so they must meet unless one steps aside.
    NavMeshAgent* first = Agent({4, 0, 6});
    NavMeshAgent* second = Agent({36, 0, 6});
    // A lower number matters more, so 0 keeps its line.
    first->avoidancePriority = 0;
    // Outside 0..99: taken as 99.
    second->avoidancePriority = 250;
    first->obstacleAvoidanceType = second->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
    ASSERT_TRUE(first->SetDestination({36, 0, 6}));
    ASSERT_TRUE(second->SetDestination({4, 0, 6}));
    float firstAside = 0, secondAside = 0;
    // The condition doubles as a recorder, keeping the largest sideways distance of each agent
    // from the shared line until both have arrived.
    player->RunUntil(
        [&] {
            firstAside = std::max(firstAside, std::abs(first->transform()->position().z - 6));
            secondAside = std::max(secondAside, std::abs(second->transform()->position().z - 6));
            return !first->hasPath() && !second->hasPath();
        },
        30.0f, kDt);
    EXPECT_LT(firstAside, 0.1f);
    EXPECT_GT(secondAside, 0.5f);
}
