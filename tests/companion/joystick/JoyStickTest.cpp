/*
 * Drives a JoyStick knob with simulated mouse input and checks the vector it reports and where the
 * knob ends up. The fixture nests the knob in a base under a canvas, and Drag moves the pointer in
 * the order the stick needs: pointer at the centre, BeginDrag, pointer moved, OnDrag. The vector
 * tests then read the stick's public fields, or write joyVector themselves to test the conversion
 * to a world direction without any pointer.
 */
#include "companion/joystick/JoyStick.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include "support/EngineFixture.h"

using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;
using vandoria::JoyStick;

namespace {

// A 200-wide base at the screen centre with a 50-wide knob: radius 75.
class JoyStickTest : public testsupport::EngineTest {
protected:
    JoyStickTest() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* root = engine::RectTransform::CreateFilling("root", canvas->transform(), {0, 0}, {1, 1});
        auto* base = engine::RectTransform::Create("base", root);
        base->SetSizeDelta({200, 200});
        auto* knob = engine::RectTransform::Create("knob", base);
        knob->SetSizeDelta({50, 50});
        stick = knob->gameObject()->AddComponent<JoyStick>();
        Frames(1);
        centre = {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    }
    // Grabs the knob at its centre and drags the pointer by `by` pixels.
    void Drag(const Vector2& by) {
        // The pointer gets a frame at the centre before BeginDrag and another after it moves, so
        // the offset seen by OnDrag is `by` itself.
        InputSimulator::MoveMouse(centre);
        Frames(1);
        stick->BeginDrag();
        InputSimulator::MoveMouse(Vector2(centre + by));
        Frames(1);
        stick->OnDrag();
    }
    JoyStick* stick = nullptr;
    Vector2 centre;
};

TEST_F(JoyStickTest, KnobStaysInItsBaseAndGivesTheVector) {
    EXPECT_EQ(JoyStick::instance, stick);
    EXPECT_FLOAT_EQ(stick->joyRadius, 75.0f);
    struct Case {
        const char* name;
        Vector2 drag;
        bool analog;
        Vector2 vector;
        Vector2 knob;
    };
    // The radius is (200 - 50) / 2 = 75. A drag of 150 is held at 75 and gives 1; a drag of 37.5
    // gives 0.5 in analog mode but 1 in unit mode, with the knob at 37.5 both times. On the
    // diagonal each axis is 0.7071 * 75 = 53.033. A zero drag must stay zero even in unit mode,
    // where there is no direction to normalise.
    const Case cases[] = {
        {"twice the radius right, analog", {150, 0}, true, {1, 0}, {75, 0}},
        {"twice the radius right, unit", {150, 0}, false, {1, 0}, {75, 0}},
        {"half the radius up, analog", {0, 37.5f}, true, {0, 0.5f}, {0, 37.5f}},
        {"half the radius up, unit", {0, 37.5f}, false, {0, 1}, {0, 37.5f}},
        {"diagonal past the rim", {-300, -300}, true, {-0.70710677f, -0.70710677f}, {-53.033f, -53.033f}},
        {"not moved, unit", {0, 0}, false, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stick->analogSensitivity = c.analog;
        Drag(c.drag);
        EXPECT_NEAR(stick->joyVector.x, c.vector.x, 1e-4f);
        EXPECT_NEAR(stick->joyVector.y, c.vector.y, 1e-4f);
        EXPECT_NEAR(stick->transform()->localPosition.x, c.knob.x, 1e-2f);
        EXPECT_NEAR(stick->transform()->localPosition.y, c.knob.y, 1e-2f);
        EXPECT_EQ(stick->GetJoyVector(), Vector3(stick->joyVector.x, stick->joyVector.y, 0));
        stick->EndDrag();
    }
}

TEST_F(JoyStickTest, GetVectorInBothModes) {
    stick->analogSensitivity = true;
    struct Case {
        Vector2 joy;
        bool forward;
        Vector3 expected;  // without a companion the facing is +z
    };
    // Plain mode maps (x, y) to (-x, 0, -y). Forward mode ignores x and needs y above 0.5: 0.5
    // itself gives nothing, while 0.51 and 1.0 both give the full facing vector, not one scaled by
    // y.
    const Case cases[] = {{{0.5f, 0.25f}, false, {-0.5f, 0, -0.25f}},
                          {{0.3f, 0.5f}, true, {0, 0, 0}},
                          {{0.9f, 0.49f}, true, {0, 0, 0}},
                          {{0.0f, 0.51f}, true, {0, 0, 1}},
                          {{0.0f, 1.0f}, true, {0, 0, 1}}};
    for (const Case& c : cases) {
        stick->joyVector = c.joy;
        stick->forwardJoystick = c.forward;
        EXPECT_EQ(stick->GetVector(), c.expected) << c.joy.x << "," << c.joy.y;
    }
}

TEST_F(JoyStickTest, DisablingResetsTheKnob) {
    stick->analogSensitivity = true;
    Drag({40, 0});
    // 40 / 75 is about 0.53, which proves the stick was deflected before the reset is checked.
    EXPECT_GT(stick->joyVector.x, 0.5f);
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(stick->joyVector, Vector2(0, 0));
    EXPECT_EQ(stick->transform()->localPosition, Vector3(0, 0, 0));
}

}  // namespace
