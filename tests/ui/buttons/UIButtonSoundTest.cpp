/*
 * Checks the sound and the scale pulse that a button gives when touched. The fixture boots the
 * services, replaces the shared sound list with two short clips and reads back the clip that the
 * view service's source received.
 */
#include "ui/buttons/UIButtonSound.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class UIButtonSoundTest : public uitest::ServicesTest {
protected:
    UIButtonSoundTest() {
        Boot();
        ViewManager::instance->buttonSounds = {AudioClip::Create("click", 4410, 1, 44100),
                                               AudioClip::Create("close", 4410, 1, 44100)};
        button = GameObject::Create("Button")->AddComponent<UIButtonSound>();
        Frames(1);
    }
    std::string Played() const {
        auto* source = ViewManager::instance->soundUIButton.get();
        return source && source->clip ? source->clip->name : "";
    }
    UIButtonSound* button = nullptr;
};

// A button with two sounds switches between them on successive presses. After three presses the
// next in turn would be "close", so the plain press giving "click" shows that it ignores the
// alternation.
TEST_F(UIButtonSoundTest, TwoSoundButtonsAlternateAndPlainOnesClick) {
    std::vector<std::string> played;
    button->openAndClose = true;
    for (int i = 0; i < 3; ++i) {
        button->PlaySoundTouchButton();
        played.push_back(Played());
        Frames(40);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"click", "close", "click"}));
    button->openAndClose = false;
    button->PlaySoundTouchButton();
    EXPECT_EQ(Played(), "click");
}

// The scale jumps within the call, before a frame has run, and is exactly one again after the
// spring has settled.
TEST_F(UIButtonSoundTest, ThePulseSpringsBackToScaleOne) {
    button->PlaySoundTouchButton();
    EXPECT_GT(button->transform()->localScale.x, 1.0f);
    Frames(120);
    EXPECT_EQ(button->transform()->localScale, Vector3::one());
    EXPECT_FALSE(button->start);
    // A second pulse starts from rest, not from a leftover velocity.
    EXPECT_EQ(button->velocityStart, Vector3());
}

TEST_F(UIButtonSoundTest, AnInactiveButtonClicksWithoutAPulse) {
    button->SetEnabled(false);
    button->PlaySoundTouchButton();
    EXPECT_EQ(Played(), "click");
    EXPECT_EQ(button->transform()->localScale, Vector3::one());
}

}  // namespace
