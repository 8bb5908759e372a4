// The laughing toy pressed and rubbed with the mouse through its collider.
#include "util/motion/FunnyBehaviour.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

// Presses, rubs and releases a toy through simulated mouse input and checks which clip its audio
// source holds and whether it plays. The fixture places a main camera on the z axis, so the middle
// of the screen, (400, 300), hits the toy's box at the origin. A press sets clicked and starts a
// laugh; while clicked stays set, a fast enough move starts the next one once the source is
// silent. Time matters here: a clip lasts 0.1 s, so 16 frames, 0.25 s, outlast it and a single
// frame does not.
class FunnyBehaviourTest : public testsupport::EngineTest {
protected:
    FunnyBehaviourTest() {
        player->clock().fixedDeltaTime = 1.0f / 64.0f;
        Random::InitState(48);
        Screen::SetResolution(800, 600);  // a rub is more than 60 pixels in a step
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition(Vector3(0, 0, -10));
        cam->AddComponent<Camera>();
    }
    FunnyBehaviour* Toy(int clipCount) {
        GameObject* toy = GameObject::Create("Toy");
        toy->AddComponent<BoxCollider>()->size = Vector3(3, 3, 1);
        // Keeps the source silent until the toy starts it, so isPlaying can be read as proof of a
        // laugh.
        toy->AddComponent<AudioSource>()->playOnAwake = false;
        // The audio source is added first because the behaviour fills in its own audioSource; the
        // tests read that field but don't set it.
        auto* funny = toy->AddComponent<FunnyBehaviour>();
        for (int i = 0; i < clipCount; ++i)
            funny->clips.push_back(AudioClip::Create("laugh" + std::to_string(i), 800, 1, 8000));  // 0.1 s
        // Lets the components start before a test presses the mouse.
        Frames(1);
        return funny;
    }
};

// The press plays the first clip and the four rubs step on, wrapping at the end of the list. With
// two clips the five laughs use the indices 0, 1, 0, 1, 0.
TEST_F(FunnyBehaviourTest, EachLaughStepsTheClipAndNoneCutsAnotherShort) {
    struct Case {
        int clips;
        std::vector<std::string> played;
    } cases[] = {
        {3, {"laugh0", "laugh1", "laugh2", "laugh0", "laugh1"}},
        {1, {"laugh0", "laugh0", "laugh0", "laugh0", "laugh0"}},
        {2, {"laugh0", "laugh1", "laugh0", "laugh1", "laugh0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips);
        FunnyBehaviour* toy = Toy(c.clips);
        std::vector<std::string> played;
        InputSimulator::MoveMouse(Vector2(400, 300));
        InputSimulator::PressMouse(0);
        Frames(1);
        played.push_back(toy->audioSource->clip->name);
        EXPECT_TRUE(toy->clicked);
        const float pitch = toy->audioSource->pitch;
        EXPECT_GE(pitch, 1.1f);
        EXPECT_LE(pitch, 1.4f);
        // Rubs of 100 pixels a step, each after the last laugh ended.
        float x = 400;
        for (int rub = 0; rub < 4; ++rub) {
            Frames(16);
            ASSERT_FALSE(toy->audioSource->isPlaying());
            // The pointer swings 400, 500, 400, 500, 400, so it ends where it began and stays near
            // the toy.
            x = rub % 2 ? x - 100 : x + 100;
            InputSimulator::MoveMouse(Vector2(x, 300));
            Frames(1);
            ASSERT_TRUE(toy->audioSource->isPlaying()) << "rub " << rub;
            played.push_back(toy->audioSource->clip->name);
        }
        EXPECT_EQ(played, c.played);

        // A rub while a laugh plays starts nothing; a slow move none at all.
        const int next = toy->cid;
        InputSimulator::MoveMouse(Vector2(x + 100, 300));
        Frames(1);
        EXPECT_EQ(toy->cid, next) << "the laugh in progress is not cut";
        Frames(16);
        // Together these moves cover 160 pixels, well over the limit of 60, but the distance
        // counts per step and each step is 20.
        for (int i = 1; i <= 8; ++i) {
            InputSimulator::MoveMouse(Vector2(x + 100 + i * 20.0f, 300));
            Frames(1);
        }
        EXPECT_FALSE(toy->audioSource->isPlaying()) << "20 pixels a step is not a rub";

        // Released, rubbing the air does nothing.
        InputSimulator::ReleaseMouse(0);
        Frames(1);
        EXPECT_FALSE(toy->clicked);
        // The jump from x = 660 to 100 would be a rub if the button were still down.
        InputSimulator::MoveMouse(Vector2(100, 100));
        Frames(1);
        EXPECT_FALSE(toy->audioSource->isPlaying());
        EXPECT_EQ(toy->cid, next);
        // The next toy stands at the same place, so this one has to go first or both colliders
        // would lie under the pointer.
        Destroy(toy->gameObject());
        Frames(1);
    }
}

TEST_F(FunnyBehaviourTest, APressBesideTheToyOrAToyWithoutClipsIsSilent) {
    FunnyBehaviour* toy = Toy(0);
    InputSimulator::MoveMouse(Vector2(400, 300));
    InputSimulator::PressMouse(0);
    Frames(1);
    EXPECT_TRUE(toy->clicked);
    EXPECT_FALSE(toy->audioSource->isPlaying());
    InputSimulator::ReleaseMouse(0);
    Frames(1);
    // With a clip in the list, the silence below can only come from the press missing the toy.
    toy->clips.push_back(AudioClip::Create("laugh", 800, 1, 8000));
    InputSimulator::MoveMouse(Vector2(20, 20));
    InputSimulator::PressMouse(0);
    Frames(1);
    EXPECT_FALSE(toy->clicked);
    EXPECT_FALSE(toy->audioSource->isPlaying());
}

}  // namespace
}  // namespace vandoria
