/*
 * Drives simulated mouse input through whole engine frames and counts the callbacks that reach a
 * behaviour beside a collider. The fixture sets up an 800 x 600 screen and a main camera looking
 * at the origin, so a pointer at (400, 300) is over the test object and one at (10, 10) is beside
 * it. Input has to be set before the frame that is to see it.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// One counter per callback, so a test can tell a release (ups) from a click (clicks).
struct Pressable : Behaviour {
    int downs = 0, ups = 0, clicks = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUp() override { ++ups; }
    void OnMouseUpAsButton() override { ++clicks; }
};

class PointerPickerTest : public testsupport::EngineTest {
protected:
    PointerPickerTest() {
        Screen::SetResolution(800, 600);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }
    // Press and release each get a frame of their own; with both set before a single frame, the
    // press would not be seen as a separate step.
    void Tap(const Vector2& at) {
        InputSimulator::MoveMouse(at);
        InputSimulator::PressMouse(0);
        Frames(1);
        InputSimulator::ReleaseMouse(0);
        Frames(1);
    }
    Camera* camera = nullptr;
};

TEST_F(PointerPickerTest, PressesReachTheObjectUnderThePointerThroughItsCollider) {
    GameObject* box = GameObject::Create("box");
    box->AddComponent<BoxCollider>();
    auto* p = box->AddComponent<Pressable>();
    Tap({400, 300});
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(p->ups, 1);
    Tap({10, 10});  // beside it
    EXPECT_EQ(p->downs, 1);
    // A layer the camera does not show is not pressed.
    box->layer = 9;
    // Clears bit 9 and leaves the other bits set, so the box's layer is the one hidden; downs
    // staying at 1 shows the same tap no longer lands.
    camera->cullingMask = ~(1 << 9);
    Tap({400, 300});
    EXPECT_EQ(p->downs, 1);
}

TEST_F(PointerPickerTest, AReleaseOverThePressedObjectIsAClick) {
    GameObject* box = GameObject::Create("box");
    box->AddComponent<BoxCollider>();
    auto* p = box->AddComponent<Pressable>();
    Tap({400, 300});
    EXPECT_EQ(p->clicks, 1);
    // Pressed on it, released beside it: up, but no click.
    InputSimulator::MoveMouse({400, 300});
    InputSimulator::PressMouse(0);
    Frames(1);
    InputSimulator::MoveMouse({10, 10});
    Frames(1);
    InputSimulator::ReleaseMouse(0);
    Frames(1);
    // One up from the tap and one from the release beside the box: the up goes to the object that
    // was pressed, wherever the pointer is by then.
    EXPECT_EQ(p->ups, 2);
    EXPECT_EQ(p->clicks, 1);
    // Pressed beside it, released on it: nothing.
    InputSimulator::MoveMouse({10, 10});
    InputSimulator::PressMouse(0);
    Frames(1);
    InputSimulator::MoveMouse({400, 300});
    Frames(1);
    InputSimulator::ReleaseMouse(0);
    Frames(1);
    EXPECT_EQ(p->ups, 2);
    EXPECT_EQ(p->clicks, 1);
}

TEST_F(PointerPickerTest, TwoDimensionalCollidersArePressedToo) {
    camera->orthographic = true;
    GameObject* card = GameObject::Create("card");
    // A 2D collider takes the place of the 3D box here, with the same callback expected.
    card->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* p = card->AddComponent<Pressable>();
    Tap({400, 300});
    EXPECT_EQ(p->downs, 1);
}

}  // namespace
