/*
 * Exercises the maintenance window twice over: first its size calculation as plain arithmetic,
 * then the live window. The fixture loads MenuHouses, creates a ViewManager with a top bar and
 * attaches the window to it. The test shows the window through the maintenance result, compares
 * its measurements with those calculated for the current canvas, then taps the retry button by
 * simulated touch. That tap has to hide the window and make MainApp the active scene while
 * newScene stays empty.
 */
#include "ui/windows/UIWindowsMaintenance.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

TEST(MaintenanceSizes, ByDeviceClass) {
    const MaintenanceSizes tablet = MaintenanceSizes::For(700.0f, 1000.0f, true);
    // The 399 is 0.57 of the 700 width, whereas the phone's 144 below is 0.8 of its 180, so the
    // device class changes the proportion.
    EXPECT_FLOAT_EQ(tablet.wW, 399.0f);
    EXPECT_FLOAT_EQ(tablet.hW, 399.0f * 1.3f);
    EXPECT_FLOAT_EQ(tablet.buttonSize.x, 700.0f / 2.5f);
    EXPECT_FLOAT_EQ(tablet.buttonSize.y, 700.0f / 8.75f);
    EXPECT_FLOAT_EQ(tablet.panelPosition.y, 50.0f);
    EXPECT_FLOAT_EQ(tablet.titlePosition.y, -0.12f * 399.0f * 1.3f);
    EXPECT_FLOAT_EQ(tablet.titleSize.y, 700.0f / 2.5f / 1.4f / 2.5f * 0.5f);
    EXPECT_FLOAT_EQ(tablet.buttonY, -0.9f * 700.0f / 2.5f / 1.4f);

    const MaintenanceSizes phone = MaintenanceSizes::For(180.0f, 320.0f, false);
    EXPECT_FLOAT_EQ(phone.wW, 144.0f);
    EXPECT_FLOAT_EQ(phone.buttonSize.x, 100.0f);
    EXPECT_FLOAT_EQ(phone.buttonSize.y, 180.0f / 6.3f);
}

class UIWindowsMaintenanceTest : public testsupport::EngineTest {
protected:
    UIWindowsMaintenanceTest() {
        SceneRegistry::Clear();
        RegisterBuildList();
        SceneManager::LoadScene(SceneName(SCENE::MenuHouses));
        Frames(1);
        vm = GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        topBar = GameObject::Create("TopBar")->AddComponent<CanvasGroup>();
        // The bar is read again after the retry has changed the scene, so it has to outlive
        // MenuHouses.
        DontDestroyOnLoad(topBar->gameObject());
        vm->canvasGroupUIMain = topBar;
        window = UIWindowsMaintenance::AttachTo(*vm);
    }
    ~UIWindowsMaintenanceTest() override {
        // The player goes first, while the scenes are still registered.
        player.reset();
        SceneRegistry::Clear();
    }
    ViewManager* vm;
    CanvasGroup* topBar;
    UIWindowsMaintenance* window;
};

TEST_F(UIWindowsMaintenanceTest, Result503ShowsTheSizedWindowAndRetryLoadsMainAppDirectly) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->rectWindows);
    ASSERT_TRUE(window->textTitle);
    ASSERT_TRUE(window->button);
    EXPECT_TRUE(vm->ShowWindowForResult(ViewManager::RESULT_MAINTENANCE));
    EXPECT_EQ(vm->uIWindowsMaintenance->alpha, 1.0f);
    EXPECT_TRUE(vm->uIWindowsMaintenance->blocksRaycasts);
    const MaintenanceSizes s = MaintenanceSizes::For(ViewManager::canvasWidth, ViewManager::canvasHeight,
                                                     DeviceMetrics::IsTabletWidth(ViewManager::canvasWidth));
    // Keeps the next comparison from passing as zero against zero.
    EXPECT_GT(window->wW, 0.0f);
    EXPECT_FLOAT_EQ(window->wW, s.wW);
    EXPECT_FLOAT_EQ(window->rectWindows->sizeDelta().y, s.hW);
    EXPECT_FLOAT_EQ(window->button->sizeDelta().x, s.buttonSize.x);

    // The retry button, tapped through the event system.
    EventSystem::current();
    Frames(1);
    const Vector2 centre = window->button->GetScreenRect().center();
    InputSimulator::PressFinger(0, centre);
    Frames(1);
    // Press and release fall in different frames, so the event system meets them as two steps of
    // one tap.
    InputSimulator::ReleaseFinger(0);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), SceneName(SCENE::MainApp));
    EXPECT_EQ(vm->uIWindowsMaintenance->alpha, 0.0f);
    EXPECT_FALSE(vm->uIWindowsMaintenance->blocksRaycasts);
    EXPECT_EQ(topBar->alpha, 0.0f);     // stays hidden until a later screen shows it
    EXPECT_TRUE(vm->newScene.empty());  // not through the Loader road
}

}  // namespace
