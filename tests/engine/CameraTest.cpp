/*
 * Checks which camera counts as the main one and where a camera's aspect ratio comes from.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {};

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("untagged")->AddComponent<Camera>();
    GameObject* off = GameObject::Create("off");
    off->tag = "MainCamera";
    off->AddComponent<Camera>()->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* on = GameObject::Create("on");
    on->tag = "MainCamera";
    Camera* cam = on->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // Switching off the object is enough to lose the main camera, though the component itself
    // stays enabled.
    on->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* cam = GameObject::Create("c")->AddComponent<Camera>();
    Screen::SetResolution(1000, 500);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->SetAspect(0.75f);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
    // The reset drops the 0.75 set above, so the next resize counts again: 300 / 600 gives 0.5.
    cam->ResetAspect();
    Screen::SetResolution(300, 600);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

}  // namespace
