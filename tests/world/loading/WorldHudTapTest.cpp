// The buttons over the World as a child reaches them: taps through the input simulator at the
// middle of each button, on the World scene its builder makes and the top bar the game shows
// over it.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "ui/hud/UIWorldView.h"
#include "util/scene/ScreenTarget.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class WorldHudTapTest : public worldtest::WorldSceneTest {
protected:
    // The active object of that name (or path end).
    static GameObject* Named(const std::string& name) { return ScreenTarget::Find(name); }
    // A finger down and up at the middle of the object, which must be on the screen and the
    // topmost target there (nothing drawn over it takes the tap).
    void Tap(const std::string& name) {
        GameObject* target = Named(name);
        ASSERT_NE(target, nullptr) << name << " is not shown";
        const auto rect = ScreenTarget::RectOf(target);
        ASSERT_TRUE(rect.has_value()) << name << " has no place on the screen";
        const Vector2 at = rect->center();
        ASSERT_TRUE(Rect(0, 0, Screen::width(), Screen::height()).Contains(at)) << name << " is off the screen";
        const auto hits = EventSystem::current().RaycastAll(at);
        ASSERT_FALSE(hits.empty()) << name << " takes no taps";
        bool onIt = false;
        for (Transform* t = hits.front().gameObject->transform(); t; t = t->parent()) onIt |= t->gameObject() == target;
        ASSERT_TRUE(onIt) << hits.front().gameObject->name << " is over " << name << " at " << at.x << "," << at.y
                          << " rect " << rect->x << "," << rect->y << " " << rect->width << "x" << rect->height
                          << " screen " << Screen::width() << "x" << Screen::height() << " dpi " << Screen::dpi();
        InputSimulator::PressFinger(0, at);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(2);
    }
    void EnterTheWorld() {
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
        ASSERT_TRUE(
            StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; }));
        RunFor(1.0f);
    }
};

// The language pop-up opens and closes, the music switch flips, the view button changes the
// camera's projection, and the back button leads to the houses menu.
TEST_F(WorldHudTapTest, TheTopBarsButtonsAnswerTaps) {
    EnterTheWorld();
    ASSERT_FALSE(HasFatalFailure());

    Tap("ButtonLanguage");
    ASSERT_NE(Named("WindowsLanguages"), nullptr) << "the languages did not open";
    Tap("ButtonLanguage");
    EXPECT_EQ(Named("WindowsLanguages"), nullptr) << "the languages did not close";

    const int music = DataManager::SOUND_BACKGROUND_APP;
    Tap("SwitchSound");
    EXPECT_NE(DataManager::SOUND_BACKGROUND_APP, music);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const bool orthographic = camera->orthographic;
    Tap("ButtonView3D");
    EXPECT_NE(camera->orthographic, orthographic);
    Tap("ButtonView3D");
    EXPECT_EQ(camera->orthographic, orthographic);

    Tap("ButtonBack");
    EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name() == SceneName(SCENE::MenuHouses); }))
        << "still in " << SceneManager::GetActiveScene().name();
}

// The window a portal opens fits the screen and closes with its close button.
TEST_F(WorldHudTapTest, TheIncomingActivityWindowClosesWithItsButton) {
    EnterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    auto* hud = FindObjectOfType<UIWorldView>();
    ASSERT_NE(hud, nullptr);
    hud->ShowWindowsIncomingActivity();
    RunFor(1.0f);
    ASSERT_GT(hud->contWindowsIncomingActivity->alpha, 0.5f);
    // Whole on the landscape screen, its close button clear of the top bar.
    const auto window = ScreenTarget::RectOf(hud->windowsIncomingActivity->gameObject());
    ASSERT_TRUE(window.has_value());
    EXPECT_GE(window->yMin(), 0.0f);
    EXPECT_LE(window->yMax(), static_cast<float>(Screen::height()));
    Tap("ButtonClose");
    RunFor(1.0f);
    EXPECT_LT(hud->contWindowsIncomingActivity->alpha, 0.5f);
}

}  // namespace
