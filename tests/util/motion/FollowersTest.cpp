// The spring step and the small followers, on frames of 1/64 s.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

#include "support/EngineFixture.h"
#include "util/motion/EyeLookSimple.h"
#include "util/motion/FaceCamera.h"
#include "util/motion/FixedRotation.h"
#include "util/motion/GoTo.h"
#include "util/motion/GyroRadialPosition.h"
#include "util/motion/ImitateRotation.h"
#include "util/motion/ImitateScale.h"
#include "util/motion/LookingEye.h"
#include "util/motion/MotionEffects.h"
#include "util/motion/TransformCopy.h"
#include "util/motion/UIMouseMove.h"

namespace vandoria {
namespace {

using namespace engine;

// Drives small motion components frame by frame and compares the transforms, fields and log lines
// they leave with values worked out by hand. The fixture fixes the step and the random seed, so a
// count of frames is an exact time: 64 frames make one second. The scene tests share one pattern:
// build objects, set the component's fields, run frames, then read the result. Simulated mouse
// input is set before the Frames call that should see it. The spring test needs no scene and calls
// a static function directly.
constexpr float kDt = 1.0f / 64.0f;

class FollowersTest : public testsupport::EngineTest {
protected:
    FollowersTest() {
        player->clock().fixedDeltaTime = kDt;
        Random::InitState(48);
    }
    // The position is a world position even under a parent, because it is set after parenting. An
    // object made at (10, 0.7, 0) under a parent at (10, 0, 0) gets the local position (0, 0.7,
    // 0).
    static GameObject* Make(const std::string& name, Vector3 at = Vector3(), Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(at);
        return g;
    }
    // A perspective main camera at z = -10 looking along +z over an 800 × 600 screen.
    Camera* MainCamera() {
        Screen::SetResolution(800, 600);
        GameObject* cam = Make("Main Camera", Vector3(0, 0, -10));
        cam->tag = "MainCamera";
        return cam->AddComponent<Camera>();
    }
};

// The expected numbers follow from velocity = velocity * 0.7 + (target - at) * 0.3, then at +=
// velocity. Step one gives velocity 0.3 and x 0.3; step two 0.21 + 0.21 = 0.42 and x 0.72; step
// three 0.294 + 0.084 = 0.378 and x 1.098, which is past the target at 1.
TEST(MotionEffects, LerpSpringOvershootsThenSettles) {
    Vector3 velocity;
    Vector3 at;
    std::vector<float> steps;
    for (int i = 0; i < 3; ++i) {
        at = MotionEffects::LerpSpring(at, Vector3(1, 0, 0), velocity, 0.7f, 0.3f);
        steps.push_back(at.x);
    }
    EXPECT_NEAR(steps[0], 0.3f, 1e-6f);
    EXPECT_NEAR(steps[1], 0.72f, 1e-6f);
    EXPECT_NEAR(steps[2], 1.098f, 1e-6f);
    EXPECT_NEAR(velocity.x, 0.378f, 1e-6f) << "the caller's velocity is the last step";
    // The swing shrinks by about sqrt(0.7) = 0.84 a step, so a hundred steps bring it far below
    // the tolerance checked next.
    for (int i = 0; i < 100; ++i) at = MotionEffects::LerpSpring(at, Vector3(1, 0, 0), velocity, 0.7f, 0.3f);
    EXPECT_NEAR(at.x, 1.0f, 1e-5f);
    EXPECT_EQ(at.y, 0.0f);
}

TEST_F(FollowersTest, GoToArrivesAfterItsDurationThenRaisesEveryFrame) {
    struct Case {
        const char* name;
        float duration;
        bool byObject;  // the target is an object that keeps moving
    } cases[] = {{"point over 1 s", 1.0f, false}, {"object over 0.5 s", 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = Make("Target", Vector3(4, 2, 0));
        auto* go = Make("Mover", Vector3(0, 2, 0))->AddComponent<GoTo>();
        go->duration = c.duration;
        if (c.byObject)
            go->targetTransform = target->transform();
        else
            go->targetVector = Vector3(4, 2, 0);
        int raised = 0;
        // The callback holds a reference to this iteration's counter, so the mover has to be
        // destroyed before the iteration ends.
        go->onReachTarget = [&raised] { ++raised; };
        // Both durations give a whole, even count (64 and 32), so the cast loses nothing and the
        // halves below add up to the full duration.
        const int frames = static_cast<int>(c.duration * 64);
        Frames(frames / 2);
        EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-5f) << "half way at half time";
        // Stops one frame short of the duration, 63 of 64 or 31 of 32, so the next single frame
        // pins down the exact frame of arrival.
        Frames(frames / 2 - 1);
        EXPECT_EQ(raised, 0);
        Frames(1);
        EXPECT_EQ(raised, 1) << "arrived";
        EXPECT_NEAR(go->transform()->position().x, 4.0f, 1e-5f);
        Frames(3);
        EXPECT_EQ(raised, 4) << "raised on every frame after";
        // Moving the target after arrival separates the two modes: a mover bound to an object goes
        // on following it, while one sent to a point stays at that point.
        target->transform()->SetPosition(Vector3(6, 2, 1));
        Frames(1);
        const Vector3 expected = c.byObject ? Vector3(6, 2, 1) : Vector3(4, 2, 0);
        EXPECT_NEAR(Vector3::Distance(go->transform()->position(), expected), 0.0f, 1e-5f);
        Destroy(go->gameObject());
        Destroy(target);
        Frames(1);
    }
}

TEST_F(FollowersTest, EyeLookSimpleHoldsItsAnglesWithinMaxAngle) {
    // The eye at the origin looks at a target one unit ahead, raised or lowered by a pitch
    // (down positive); a half turn about z in directionFix undoes the world-down up.
    struct Case {
        // Pitches beyond 30 degrees are cut to the limit with their sign kept: 45 becomes 30, and
        // -60 becomes -30, written as 330. Those inside the limit pass unchanged.
        float pitch;
        float x;  // the local x angle kept
    } cases[] = {{45, 30}, {-60, 330}, {10, 10}, {-10, 350}, {0, 0}};
    GameObject* eyeObject = Make("Eye");
    GameObject* target = Make("Target");
    auto* eye = eyeObject->AddComponent<EyeLookSimple>();
    eye->maxAngle = 30;
    eye->target = target->transform();
    eye->directionFix = Vector3(0, 0, 180);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        // At distance one the height is the tangent of the pitch, negated because a positive pitch
        // looks down: 45 degrees puts the target at y = -1.
        target->transform()->SetPosition(Vector3(0, -std::tan(c.pitch * Mathf::Deg2Rad), 1));
        Frames(1);
        // DeltaAngle compares around the circle, so -30 and 330 count as equal, and so do 0 and
        // 359.9999.
        EXPECT_NEAR(Mathf::DeltaAngle(eye->rotationEuler.x, c.x), 0.0f, 1e-3f) << eye->rotationEuler.x;
        EXPECT_NEAR(Mathf::DeltaAngle(eye->rotationEuler.z, 0.0f), 0.0f, 1e-3f) << eye->rotationEuler.z;
        EXPECT_LT(Quaternion::Angle(eyeObject->transform()->localRotation, Quaternion::Euler(c.x, 0, 0)), 0.01f);
    }
    // Without a target it stays as it is.
    eye->target = nullptr;
    // Taken while the eye still looks straight ahead from the last case. The target then moves far
    // to the side, so an eye that went on following it would turn visibly.
    const Quaternion held = eyeObject->transform()->rotation();
    target->transform()->SetPosition(Vector3(5, 5, 5));
    Frames(1);
    EXPECT_LT(Quaternion::Angle(eyeObject->transform()->rotation(), held), 1e-3f);
}

TEST_F(FollowersTest, GyroRadialPositionCirclesAsItTurns) {
    struct Case {
        float yaw;
        Vector3 at;
    } cases[] = {{0, {0, 0.7f, 2}}, {90, {2, 0.7f, 0}}, {180, {0, 0.7f, -2}}, {270, {-2, 0.7f, 0}}};
    // The parent stands away from the origin, so a component that wrote world instead of local
    // positions would miss by 10 units.
    GameObject* centre = Make("Centre", Vector3(10, 0, 0));
    GameObject* orbiter = Make("Orbiter", Vector3(10, 0.7f, 0), centre->transform());
    auto* gyro = orbiter->AddComponent<GyroRadialPosition>();
    gyro->radius = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        // The position comes out as the local forward times the radius, with the local height left
        // alone. At yaw 90 forward is (1, 0, 0), which gives (2, 0.7, 0).
        orbiter->transform()->SetLocalEulerAngles(Vector3(0, c.yaw, 0));
        Frames(1);
        EXPECT_NEAR(Vector3::Distance(orbiter->transform()->localPosition, c.at), 0.0f, 1e-5f);
    }
}

