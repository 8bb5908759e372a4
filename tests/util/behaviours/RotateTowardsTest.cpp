/*
 * Checks how RotateTowards turns an object toward its target over simulated frames, and how
 * LimitAngle holds a pitch inside a range that may pass through zero. The fixture makes a fresh
 * turner and ball for a test, which then steps time with Frames and reads the resulting angles.
 * The turn is proportional: frame time times speed is the share of the remaining angle covered in
 * a frame, so a speed of 64 at 1/64 s arrives at once. The last test covers the hand-over with
 * OrientationMan on the same object.
 */
#include "util/behaviours/RotateTowards.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/orientation/OrientationMan.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using vandoria::OrientationMan;
using vandoria::RotateTowards;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Turner replaces `ball` on each call, so the member refers to the target made last.
class RotateTowardsTest : public testsupport::EngineTest {
protected:
    // A turner at the origin facing +z and a ball at `at`.
    RotateTowards* Turner(const Vector3& at) {
        ball = GameObject::Create("ball")->transform();
        ball->SetPosition(at);
        auto* turner = GameObject::Create("head")->AddComponent<RotateTowards>();
        turner->target = ball;
        return turner;
    }
    static float AngleTo(Transform* t, const Vector3& to) { return Vector3::Angle(t->forward(), to); }
    Transform* ball = nullptr;
};

// With x above y the allowed range runs from x up through 360 and on to y: {300, 60} accepts 330,
// 0 and 30. An angle outside goes to the nearer bound, so 100 gives 60 and 250 gives 300. 180 is
// 120 degrees from both and goes to the minimum, 300.
TEST(RotateTowardsLimitTest, EachAngleIsHeldToItsPairWrappingThroughZeroWhenMinIsAboveMax) {
    const struct {
        Vector2 limits;
        float in, out;
    } cases[] = {
        {{300, 60}, 100, 60}, {{300, 60}, 250, 300}, {{300, 60}, 30, 30},   {{300, 60}, 330, 330},
        {{300, 60}, 60, 60},  {{300, 60}, 300, 300}, {{300, 60}, 180, 300}, {{300, 60}, 0, 0},
        {{10, 80}, 5, 10},    {{10, 80}, 90, 80},    {{10, 80}, 45, 45},    {{0, 360}, 359, 359},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RotateTowards::LimitAngle(c.limits, c.in), c.out)
            << c.limits.x << " " << c.limits.y << ": " << c.in;
}

TEST_F(RotateTowardsTest, EachFrameTurnsFrameTimeTimesSpeedOfTheWay) {
    RotateTowards* turner = Turner({5, 0, 0});  // 90 degrees to the right
    turner->target = nullptr;
    Frames(4);
    EXPECT_EQ(turner->transform()->forward(), Vector3(0, 0, 1)) << "no target, no turn";

    turner->target = ball;
    // 8 * 1/64 = 0.125 of the remaining angle goes each frame, so 90 becomes 78.75 after one frame
    // and about 30.9 after eight. The turn slows as it nears the target instead of running at a
    // constant rate.
    turner->speed = 8.0f;  // an eighth of the way each 1/64 s frame
    Frames(1);
    EXPECT_NEAR(AngleTo(turner->transform(), {1, 0, 0}), 90.0f * 0.875f, 0.01f);
    Frames(7);
    EXPECT_NEAR(AngleTo(turner->transform(), {1, 0, 0}), 90.0f * std::pow(0.875f, 8.0f), 0.01f);
    const float before = AngleTo(turner->transform(), {1, 0, 0});
    Frames(1, 1.0f / 32.0f);  // a longer frame goes further: a quarter
    EXPECT_NEAR(AngleTo(turner->transform(), {1, 0, 0}), before * 0.75f, 0.01f);
    Frames(200);
    EXPECT_NEAR(turner->transform()->eulerAngles().y, 90.0f, 0.01f) << "ends facing the target";
}

TEST_F(RotateTowardsTest, LockedItTurnsLevelAndAdvancedItHoldsItsLimits) {
    // Pitch is negative when looking up, so 45 degrees up reads as 315. The ball 100 up and 1
    // ahead asks for about 89.4 degrees, or 270.6, which the limits hold at 300.
    const struct {
        const char* name;
        Vector3 ball;
        bool lockXEuler, advanced;
        float x, y;  // the local angles it ends at, in [0, 360)
    } cases[] = {
        {"free: looks up", {0, 10, 10}, false, false, 315, 0},
        {"locked: stays level", {0, 10, 10}, true, false, 0, 0},
        {"locked, to the side", {10, 10, 0}, true, false, 0, 90},
        {"high above, held at 300", {0, 100, 1}, false, true, 300, 0},
        {"far below, held at 60", {0, -100, 1}, false, true, 60, 0},
        {"within the limits", {0, 1, 10}, false, true, 360 - 5.7106f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        RotateTowards* turner = Turner(c.ball);
        turner->speed = 64.0f;  // all the way in one frame
        turner->lockXEuler = c.lockXEuler;
        turner->advanced = c.advanced;
        turner->xLimits = {300, 60};
        Frames(3);
        const Vector3 e = turner->transform()->localEulerAngles();
        // An angle a hair below 360 means the same as 0. Adding 0.01 before the fmod wraps 359.995
        // round to about -0.005, which then compares as near 0.
        EXPECT_NEAR(std::fmod(e.x + 0.01f, 360.0f) - 0.01f, c.x, 0.01f);
        EXPECT_NEAR(std::fmod(e.y + 0.01f, 360.0f) - 0.01f, c.y, 0.01f);
    }
}

TEST_F(RotateTowardsTest, WhileEnabledTheObjectsOrientationManIsOffAndDisablingMayResetIt) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset on disable" : "kept on disable");
        Restart();
        ball = GameObject::Create("ball")->transform();
        ball->SetPosition({5, 0, 5});
        GameObject* head = GameObject::Create("head");
        // The head stays inactive until its yaw of 10 and both components are set, so the turner
        // is first enabled with its final settings and the initial rotation already in place.
        head->SetActive(false);
        head->transform()->SetLocalEulerAngles({0, 10, 0});
        auto* man = head->AddComponent<OrientationMan>();
        man->dontUseNoGyro = true;
        auto* turner = head->AddComponent<RotateTowards>();
        turner->target = ball;
        turner->speed = 64.0f;
        turner->advanced = true;
        turner->resetToInitialOnDisable = reset;
        head->SetActive(true);
        Frames(2);
        EXPECT_FALSE(man->enabled());
        EXPECT_NEAR(head->transform()->eulerAngles().y, 45.0f, 0.01f);
        // No frame runs between this and the checks, so handing back to OrientationMan and the
        // reset to 10 degrees both happen within the disabling call.
        turner->SetEnabled(false);
        EXPECT_TRUE(man->enabled());
        EXPECT_NEAR(head->transform()->eulerAngles().y, reset ? 10.0f : 45.0f, 0.01f);
        turner->SetEnabled(true);
        EXPECT_FALSE(man->enabled());
    }
    // Without `advanced` the reset does not apply.
    RotateTowards* plain = Turner({5, 0, 5});
    plain->speed = 64.0f;
    plain->resetToInitialOnDisable = true;
    Frames(2);
    plain->SetEnabled(false);
    EXPECT_NEAR(plain->transform()->eulerAngles().y, 45.0f, 0.01f);
}

}  // namespace
