// The screen-time window over the houses menu: shown at the limit, left only through the
// gate opened for more time.
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"

#include "core/screentime/NuvixScreenTimer.h"
#include "parents/support/ParentsFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class ScreenTimeTest : public parentstest::ParentsTest {
protected:
    ScreenTimeTest() {
        // As the game wires it: the limit reached in the houses menu shows the window.
        NuvixScreenTimer::showWindowsTimeLimit = [] {
            if (!ViewManager::instance) return;
            if (auto* window = LinkOf<TimeLimitWindowLink>(ViewManager::instance->uIWindowsTimeLimitAdvice))
                window->ShowWindowsTimeLimit();
        };
    }
    // In the menu with child 9's count one second short of the limit, until the window shows.
    void AtTheLimit() {
        Boot();
        LogIn();
        PlayerPrefs::SetInt(DataManager::USER_TIME_LIMIT + "9", 1799);
        EnterMenu();
        window = dynamic_cast<UIWindowsTimeLimitAdvice*>(ViewManager::instance->uIWindowsTimeLimitAdvice.get());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(StepUntil([&] { return window->canvasWindowsTimeLimit->alpha == 1.0f; }, 64 * 5));
    }
    Vector2 ContinueButton() const { return Centre(window->windowsAccessTimeLimit->Find("ButtonContinue")); }
    int Count() const { return PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT + "9"); }

    UIWindowsTimeLimitAdvice* window = nullptr;
};

TEST_F(ScreenTimeTest, AtTheLimitTheWindowBlocksTheHousesUntilARightHoldRestartsTheCount) {
    AtTheLimit();
    EXPECT_TRUE(window->canvasWindowsTimeLimit->blocksRaycasts);
    EXPECT_TRUE(UIParentsAccess::isOpeningTimeLimit);
    EXPECT_EQ(window->textTitle->text, DataManager::GetTextUI("ui_time_limit_time_title"));
    EXPECT_EQ(window->textContinue->text, DataManager::GetTextUI("ui_continue"));
    EXPECT_EQ(Count(), 1800);
    TouchHouse(CentreHouse(), Middle());
    RunSeconds(1.0f);
    EXPECT_EQ(Active(), "MenuHouses");

    // Continue opens the gate for more time, without a way out.
    Tap(ContinueButton());
    RunSeconds(0.6f);
    EXPECT_TRUE(gate->windowsAccessDisplayed);
    EXPECT_EQ(gate->currentTypeAccess, TYPE_ACCESS::TIME_LIMI);
    EXPECT_FALSE(gate->buttonExit->activeSelf());
    EXPECT_EQ(gate->textTitleWindowsAccess->text, DataManager::GetTextUI("ui_time_approve"));
    ASSERT_TRUE(gate->imgClock);
    EXPECT_EQ(gate->imgWindows->sprite, gate->imgClock);

    // A wrong touch (a short press, as a finger makes) closes the gate only.
    Hold(Centre(Option(false)), 0.15f);
    RunSeconds(0.6f);
    EXPECT_FALSE(gate->windowsAccessDisplayed);
    EXPECT_EQ(window->canvasWindowsTimeLimit->alpha, 1.0f);
    EXPECT_TRUE(window->canvasWindowsTimeLimit->blocksRaycasts);

    // Again, and a right hold: the window goes and the count starts from 0.
    Tap(ContinueButton());
    RunSeconds(0.6f);
    ASSERT_TRUE(gate->windowsAccessDisplayed);
    Hold(Centre(Option(true)), 1.7f);
    RunSeconds(0.2f);
    EXPECT_FALSE(gate->windowsAccessDisplayed);
    EXPECT_EQ(window->canvasWindowsTimeLimit->alpha, 0.0f);
    EXPECT_FALSE(window->canvasWindowsTimeLimit->blocksRaycasts);
    EXPECT_EQ(Count(), 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(UIParentsAccess::isOpeningTimeLimit);
    EXPECT_FALSE(UIMenuHouses::parentsAreaOpened);
    // The count restarts when the timer next starts counting: the next scene.
    TouchHouse(CentreHouse(), Middle());
    ASSERT_TRUE(GoTo("World"));
    RunSeconds(2.2f);
    EXPECT_EQ(Count(), 2);
}

TEST_F(ScreenTimeTest, EnteringTheParentsAreaHidesTheWindowWithoutAReset) {
    AtTheLimit();
    // The parents' button lies under the window: only the gate opened by code reaches it here.
    menu->ShowAccessParent();
    RunSeconds(0.6f);
    EXPECT_FALSE(UIParentsAccess::isOpeningTimeLimit);
    Hold(Centre(Option(true)), 1.7f);
    RunSeconds(1.6f);
    EXPECT_EQ(window->canvasWindowsTimeLimit->alpha, 0.0f);
    EXPECT_TRUE(UIMenuHouses::parentsAreaOpened);
    EXPECT_EQ(Count(), 1800);
}

}  // namespace