TEST_F(FollowersTest, RotationScaleAndPoseFollowersCopyTheirSource) {
    MainCamera()->transform()->SetRotation(Quaternion::Euler(10, 20, 0));
    GameObject* source = Make("Source", Vector3(1, 2, 3));
    source->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    source->transform()->localScale = Vector3(2, 3, 4);

    auto* rotation = Make("Rotation", Vector3(), Make("Turned parent")->transform())->AddComponent<ImitateRotation>();
    // The parent's turn makes local and world rotation differ. Copying the source's rotation into
    // localRotation would leave the follower 30 degrees off.
    rotation->transform()->parent()->SetRotation(Quaternion::Euler(0, 0, 30));
    rotation->target = source->transform();
    GameObject* scaledObject = Make("Scaled");
    // Set before ImitateScale is added, so the component finds it as its start scale. The result
    // is the product by axis: 0.5 * 2, 1 * 3 and 2 * 4.
    scaledObject->transform()->localScale = Vector3(0.5f, 1, 2);
    auto* scale = scaledObject->AddComponent<ImitateScale>();
    scale->transformToImitate = source->transform();
    auto* copy = Make("Copy")->AddComponent<TransformCopy>();
    copy->tg = source->transform();
    auto* facing = Make("Facing")->AddComponent<FaceCamera>();
    // The camera field takes a plain transform, so this object needs no Camera component to be
    // faced.
    GameObject* otherView = Make("Other view");
    otherView->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* facingOther = Make("Facing other")->AddComponent<FaceCamera>();
    facingOther->camera = otherView->transform();
    Frames(1);

    EXPECT_LT(Quaternion::Angle(rotation->transform()->rotation(), source->transform()->rotation()), 0.01f)
        << "in world space, under a turned parent";
    EXPECT_EQ(scaledObject->transform()->localScale, Vector3(1, 3, 8)) << "times its own start scale";
    // The source has no parent, so its local position equals the world position it was made with.
    EXPECT_EQ(copy->transform()->localPosition, Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->localScale, Vector3(2, 3, 4));
    EXPECT_LT(Quaternion::Angle(copy->transform()->localRotation, source->transform()->localRotation), 0.01f);
    EXPECT_LT(Quaternion::Angle(facing->transform()->rotation(), Quaternion::Euler(10, 20, 0)), 0.01f)
        << "the main camera when none is set";
    EXPECT_LT(Quaternion::Angle(facingOther->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);

    // A source back at scale one must give the start scale again. If the product were built on the
    // previous frame's result, it would stay at (1, 3, 8).
    source->transform()->localScale = Vector3(1, 1, 1);
    Frames(1);
    EXPECT_EQ(scaledObject->transform()->localScale, Vector3(0.5f, 1, 2));
}

TEST_F(FollowersTest, FixedRotationHoldsOrEasesWithoutOvershoot) {
    // Made as a scene builder makes them: the fields are set before the objects wake.
    auto batch = std::make_unique<AwakeBatch>(*player);
    GameObject* parent = Make("Parent");
    // With the parent turned, holding a world rotation and holding a local one give different
    // results, so the two held objects can't pass by accident.
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* world = Make("World", Vector3(), parent->transform());
    auto* held = world->AddComponent<FixedRotation>();
    held->rotationEuler = Vector3(0, 0, 40);
    GameObject* local = Make("Local", Vector3(), parent->transform());
    auto* heldLocal = local->AddComponent<FixedRotation>();
    heldLocal->rotationEuler = Vector3(0, 0, 40);
    heldLocal->isLocal = true;
    GameObject* eased = Make("Eased");
    auto* easing = eased->AddComponent<FixedRotation>();
    easing->rotationEuler = Vector3(0, 120, 0);
    easing->animated = true;
    easing->animationDuration = 0.25f;
    // Ends the batch, so the objects wake with their fields already filled in. It has to come
    // before the first frame.
    batch.reset();
    Frames(1);
    EXPECT_LT(Quaternion::Angle(world->transform()->rotation(), Quaternion::Euler(0, 0, 40)), 0.01f);
    EXPECT_LT(Quaternion::Angle(local->transform()->localRotation, Quaternion::Euler(0, 0, 40)), 0.01f);
    // The way starts at 120 degrees, so more than 100 left means that the first frame turned the
    // object by less than 20.
    float left = Quaternion::Angle(eased->transform()->rotation(), easing->rotation);
    EXPECT_GT(left, 100.0f) << "one frame moves a share of the way";
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const float now = Quaternion::Angle(eased->transform()->rotation(), easing->rotation);
        // Angle has no sign, so swinging past the goal would show as a distance that grows again.
        // The small allowance is for rounding.
        ASSERT_LE(now, left + 1e-3f) << "frame " << i;
        left = now;
    }
    // By now 201 frames, a little over 3 seconds, have run, about twelve times the animation
    // duration.
    EXPECT_LT(left, 0.1f);
}

