// The tilt maze's rules on its real scene: gravity from the device, holes and goal inert
// while paused, the background colour cycle, and the drag-to-tilt and ball-sound tables.
#include <set>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include "games/visual/K6_GME_LBR/MazeFixture.h"
#include "games/visual/K6_GME_LBR/MazeSphere.h"
#include "games/visual/K6_GME_LBR/MazeTouchControl.h"

namespace mazetest {
namespace {

TEST_F(MazeTest, GravityFollowsTheDeviceAndNeverPointsUp) {
    struct Case {
        Vector3 acceleration, gravity;
    };
    const float s = std::sin(20.0f * Mathf::Deg2Rad), c = std::cos(20.0f * Mathf::Deg2Rad);
    for (const Case& k : {Case{{0, 0, -1}, {0, -9.8f, 0}},                 // flat
                          Case{{s, 0, -c}, {9.8f * s, -9.8f * c, 0}},       // rolled right: toward +x
                          Case{{0, s, -c}, {0, -9.8f * c, 9.8f * s}},       // top edge down: toward +z
                          Case{{0, 0, 1}, {0, -9.8f, 0}},                   // face down: still down
                          Case{{1, 0, 0}, {9.8f, -9.8f, 0}}}) {             // on its side: no vertical part
        const Vector3 g = K6_GME_LBR::GravityOf(k.acceleration);
        EXPECT_NEAR(g.x, k.gravity.x, 1e-4f);
        EXPECT_NEAR(g.y, k.gravity.y, 1e-4f);
        EXPECT_NEAR(g.z, k.gravity.z, 1e-4f);
    }
    Open();
    Play();
    InputSimulator::SetAcceleration(Vector3(0.0f, s, -c));
    Frames(2);
    EXPECT_NEAR(Physics::gravity().z, 9.8f * s, 1e-3f);
}

TEST_F(MazeTest, WhilePausedNothingStepsAndHolesAndGoalAreInert) {
    Open();
    // Before Play: the ball is held, the device's tilt changes nothing.
    const Vector3 g = Physics::gravity();
    InputSimulator::SetAcceleration(Vector3(1.0f, 0.0f, 0.0f));
    Frames(4);
    EXPECT_EQ(Physics::gravity(), g);
    ASSERT_FALSE(Holes().empty());
    // The goal's and a hole's triggers with the game paused: no attempt, no sequence.
    auto* body = game->sphere->GetComponent<Rigidbody>();
    ASSERT_TRUE(body && body->isKinematic);
    Carry(Holes()[0]);
    Seconds(0.5f);
    Carry(Goal());
    Seconds(0.5f);
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_EQ(game->sequences(), 0);
    InputSimulator::SetAcceleration(Vector3(0.0f, 0.0f, -1.0f));
}

TEST_F(MazeTest, EachMazeTakesTheNextOfTheSevenShuffledColours) {
    Open();
    std::vector<Color> seen{game->cam->backgroundColor};
    for (int i = 0; i < 7; ++i) {
        game->Reset(false);
        seen.push_back(game->cam->backgroundColor);
    }
    std::set<std::tuple<float, float, float>> distinct;
    for (int i = 0; i < 7; ++i) distinct.insert({seen[i].r, seen[i].g, seen[i].b});
    EXPECT_EQ(distinct.size(), 7u) << "the first seven mazes repeat a colour";
    EXPECT_EQ(seen[7], seen[0]) << "the eighth maze starts the cycle again";
}

TEST_F(MazeTest, DragTiltsWithinTheLimitAndLevelsWhenReleased) {
    MazeTouchControl tc;
    struct Case {
        Vector2 angles;
        bool held;
        Vector2 delta;
        float dt;
        Vector2 want;
    };
    // 800 pixels on the short side: 90 * 0.9 / 800 degrees a pixel.
    const float k = 90.0f * 0.9f / 800.0f;
    for (const Case& c : {Case{{0, 0}, true, {0, 100}, 0, {100 * k, 0}},       // up: x angle grows
                          Case{{0, 0}, true, {100, 0}, 0, {0, -100 * k}},      // right: z angle falls
                          Case{{35, 0}, true, {0, 1000}, 0, {40, 0}},          // clamped
                          Case{{350, 0}, true, {0, 0}, 0, {-10, 0}},           // brought into [-180, 180]
                          Case{{10, -3}, false, {0, 0}, 0.1f, {6, -0}},        // levels at 40 a second
                          Case{{2, -1}, false, {0, 0}, 0.1f, {0, 0}}}) {       // stops at 0
        const Vector2 a = tc.Step(c.angles, c.held, c.delta, 800.0f, c.dt);
        EXPECT_NEAR(a.x, c.want.x, 1e-3f);
        EXPECT_NEAR(a.y, c.want.y, 1e-3f);
    }
    // On the real board: a drag up tilts it, released it levels again.
    Open();
    Drag(Vector2(1100, 300), Vector2(1100, 400), 4);
    const float tilted = game->transform()->localEulerAngles().x;
    EXPECT_GT(tilted, 5.0f);
    Seconds(1.0f);
    EXPECT_NEAR(game->transform()->localEulerAngles().x, 0.0f, 0.01f);
}

TEST_F(MazeTest, BallKnocksOnFreshSideHitsOnly) {
    Open();
    auto* sounds = game->sphere->GetComponent<MazeSphere>();
    ASSERT_TRUE(sounds && sounds->hitFx && sounds->rollFx);
    Transform* board = game->transform();
    const Vector3 ball = game->sphere->transform()->localPosition;
    auto world = [&](Vector3 local) { return board->TransformPoint(local); };
    struct Case {
        Vector3 point, normal;
        float speed, want;
    };
    for (const Case& c : {Case{ball + Vector3(0, -0.3f, 0), {0, 1, 0}, 5, 0},           // the floor
                          Case{ball + Vector3(0.3f, 0, 0), {-1, 0, 0}, 1, 0},           // too slow
                          Case{ball + Vector3(0.3f, 0, 0), {-1, 0, 0}, 2.5f, 0},        // same side again
                          Case{ball + Vector3(0, 0, 0.3f), {0, 0, -1}, 2.5f, 0.375f},   // a new side
                          Case{ball + Vector3(0, 0, 1.0f), {0, 0, -1}, 10, 0.5f}}) {    // same normal, off its plane
        EXPECT_NEAR(sounds->SideHit(world(c.point), board->TransformDirection(c.normal), c.speed), c.want, 1e-4f);
    }
}

}  // namespace
}  // namespace mazetest
