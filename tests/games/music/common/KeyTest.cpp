/*
 * Simulated fingers press a bar in front of a camera, and the tests follow what the key does with
 * each touch. The key asks its owner whether presses are allowed, then sounds its note, reports
 * itself and dips for a moment. A touch that the owner refuses, or that lands on a control above
 * the bar, leaves all of this undone. The fixture builds the scene and runs two frames before a
 * test touches anything.
 */
#include "games/music/common/Key.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UI.h"

#include "support/UITestSupport.h"

using namespace engine;
using namespace vandoria;

namespace {

// Stands in for the game: the flag opens or holds the bars, and the list keeps the index of each
// press, so a double report would show too.
struct Owner : KeyOwner {
    bool enabled = true;
    std::vector<int> pressed;
    bool KeysEnabled() const override { return enabled; }
    void OnKey(Key& key) override { pressed.push_back(key.index); }
};

// One bar before the camera, and a button in the screen's top-left corner.
class KeyTest : public uitest::UITest {
protected:
    KeyTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        GameObject* bar = GameObject::Create("xylophone_bar_01");
        bar->transform()->localPosition = Vector3(0.0f, 0.0f, 3.0f);
        bar->AddComponent<BoxCollider>()->size = Vector3(3.0f, 0.3f, 0.3f);
        auto* source = bar->AddComponent<AudioSource>();
        // The source must be silent until a press, or the checks for playing would mean nothing.
        source->playOnAwake = false;
        source->clip = AudioClip::Create("DO", 8000, 1, 8000);
        key = bar->AddComponent<Key>();
        key->audio = source;
        key->parent = &owner;
        key->index = 3;
        Canvas* canvas = uitest::MakeCanvas();
        uitest::MakeButton("Exit", canvas->transform(), Vector2(400, 300), Vector2(120, 120));
        EventSystem::current();
        Frames(2);
    }
    Vector2 BarOnScreen() const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(Vector3(0.0f, 0.0f, 3.0f));
        return Vector2(s.x, s.y);
    }

    Owner owner;
    Key* key = nullptr;
};

TEST_F(KeyTest, APressPlaysTheNoteDipsTheBarAndBringsItBack) {
    InputSimulator::PressFinger(0, BarOnScreen() + Vector2(150, 0));  // the bar's right end, clear of the button
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    // No frame has run since the release, so the press counts when the finger goes down.
    EXPECT_EQ(owner.pressed, std::vector<int>{3});
    EXPECT_TRUE(key->audio->isPlaying());
    EXPECT_NEAR(key->transform()->localPosition.y, -0.1f, 1e-5f);
    // 14 frames are 0.219 s and the bar is still down; three more make 0.266 s and it is back
    // exactly where it began.
    Frames(14, 1.0f / 64);  // 0.22 s
    EXPECT_NEAR(key->transform()->localPosition.y, -0.1f, 1e-5f);
    Frames(3, 1.0f / 64);
    EXPECT_EQ(key->transform()->localPosition, Vector3(0.0f, 0.0f, 3.0f));
}

TEST_F(KeyTest, NoPressWhileTheGameHoldsTheBarsOrOverAControl) {
    owner.enabled = false;
    Tap(0, BarOnScreen() + Vector2(150, 0));
    EXPECT_TRUE(owner.pressed.empty());
    EXPECT_FALSE(key->audio->isPlaying());
    // Opening the bars again leaves the button as the only reason for the next tap to be refused.
    owner.enabled = true;
    Tap(0, BarOnScreen());  // the button lies over the bar's middle
    EXPECT_TRUE(owner.pressed.empty());
    EXPECT_EQ(key->transform()->localPosition, Vector3(0.0f, 0.0f, 3.0f));
}

}  // namespace