TEST_F(FollowersTest, LookingEyesFollowTheHeldPointerEachWithItsOwnLag) {
    MainCamera();
    GameObject* left = Make("Left eye", Vector3(-0.5f, 0, 0));
    GameObject* right = Make("Right eye", Vector3(0.5f, 0, 0));
    auto* l = left->AddComponent<LookingEye>();
    auto* r = right->AddComponent<LookingEye>();
    GameObject* marker = Make("Marker");
    // The marker receives the point the left eye aims at, which lets the test read that point
    // instead of computing the projection itself.
    l->debug = marker->transform();
    Frames(1);
    for (auto* eye : {l, r}) {
        EXPECT_GE(eye->mixFactor, 0.1f);
        EXPECT_LE(eye->mixFactor, 0.5f);
    }
    // Two equal factors would make the eyes move in step. The fixed seed keeps this comparison
    // from depending on a chance draw.
    EXPECT_NE(l->mixFactor, r->mixFactor);
    EXPECT_LT(Vector3::Angle(left->transform()->forward(), Vector3::forward()), 0.01f) << "ahead while untouched";

    // A finger held at the right of the screen: the point on the camera-facing plane one
    // unit in front of the eye.
    InputSimulator::MoveMouse(Vector2(700, 300));
    // The pointer is at half the screen height and right of the middle, so the aimed point has y =
    // 0 and a positive x.
    InputSimulator::PressMouse(0);
    Frames(1);
    const Vector3 point = marker->transform()->position();
    EXPECT_NEAR(point.z, 1.0f, 1e-4f);
    EXPECT_GT(point.x, 1.0f);
    EXPECT_NEAR(point.y, 0.0f, 1e-4f);
    // Computed once and reused after the 64 frames below, which works because neither the pointer
    // nor the eye's position changes while the button is held.
    const Vector3 toward = Vector3(point - left->transform()->position()).normalized();
    const float afterOne = Vector3::Angle(left->transform()->forward(), toward);
    EXPECT_GT(afterOne, 1.0f) << "it lags";
    Frames(64);
    EXPECT_LT(Vector3::Angle(left->transform()->forward(), toward), 0.5f) << "and gets there";

    InputSimulator::ReleaseMouse(0);
    Frames(64);
    EXPECT_LT(Vector3::Angle(right->transform()->forward(), Vector3::forward()), 0.5f) << "ahead again";
    // With the button up the aimed point returns to one unit ahead of the left eye at x = -0.5.
    // The tolerance is tight because the lag lies in the eye's turning, not in the point.
    EXPECT_NEAR(Vector3::Distance(marker->transform()->position(), Vector3(-0.5f, 0, 1)), 0.0f, 1e-5f);
}

