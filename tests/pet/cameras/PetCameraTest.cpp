// The pet views' cameras on the scenes the game builds: the walking camera on a phone, the
// simulated AR placement and tracking, and the hold on an AR object (the stick as the
// application wires it: tests/app/PetStickWiringTest.cpp).
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"

#include "pet/cameras/ARDeployManager.h"
#include "pet/cameras/CopyCameraAR.h"
#include "pet/cameras/PetARCameraSim.h"
#include "pet/cameras/PetCameraWalker.h"
#include "pet/support/PetFixture.h"

namespace pettest {
namespace {

class PetCameraTest : public PetTest {
protected:
    // Loads the scene by name and waits for both the active scene and its manager, since the tests
    // use PetsManager::instance right after. The limit of 200 keeps a failed load from waiting
    // forever.
    bool OpenScene(const std::string& name) {
        SceneManager::LoadScene(name);
        Frames(1);
        return StepUntil([&] { return Active() == name && PetsManager::instance; }, 200);
    }
    // Null until the scene has made its walker, so the test checks it before use.
    static Transform* Rig() { return PetCameraWalker::instance ? PetCameraWalker::instance->transform() : nullptr; }
    // A screen point on free ground a little ahead, beside the pet.
    static Vector2 Ground() { return ScreenOf(Vector3(-1.0f, 0.0f, 0.5f)); }
};

// The walk on a phone by how the finger touches.
struct WalkCase {
    const char* name;
    int frames;  // frames the finger is held before it is lifted
    // GROUND is a free point, PET lies on a layer the walk ignores, and BAR is covered by the
    // screen's own controls.
    enum Where { GROUND, PET, BAR } where;
    bool obstacle;  // a box stands 2 units ahead
    bool walks;
};

class PetCameraWalk : public PetCameraTest, public ::testing::WithParamInterface<WalkCase> {};

// The touch is pressed, held for the case's frames and lifted, and the rig's path is judged 5 s
// later. That leaves time for the whole walk, so a walk that works has already ended and cleared
// its target.
TEST_P(PetCameraWalk, AHeldTouchOnFreeGroundWalksTheRigForward) {
    const WalkCase c = GetParam();
    // Chosen before the scene opens, so that the walker runs with a phone's touch input from its
    // first frame.
    Application::SetPlatform(RuntimePlatform::Android);
    GivePets("pet_dog_1");
    ASSERT_TRUE(OpenScene("PetViewVR"));
    Seconds(0.3f);
    ASSERT_NE(Rig(), nullptr);
    // The pet kept at the far end of the garden, still.
    Pet()->transform()->SetPosition(Vector3(-3.0f, 0.0f, 3.5f));
    // With its behaviour off the pet stays where it was put. It can neither wander into the ground
    // point nor leave the spot that the PET case touches.
    Pet()->SetEnabled(false);
    if (c.obstacle) {
        GameObject* box = GameObject::Create("Obstacle");
        // The box is 0.5 wide in each direction, so its near face is 1.75 units ahead of the rig
        // and it reaches from 0.25 to 0.75 above it.
        box->transform()->SetPosition(Rig()->position() + Vector3(0.0f, 0.5f, 2.0f));
        box->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
    }
    // The screen point depends on the camera, so it is worked out after the scene has settled. The
    // two cases below replace it.
    Vector2 at = Ground();
    if (c.where == WalkCase::PET) at = ScreenOf(Pet()->transform()->position() + Vector3(0.0f, 0.25f, 0.0f));
    if (c.where == WalkCase::BAR) at = *ScreenTarget::CentreOf("BarFood");
    const Vector3 start = Rig()->position();
    InputSimulator::PressFinger(0, at);
    Frames(c.frames);
    InputSimulator::ReleaseFinger(0, at);
    Seconds(5.0f);
    const float moved = Vector3::Distance(Rig()->position(), start);
    // The two bounds lie far apart, over 1 unit for a walk and under 0.01 for none, so a short
    // slide fails in both cases.
    if (c.walks) {
        EXPECT_GT(moved, 1.0f);
        EXPECT_EQ(PetCameraWalker::instance->walkToPosition, Vector3::zero()) << "stopped within 0.5 of the target";
    } else {
        EXPECT_LT(moved, 0.01f);
    }
}

// "Held" is the one case that walks. Each of the others changes one thing from it, the time, the
// place or the obstacle, so a failure points at a single condition.
INSTANTIATE_TEST_SUITE_P(
    Touches, PetCameraWalk,
    ::testing::Values(WalkCase{"ATap", 1, WalkCase::GROUND, false, false},
                      WalkCase{"Held", 8, WalkCase::GROUND, false, true},
                      WalkCase{"OnAnIgnoredLayer", 8, WalkCase::PET, false, false},
                      WalkCase{"OverTheScreen", 8, WalkCase::BAR, false, false},
                      WalkCase{"BeforeAnObstacle", 8, WalkCase::GROUND, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetCameraTest, TheFirstTapInTheSimulatedARPlacesThePetAndASecondDoesNot) {
    GivePets("pet_dog_1");
    ASSERT_TRUE(OpenScene("PetViewAR"));
    Seconds(0.3f);
    Camera* cam = Camera::main();
    const Vector2 centre(Screen::width() / 2.0f, Screen::height() / 2.0f);
    InputSimulator::MoveMouse(centre);
    InputSimulator::PressMouse(0);
    Frames(1);
    InputSimulator::ReleaseMouse(0);
    Frames(1);
    PetObject* placed = Pet();
    ASSERT_NE(placed, nullptr);
    // One unit along the view from the camera. Just x and z are compared, because the height of
    // the pet is not that of the point.
    const Vector3 expected = cam->transform()->position() + cam->transform()->forward();
    EXPECT_NEAR(placed->transform()->position().x, expected.x, 0.05f);
    EXPECT_NEAR(placed->transform()->position().z, expected.z, 0.05f);
    // Time for the pet to come to rest; without it, movement left from the placing could look like
    // the effect of the second tap.
    Seconds(1.5f);
    const Vector3 rest = placed->transform()->position();
    InputSimulator::PressMouse(0);
    Frames(1);
    InputSimulator::ReleaseMouse(0);
    Frames(2);
    // The same pointer shows that no new pet was made, and the distance below that the old one was
    // left in place. The mouse has not moved, so the second tap hits the same screen point.
    EXPECT_EQ(Pet(), placed) << "not created again";
    EXPECT_LT(Vector3::Distance(Pet()->transform()->position(), rest), 0.05f) << "not moved";
}

TEST_F(PetCameraTest, ThePetViewARIsPosedAsAPhoneByTheGyroscopeAndTheArrowKeys) {
    GivePets("pet_dog_1");
    ASSERT_TRUE(OpenScene("PetViewAR"));
    Seconds(0.2f);
    Camera* cam = Camera::main();
    EXPECT_NEAR(cam->transform()->position().y, PetARCameraSim::HEIGHT, 0.01f) << "a phone's height over the floor";
    // Held upright: the view looks ahead, level.
    const Quaternion upright = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    // The gyroscope's axes are right-handed and the scene's are left-handed, so z and w change
    // sign. Changing them again on reading gives back the upright pose.
    InputSimulator::SetGyroAttitude(Quaternion(upright.x, upright.y, -upright.z, -upright.w));
    Frames(2);
    EXPECT_NEAR(cam->transform()->forward().y, 0.0f, 0.02f);
    EXPECT_GT(cam->transform()->forward().z, 0.98f);
    // The arrow keys turn it about the vertical.
    InputSimulator::PressKey(KeyCode::RightArrow);
    // One second at 60 degrees a second. The tolerance of 3 degrees covers a frame or two more
    // around the release, each a little under one degree.
    Seconds(1.0f);
    InputSimulator::ReleaseKey(KeyCode::RightArrow);
    Frames(1);
    const Vector3 f = cam->transform()->forward();
    // The angle is measured from the z axis towards x, so a turn to the right is positive: at 60
    // degrees the view is about (0.87, 0, 0.5).
    EXPECT_NEAR(std::atan2(f.x, f.z) * Mathf::Rad2Deg, 60.0f, 3.0f) << "60 degrees a second";
    EXPECT_NEAR(f.y, 0.0f, 0.02f);
}

TEST_F(PetCameraTest, AMovingTouchOnAnARObjectIsAllowedToMoveItAfterOneSecond) {
    Application::SetPlatform(RuntimePlatform::Android);
    GivePets("pet_dog_1");
    // Stored before the view opens, because the manager takes its mode from it; inARMode is
    // checked below to be sure of that.
    PlayerPrefs::SetString(DataManager::MODE_VIEW_PET, "AR");
    ASSERT_TRUE(OpenPetView("PetViewAR"));
    Seconds(0.3f);
    ASSERT_TRUE(PetsManager::instance->inARMode);
    auto* deploy = FindObjectOfType<ARDeployManager>();
    ASSERT_NE(deploy, nullptr);
    EXPECT_FALSE(deploy->AnchorStage->activeSelf());
    // An object to be moved, before the camera.
    Camera* cam = Camera::main();
    GameObject* box = GameObject::Create("Box");
    // The tag marks the box as an object that may be moved, and the collider added below gives the
    // touch something to hit.
    box->tag = ARDeployManager::AR_TAG;
    box->transform()->SetPosition(cam->transform()->position() + cam->transform()->forward() * 0.8f);
    box->AddComponent<BoxCollider>()->size = Vector3(0.3f, 0.3f, 0.3f);
    Frames(1);
    Vector2 at = ScreenOf(box->transform()->position());
    InputSimulator::PressFinger(0, at);
    Frames(2);
    for (int i = 0; i < 40; ++i) {  // 0.6 s of a moving touch
        // The finger swings by one pixel, left on even steps and right on odd ones. It moves in
        // each frame, yet stays on the box.
        at = at + Vector2(i % 2 ? 1.0f : -1.0f, 0.0f);
        InputSimulator::MoveFinger(0, at);
        Frames(1);
    }
    // After 42 frames, about 0.66 s, the object is held but may not be moved yet. Another 40
    // frames make about 1.28 s, past the one second needed.
    EXPECT_TRUE(deploy->touchedARObject);
    EXPECT_TRUE(deploy->movingObject);
    EXPECT_FALSE(deploy->enableToMove);
    for (int i = 0; i < 40; ++i) {
        at = at + Vector2(i % 2 ? 1.0f : -1.0f, 0.0f);
        InputSimulator::MoveFinger(0, at);
        Frames(1);
    }
    EXPECT_TRUE(deploy->enableToMove) << "after a second";
    InputSimulator::ReleaseFinger(0, at);
    Frames(2);
    // Lifting the finger clears both flags, so the next touch has to wait its full second again.
    EXPECT_FALSE(deploy->movingObject);
    EXPECT_FALSE(deploy->enableToMove);
}

}  // namespace
}  // namespace pettest
