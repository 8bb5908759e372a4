/*
 * Checks the immediate-mode GUI, where buttons exist only as calls made in OnGUI during a frame. A
 * behaviour draws two buttons and counts the calls that return true, while the tests feed touches
 * or the mouse and run frames. ImmediateGui lists the controls of the latest frame, with their
 * rectangles turned from top-left to bottom-left pixels.
 */
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/ImmediateGui.h"

#include "support/UITestSupport.h"

using namespace engine;

namespace {

// Two buttons drawn each frame while `shown`; counts their clicks.
class TwoButtons : public Behaviour {
public:
    // When false, OnGUI still runs and counts its frame but makes no GUI calls.
    bool shown = true;
    int ok = 0, cancel = 0, frames = 0;
    void OnGUI() override {
        ++frames;
        if (!shown) return;
        if (GUI::Button(Rect(50, 10, 150, 50), "OK")) ++ok;
        if (GUI::Button(Rect(50, 60, 150, 50), "Cancel")) ++cancel;
    }
};
ENGINE_COPYABLE(TwoButtons);

class GUITest : public uitest::UITest {
protected:
    // The screen is 600 high: a rectangle from the top at y maps to 600 - y - height.
    static constexpr Vector2 kOk{125, 600 - 35};
    static constexpr Vector2 kCancel{125, 600 - 85};
    // Created while the fixture is constructed, after its base class and before the test body, so
    // the first frame already draws the buttons.
    TwoButtons* buttons = GameObject::Create("Buttons")->AddComponent<TwoButtons>();
};

TEST_F(GUITest, OnGUIRunsEachFrameAndAButtonClicksOnAReleaseInsideIt) {
    Frames(2);
    // Two frames give exactly two calls: OnGUI runs once a frame here.
    EXPECT_EQ(buttons->frames, 2);
    const auto& controls = ImmediateGui::Current().controls();
    // An assertion and not an expectation, because the next lines index the list.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].text, "OK");
    EXPECT_EQ(controls[1].screen, Rect(50, 600 - 110, 150, 50)) << "top-left pixels turned to the screen's";

    Tap(0, kOk);
    EXPECT_EQ(buttons->ok, 1);
    EXPECT_EQ(buttons->cancel, 0);
    Tap(0, kCancel);
    EXPECT_EQ(buttons->cancel, 1);

    // A mouse too, and held: the button shows as held until the release.
    InputSimulator::MoveMouse(kOk);
    InputSimulator::PressMouse();
    Frames(2);
    EXPECT_TRUE(ImmediateGui::Current().controls()[0].held);
    EXPECT_EQ(buttons->ok, 1) << "a press alone is no click";
    InputSimulator::ReleaseMouse();
    Frames(1);
    EXPECT_EQ(buttons->ok, 2);
    EXPECT_FALSE(ImmediateGui::Current().controls()[0].held);
}

// A click needs the press and the release inside the same button.
TEST_F(GUITest, APressThatBeganOrEndedElsewhereIsNoClick) {
    Frames(1);
    struct Case {
        const char* what;
        Vector2 from, to;
    };
    for (const Case& c : {Case{"dragged off", kOk, {400, 300}}, Case{"dragged on", {400, 300}, kOk},
                          Case{"from one button to the other", kOk, kCancel}}) {
        InputSimulator::PressFinger(0, c.from);
        Frames(1);
        InputSimulator::MoveFinger(0, c.to);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
        // The counters are not reset between cases, so the sum must stay 0 throughout.
        EXPECT_EQ(buttons->ok + buttons->cancel, 0) << c.what;
    }
}

TEST_F(GUITest, AFrameWithoutCallsListsNoControlsAndADisabledBehaviourDrawsNone) {
    Frames(1);
    buttons->shown = false;
    Frames(1);
    EXPECT_TRUE(ImmediateGui::Current().controls().empty());
    buttons->shown = true;
    // Shown is true again, so it is the disabled state alone that keeps the buttons away.
    buttons->SetEnabled(false);
    const int before = buttons->frames;
    Frames(1);
    EXPECT_EQ(buttons->frames, before);
    EXPECT_TRUE(ImmediateGui::Current().controls().empty());
}

}  // namespace
