// The cone limit of the look-around driver, the on-screen stick and the is-it-on-the-
// interface question.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"
#include "util/orientation/AxisLimiter.h"
#include "util/orientation/InputUtils.h"
#include "util/orientation/Joystick.h"
#include "util/orientation/OrientationMan.h"

namespace {

using namespace engine;
using vandoria::AxisLimiter;
using vandoria::InputUtils;
using vandoria::Joystick;
using vandoria::OrientationMan;

class OrientationHelpersTest : public testsupport::EngineTest {};

// The dot product of two unit vectors can come out slightly above 1 through rounding, and acos
// would then return NaN, so it is clamped first. The result has no sign and lies between 0 and 180
// degrees, which lets a yaw of 50 and a pitch of -70 be compared with the same cone limits.
float AngleToForward(Transform* t) {
    return std::acos(std::clamp(Vector3::Dot(t->forward(), Vector3::forward()), -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

TEST_F(OrientationHelpersTest, TheConeLimitBringsTheAxisBackToTheNearestEdge) {
    GameObject* go = GameObject::Create("Main Camera");
    auto* limiter = go->AddComponent<AxisLimiter>();
    limiter->minAngle = 10.0f;
    limiter->maxAngle = 30.0f;
    const struct {
        Vector3 euler;
        // The expected angle from the axis in degrees once Limit has run, whichever way the view
        // was turned.
        float after;
    } cases[] = {
        {{0, 20, 0}, 20},   // inside: untouched
        {{0, 50, 0}, 30},   // beyond the rim
        {{-70, 0, 0}, 30},  // looking up, beyond
        {{0, 4, 0}, 10},    // too near the centre: out to the inner edge
        {{0, 0, 0}, 0},     // on the axis: no way to turn, left alone
    };
    for (const auto& c : cases) {
        // One limiter serves all the rows, and the rotation is set afresh each time, so no row
        // builds on the pose left by the one before.
        go->transform()->SetEulerAngles(c.euler);
        limiter->Limit(go->transform());
        EXPECT_NEAR(AngleToForward(go->transform()), c.after, 0.01f) << c.euler.x << " " << c.euler.y;
    }
    // The last row looks straight along the axis, so the angle the limiter remembers must be 0 and
    // not the 10 of its inner edge.
    EXPECT_NEAR(limiter->currentAngle, 0.0f, 0.01f);
    // Beside an OrientationMan it replaces the sensor drivers' clamp, not the finger's.
    Platform::SetSupportsGyroscope(true);
    GameObject* view = GameObject::Create("View");
    // The object stays inactive until both components exist and the cone has its limit, so
    // activation finds the finished set whichever component wakes first.
    view->SetActive(false);
    auto* man = view->AddComponent<OrientationMan>();
    auto* cone = view->AddComponent<AxisLimiter>();
    cone->maxAngle = 30.0f;
    view->SetActive(true);
    Frames(1);
    // Nothing in the test assigns this callback, so its presence shows that the two components
    // were linked during activation or the first frame. Without it the two checks below would say
    // nothing about the cone.
    ASSERT_TRUE(man->customLimiter);
    view->transform()->SetEulerAngles(Vector3(0, 80, 0));
    man->Limit(false);
    EXPECT_NEAR(AngleToForward(view->transform()), 30.0f, 0.01f);
    view->transform()->SetEulerAngles(Vector3(0, 80, 0));
    // The same yaw of 80 goes in again, but true marks the finger's call. It must come out at 80,
    // which the cone would have cut to 30.
    man->Limit(true);
    EXPECT_NEAR(AngleToForward(view->transform()), 80.0f, 0.01f);
}

class StickTest : public OrientationHelpersTest {
protected:
    // A stick at (300, 200) on a plain screen canvas, scaled by 500 so its default radius of
    // 0.1 is 50 px; its knob 40 px across; pressing the knob grabs it.
    StickTest() {
        Screen::SetResolution(640, 480);
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        RectTransform* base = RectTransform::Create("Stick", canvas);
        // Both anchors sit in the canvas's lower left corner, so the anchored position below is a
        // plain screen position in pixels.
        base->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        base->SetAnchoredPosition(Vector2(300, 200));
        base->localScale = Vector3(500, 500, 1);
        RectTransform* knob = RectTransform::Create("Knob", base);
        // The size is given in the parent's units: 40 / 500 = 0.08, which the scale of 500 turns
        // back into 40 px. The knob can thus be grabbed up to 20 px from its centre on either
        // axis.
        knob->SetSizeDelta(Vector2(40.0f / 500, 40.0f / 500));
        knob->gameObject()->AddComponent<Image>();
        stick = base->gameObject()->AddComponent<Joystick>();
        stick->ball = knob;
        // The handler keeps a checked reference in place of the raw pointer, so a press that
        // arrives after the stick is gone does nothing.
        Ref<Joystick> s(stick);
        knob->gameObject()->AddComponent<EventTrigger>()->Add(EventTrigger::EventTriggerType::PointerDown,
                                                              [s](PointerEventData&) {
                                                                  if (s) s->StartDrag();
                                                              });
        Frames(1);
    }
    Joystick* stick = nullptr;
};

TEST_F(StickTest, TheKnobFollowsTheFingerWithinItsRadiusAndComesBackOnRelease) {
    // The finger lands 5 px right of the centre, and that offset must survive the drag. With the
    // finger at (305, 225) the knob belongs at (300, 225), so X is 0 and Y is 25 / 50 = 0.5. A
    // knob that jumped under the finger would give X = 0.1.
    InputSimulator::PressFinger(0, Vector2(305, 200));  // a little right of the knob's centre
    Frames(1);
    ASSERT_TRUE(stick->dragging);
    InputSimulator::MoveFinger(0, Vector2(305, 225));
    Frames(1);
    EXPECT_NEAR(stick->X(), 0.0f, 1e-3f);
    EXPECT_NEAR(stick->Y(), 0.5f, 1e-3f) << "the knob keeps its offset from the finger";
    // The knob would now belong at (500, 200), 200 px from the centre. The radius of 50 px holds
    // it at the rim, where X reads 1.
    InputSimulator::MoveFinger(0, Vector2(505, 200));
    Frames(1);
    EXPECT_NEAR(stick->X(), 1.0f, 1e-3f) << "held at the rim";
    EXPECT_NEAR(stick->Y(), 0.0f, 1e-3f);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_FALSE(stick->dragging);
    // The comparison is exact because release must put the knob back at its origin, not merely
    // near it.
    EXPECT_EQ(stick->X(), 0.0f);
    EXPECT_EQ(stick->ball->localPosition, Vector3::zero());
    // A finger away from the knob moves nothing.
    InputSimulator::PressFinger(0, Vector2(100, 100));
    Frames(1);
    EXPECT_FALSE(stick->dragging);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
}

TEST_F(StickTest, OnPhonesOnlyATouchIsOverTheInterfaceOnDesktopsTheMouseIs) {
    InputSimulator::MoveMouse(Vector2(300, 200));
    Frames(1);
    EXPECT_TRUE(InputUtils::IsPointerOverGameObject()) << "the mouse over the knob, no button pressed";
    Application::SetPlatform(RuntimePlatform::Android);
    // No frame runs between the platform change and this question, and the mouse has not moved off
    // the knob. The answer flips because the platform is looked at when the question is asked.
    EXPECT_FALSE(InputUtils::IsPointerOverGameObject()) << "no touch";
    InputSimulator::PressFinger(0, Vector2(300, 200));
    Frames(1);
    EXPECT_TRUE(InputUtils::IsPointerOverGameObject());
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    // A touch alone is not enough: this one is far from the knob, so the answer must be false
    // although a finger is down.
    InputSimulator::PressFinger(0, Vector2(50, 50));
    Frames(1);
    EXPECT_FALSE(InputUtils::IsPointerOverGameObject());
    InputSimulator::ReleaseFinger(0);
    Frames(1);
}

}  // namespace
