/*
 * Runs the world HUD in a loaded World scene, and the zoom intro and camera background on objects
 * of their own. The fixture boots the services and logs in first; a test then loads the scene or
 * adds a component, lets some frames pass and reads the public fields. Frames last 1/64 s unless a
 * test gives another length. Several values, such as displayedIncoming and devicesSource, are
 * static and outlive a scene.
 */
#include "ui/hud/UIWorldView.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

#include "ui/hud/NuvixCameraDevice.h"
#include "ui/hud/UIWorldViewZoomIntro.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class UIWorldViewTest : public uitest::ServicesTest {
protected:
    UIWorldViewTest() {
        Boot();
        LogIn();
    }
    // Looks the HUD up afresh on each call and uses the result unchecked, so call it only once the
    // World scene has been loaded and has had its frames.
    static UIWorldView* Hud() { return GameObject::Find("CanvasWorld")->GetComponent<UIWorldView>(); }
};

TEST_F(UIWorldViewTest, StartingSetsWorldModeAndForgetsAWindowLeftOpen) {
    UIWorldView::displayedIncoming = true;  // left by an earlier world
    SceneManager::LoadScene("World");
    Frames(2);
    EXPECT_FALSE(UIWorldView::displayedIncoming);
    EXPECT_EQ(UIMain::currentMode, UIMain::MODE_UI_MAIN::World);
    // One coins counter on the screen: the top bar's, not the HUD's beside it.
    ASSERT_TRUE(Hud()->coinsIndicatorWorld);
    // The HUD's counter must be switched off itself, whereas the top bar's must be active together
    // with all its parents, or it would not be on the screen.
    EXPECT_FALSE(Hud()->coinsIndicatorWorld->gameObject()->activeSelf());
    ASSERT_TRUE(Bar() && Bar()->coinsIndicator);
    EXPECT_TRUE(Bar()->coinsIndicator->gameObject()->activeInHierarchy());
}

TEST_F(UIWorldViewTest, TheWindowIsSizedOnceAndHidesAtOnce) {
    int agentEnabled = 0;
    UIWorldView::enableCompanionAgent = [&] { ++agentEnabled; };
    SceneManager::LoadScene("World");
    Frames(2);
    UIWorldView* hud = Hud();
    hud->ShowWindowsIncomingActivity();
    // Leaves the window time to become fully opaque before its alpha is read.
    Frames(30);
    EXPECT_TRUE(UIWorldView::displayedIncoming);
    EXPECT_FLOAT_EQ(hud->contWindowsIncomingActivity->alpha, 1.0f);
    EXPECT_TRUE(hud->canvasGroupWorld->blocksRaycasts);
    const float w = hud->wWindows;
    EXPECT_GT(w, 0.0f);
    EXPECT_FLOAT_EQ(hud->hWindows, w * 1.5f);
    // A size the HUD would not choose itself: if the second showing sized the window again, the
    // width of 1 would be gone.
    hud->windowsIncomingActivity->SetSizeDelta({1, 1});
    hud->HideWindowsIncomingActivity();
    Frames(2);
    EXPECT_FALSE(UIWorldView::displayedIncoming);
    EXPECT_EQ(agentEnabled, 1);
    EXPECT_FLOAT_EQ(hud->contWindowsIncomingActivity->alpha, 0.0f);
    EXPECT_FALSE(hud->canvasGroupWorld->interactable);
    hud->ShowWindowsIncomingActivity();
    EXPECT_FLOAT_EQ(hud->windowsIncomingActivity->sizeDelta().x, 1.0f) << "sized only the first time";
}

// Stores whatever it is given without clamping, so a step beyond the range of 2 to 10 stays
// visible to the tests. It starts at 0, outside that range, so a reading of 10 must have been set
// by the intro.
struct FakeZoom : CameraZoom {
    float value = 0.0f;
    float zoom() const override { return value; }
    void SetZoom(float v) override { value = v; }
    float minZoom() const override { return 2.0f; }
    float maxZoom() const override { return 10.0f; }
};

