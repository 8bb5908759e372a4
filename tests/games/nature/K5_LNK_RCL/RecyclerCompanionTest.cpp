// The beach companion's walking, turning and stepping aside, frame by frame.
#include "games/nature/K5_LNK_RCL/RecyclerCompanion.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;
using vandoria::RecyclerCompanion;

// Puts a companion and a camera in a bare scene and steps them at 64 frames a second, so frame
// counts stand for exact times. Orders such as GoTo and LookTo report their end through a
// callback, and buss stays true while one runs. The tests read position, angle and callback counts
// between frames, and the last one chains orders by starting each from the callback before it.
class RecyclerCompanionTest : public testsupport::EngineTest {
protected:
    RecyclerCompanionTest() {
        camera = GameObject::Create("Main Camera");
        camera->transform()->SetPosition(Vector3(0, 1.2f, 0));
        comp = GameObject::Create("Companion")->AddComponent<RecyclerCompanion>();
        comp->walk_vel = 2.0f;
        comp->max_rot_vel = 720.0f;
        // How close counts as arrived; the position checks below allow 0.06, just above it.
        comp->distance_threshold = 0.05f;
        comp->camera_ob = camera;
        Frames(1);
    }
    float Flat(const Vector3& p) const { return Vector2(p.x, p.z).magnitude(); }
    GameObject* camera;
    RecyclerCompanion* comp;
};

TEST_F(RecyclerCompanionTest, AWalkPastTheCameraGoesAroundItsCircle) {
    // The straight line from here to the goal passes 0.05 from the camera, so only a detour keeps
    // the distance above 0.9.
    comp->transform()->SetPosition(Vector3(0.1f, 0, -3));
    int done = 0;
    comp->GoTo(Vector3(0, 5, 3), [&] { ++done; });  // the height is dropped
    EXPECT_TRUE(comp->buss);
    float closest = 100;
    for (int i = 0; i < 64 * 10 && !done; ++i) {
        Frames(1);
        closest = std::min(closest, Flat(comp->transform()->position()));
    }
    EXPECT_EQ(done, 1);
    EXPECT_GT(closest, 0.9f) << "it cut through the camera's circle";
    EXPECT_NEAR(comp->transform()->position().z, 3.0f, 0.06f);
    EXPECT_FALSE(comp->buss) << "idle again once done";
}

TEST_F(RecyclerCompanionTest, ATurnEndsOnlyByFacingItsTarget) {
    comp->max_rot_vel = 90.0f;
    int done = 0;
    comp->LookTo(Vector3(5, 0, 0), [&] { ++done; });  // 90 degrees to the right
    // At 90 degrees a second, 32 frames turn it 45 degrees. The 40 frames after that bring the
    // total to 1.125 seconds, past the one second the full turn needs.
    Frames(32);                                       // half a second: 45 degrees
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(comp->transform()->eulerAngles().y, 45.0f, 1.0f);
    Frames(40);
    EXPECT_EQ(done, 1);
    comp->max_rot_vel = 0.0f;
    // There is no time limit on a turn: after five seconds the callback has not run and the
    // companion is still busy.
    comp->LookTo(Vector3(-5, 0, 0), [&] { ++done; });
    Frames(64 * 5);
    EXPECT_EQ(done, 1) << "without a turning speed it never faces the target";
    EXPECT_TRUE(comp->buss);
}

TEST_F(RecyclerCompanionTest, InTheLineOfSightItStepsAsideAfterItsWaitUnlessPaused) {
    GameObject* piece = GameObject::Create("piece");
    // Seen from the camera the companion's feet cover the piece just behind it.
    piece->transform()->SetPosition(Vector3(0, 0, 4.5f));
    comp->transform()->SetPosition(Vector3(0, 0, 4));
    comp->nt = piece;
    // Blocked time does not add up while paused. Four seconds pass here, yet after the pause ends
    // the companion still stands for two more and moves only once 2.5 have gone by.
    comp->paused_avoid = true;
    Frames(64 * 4);
    EXPECT_EQ(comp->transform()->position().x, 0.0f) << "a raised piece waits: it stands still";
    comp->paused_avoid = false;
    Frames(64 * 2);  // two seconds of blocking: not yet
    EXPECT_EQ(comp->transform()->position().x, 0.0f);
    Frames(48);  // past 2.5 s
    EXPECT_NE(comp->transform()->position().x, 0.0f);
    EXPECT_FALSE(comp->buss) << "stepping aside is idle";
    Frames(64 * 3);
    // Two readings half a second apart must match exactly, which shows it has stopped and not
    // merely slowed.
    const float x = comp->transform()->position().x;
    Frames(32);
    EXPECT_EQ(comp->transform()->position().x, x) << "out of the cone it stops";
}

TEST_F(RecyclerCompanionTest, TheRaiseWaitsItsTimeAndTheChainRunsInOrder) {
    std::vector<std::string> steps;
    GameObject* grab = GameObject::Create("Grab", comp->gameObject());
    comp->grab_ = grab->transform();
    GameObject* piece = GameObject::Create("piece");
    piece->transform()->SetPosition(Vector3(2, 0, 2));
    // Each order starts inside the callback of the last one, so ending an order must not wipe out
    // the one its callback has just begun; otherwise the list would stop at "reached". The lambdas
    // hold references to locals, which live on because the frames run within this test.
    comp->GoTo(piece->transform()->position(), [&] {
        steps.push_back("reached");
        comp->GrabObject(piece);
        comp->GoToFront(camera, 1.0f, [&] {
            steps.push_back("front");
            comp->LookTo(camera->transform()->position(), [&] {
                steps.push_back("facing");
                comp->RaiseTrash([&] { steps.push_back("raised"); });
            });
        });
    });
    Frames(64 * 10);
    EXPECT_EQ(steps, (std::vector<std::string>{"reached", "front", "facing", "raised"}));
    EXPECT_EQ(piece->transform()->parent(), grab->transform());
    // The camera stands at the origin and looks along z, so a distance of 1 in front of it is z 1.
    EXPECT_NEAR(comp->transform()->position().z, 1.0f, 0.06f) << "one unit before the camera";
    EXPECT_FALSE(comp->buss);
}

}  // namespace
