// An image that scales while pressed, touched by a finger through the input simulator.
#include "ui/effects/ScaleOnClick.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/input/WorldPointerEvents.h"

#include "support/UITestSupport.h"

using namespace engine;
using namespace vandoria;

namespace {

// Puts a 200 x 200 card with its centre at (400, 300) and lets the three callbacks append words to
// one string, so a single comparison checks which events came, how often and in what order.
class ScaleOnClickTest : public uitest::UITest {
protected:
    ScaleOnClickTest() {
        Canvas* canvas = uitest::MakeCanvas();
        RectTransform* box = uitest::MakeBox("Card", canvas->transform(), Vector2(400, 300), Vector2(200, 200));
        box->gameObject()->AddComponent<Image>();
        scaler = box->gameObject()->AddComponent<ScaleOnClick>();
        scaler->actionOnPointerDown = [this](ScaleOnClick*) { log += "down "; };
        scaler->actionOnPointerUp = [this](ScaleOnClick*) { log += "up "; };
        scaler->actionOnPointerClick = [this](ScaleOnClick*) { log += "click "; };
        Frames(1);
    }
    Vector3 Scale() const { return scaler->transform()->localScale; }
    // Rounds to the nearest whole frame: 0.3 s is 19.2 frames and runs 19.
    void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f)); }

    ScaleOnClick* scaler = nullptr;
    std::string log;
};

TEST_F(ScaleOnClickTest, PressedItGrowsEasedOutAndReleasedItComesBackFlat) {
    InputSimulator::PressFinger(0, Vector2(400, 300));
    Frames(1);
    EXPECT_EQ(log, "down ");
    Frames(7);  // halfway: ease-out is past the middle
    // A linear growth from 1 to 1.2 would stand at 1.1 here, so the margin shows the easing.
    EXPECT_GT(Scale().x, 1.1f + 0.01f);
    Seconds(0.25f);
    EXPECT_EQ(Scale(), Vector3(1.2f, 1.2f, 0.0f));
    InputSimulator::ReleaseFinger(0);
    Seconds(0.3f);
    // A finger pressed and released on the card gives no click; the click comes by way of the
    // world pointer, tested below.
    EXPECT_EQ(log, "down up ");
    EXPECT_EQ(Scale(), Vector3(1.0f, 1.0f, 0.0f));
    // Flat (z 0), it still takes the next press.
    InputSimulator::PressFinger(0, Vector2(400, 300));
    Frames(1);
    EXPECT_EQ(log, "down up down ");
    InputSimulator::ReleaseFinger(0);
    Frames(1);
}

TEST_F(ScaleOnClickTest, SentToZeroItStaysThereWhenReleased) {
    InputSimulator::PressFinger(0, Vector2(400, 300));
    Seconds(0.125f);
    scaler->ScaleZero();  // the owner sends it away while it is held
    // The press was still growing the card. Dropping below 1.2 shows that the way to zero has
    // taken over from it.
    Seconds(0.125f);
    EXPECT_LT(Scale().x, 1.2f);
    InputSimulator::ReleaseFinger(0);
    Seconds(0.5f);
    EXPECT_EQ(log, "down up ");
    // The release is still reported but must not start the usual return to 1, which would bring
    // the card back into view.
    EXPECT_EQ(Scale(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(ScaleOnClickTest, AMouseReleasedOverItsColliderIsAClick) {
    GameObject* card = scaler->gameObject();
    // The picker stands in for a collider that covers the screen left of x 400. The image itself
    // spans 300 to 500, so points at x 100 miss it and the log gets neither down nor up.
    WorldPointerEvents::current().SetPicker([card](const Vector2& s) { return s.x < 400 ? card : nullptr; });
    Tap(0, Vector2(100, 100));
    EXPECT_EQ(log, "click ");
    InputSimulator::PressFinger(0, Vector2(100, 100));
    Frames(1);
    // The press began on the card, but at x 700 the picker returns nothing, so the release adds no
    // second click.
    InputSimulator::MoveFinger(0, Vector2(700, 100));
    Frames(1);
    InputSimulator::ReleaseFinger(0, Vector2(700, 100));
    Frames(1);
    EXPECT_EQ(log, "click ") << "released away from it";
}

}  // namespace