TEST_F(FollowersTest, UIMouseMoveLogsThePressTheFirstSampleAndTheRelease) {
    auto* logger = Make("Logger")->AddComponent<UIMouseMove>();
    // Runs before the capture opens, so anything logged while the component starts up stays out of
    // the compared lines.
    Frames(1);
    Debug::Capture log;
    InputSimulator::MoveMouse(Vector2(100, 200));
    InputSimulator::PressMouse(0);
    // The press and the first sample both belong to this frame: the logged first position is (100,
    // 200), and the pointer moves on before the next frame.
    Frames(1);
    InputSimulator::MoveMouse(Vector2(150, 220));
    // Two held frames, the first with a move, must add no log line. They only bring the last
    // position up to date.
    Frames(2);
    InputSimulator::ReleaseMouse(0);
    Frames(1);
    std::vector<std::string> lines;
    std::vector<LogType> types;
    for (const LogEntry& e : log.entries()) {
        lines.push_back(e.message);
        types.push_back(e.type);
    }
    // Texts and order are compared exactly, including the one decimal of the coordinates, so a
    // change of wording in the component has to be repeated here.
    EXPECT_EQ(lines, (std::vector<std::string>{"<mouse> - Touching the mouse button",
                                               "<mouse> = First Position: (100.0, 200.0)",
                                               "<mouse> - Leave the mouse button. Lasr position: (150.0, 220.0)"}));
    EXPECT_EQ(types, (std::vector<LogType>{LogType::Log, LogType::Warning, LogType::Warning}));
    // Both positions must still be readable after the release.
    EXPECT_EQ(logger->mousesPosFirst, Vector2(100, 200));
    EXPECT_EQ(logger->mousesPosLast, Vector2(150, 220));
}

}  // namespace
}  // namespace vandoria