TEST_F(UIWorldViewTest, ZoomIntroGlidesFromTheFarthestToTheClosest) {
    FakeZoom zoom;
    auto* intro = GameObject::Create("Intro")->AddComponent<UIWorldViewZoomIntro>();
    intro->zoomControl = &zoom;
    // 16 / 64 = 0.25 per frame, so the 8 units from 10 to 2 take 32 frames, well within the 60 run
    // below.
    intro->speed = 16.0f;  // a quarter unit per frame
    Frames(1);
    EXPECT_FLOAT_EQ(zoom.value, 10.0f);
    Frames(60);
    EXPECT_FALSE(intro->goRun);
    EXPECT_LE(zoom.value, 2.0f);
    // Accepts a stop up to one step of 0.25 below the closest zoom, plus a little for rounding.
    EXPECT_GT(zoom.value, 2.0f - 0.25f - 1e-4f);
}

// On a loaded machine's long frames (each a third of a second for the game) the glide stops
// at the closest zoom, never past it.
TEST_F(UIWorldViewTest, ZoomIntroOnLongFramesStopsAtTheClosest) {
    FakeZoom zoom;
    auto* intro = GameObject::Create("Intro")->AddComponent<UIWorldViewZoomIntro>();
    intro->zoomControl = &zoom;
    // At a third of a second per frame each step is about 3.33: 10, 6.67, 3.33, and the next would
    // land near 0 if it were not stopped at 2.
    intro->speed = 10.0f;
    float lowest = zoom.maxZoom();
    for (int i = 0; i < 12; ++i) {
        Frames(1, 1.0f);
        // Taken after every frame, so going past 2 and coming back would be caught too. The fake's
        // initial 0 is not counted, since the first frame has already replaced it.
        lowest = std::min(lowest, zoom.value);
    }
    EXPECT_FALSE(intro->goRun);
    EXPECT_FLOAT_EQ(lowest, 2.0f);
    EXPECT_FLOAT_EQ(zoom.value, 2.0f);
}

TEST_F(UIWorldViewTest, CameraBackgroundAsksOnceThenFallsBackToColours) {
    Platform::SetCameraPermissionAnswer(false);
    // Only the difference is compared, so requests made before this point do not matter.
    const int before = Platform::cameraPermissionRequests();
    auto* cam = GameObject::Create("CameraBackground")->AddComponent<NuvixCameraDevice>();
    Frames(30);
    EXPECT_EQ(Platform::cameraPermissionRequests(), before + 1);
    EXPECT_TRUE(cam->rainbow);
    EXPECT_FALSE(cam->camAvailable);
}

TEST_F(UIWorldViewTest, CameraBackgroundUsesTheLastBackCamera) {
    Platform::SetCameraPermissionAnswer(true);
    // The flag marks a front camera. Two back cameras are listed so that taking the first one
    // would give "back1" and fail.
    NuvixCameraDevice::devicesSource = [] {
        return std::vector<NuvixCameraDevice::CameraDevice>{{"front", true}, {"back1", false}, {"back2", false}};
    };
    auto* cam = GameObject::Create("CameraBackground")->AddComponent<NuvixCameraDevice>();
    Frames(70);
    EXPECT_TRUE(cam->camAvailable);
    EXPECT_EQ(cam->backCam, "back2");
    cam->StopCam();
    EXPECT_FALSE(cam->camAvailable);

    // With no back camera to choose, the component falls back to the colours as it does when
    // permission is refused, and the newer component becomes the instance.
    NuvixCameraDevice::devicesSource = [] { return std::vector<NuvixCameraDevice::CameraDevice>{{"front", true}}; };
    auto* frontOnly = GameObject::Create("CameraBackground2")->AddComponent<NuvixCameraDevice>();
    Frames(5);
    EXPECT_TRUE(frontOnly->rainbow);
    EXPECT_EQ(NuvixCameraDevice::instance.get(), frontOnly);
}

}  // namespace
