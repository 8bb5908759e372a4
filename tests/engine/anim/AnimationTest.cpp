/*
 * Plays a small clip, built from JSON, that moves a child object, and checks the child's place
 * against the time played. One test steps the component by hand to get exact times for each wrap
 * mode, another lets the player's loop run it at half speed. The last feeds the JSON reader broken
 * clips, which must give a null clip and a reason.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnimationTest : public testsupport::EngineTest {};

// The curve's path "arm" names a child of the animated object, so a test needs a child of that
// name. Its x goes from 0 to 4 in 2 seconds, 2 units a second.
std::shared_ptr<AnimationClip> Clip(const std::string& wrap) {
    return AnimationClip::FromJson(R"({"name": "slide", "length": 2, "wrapMode": ")" + wrap + R"(",
        "curves": [{"path": "arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 4, 0, 0]]}]})");
}

TEST_F(AnimationTest, ClipsPlayByNameAndWrapOnceLoopPingPongOrClamp) {
    struct Case {
        const char* wrap;
        float at;         // seconds played
        float x;          // the arm's place then
        bool playing;     // still playing
        float stateTime;  // the state's time then
    };
    // Past the 2 second end, Loop at 2.5 is 0.5 into the next round, so x is 1, while PingPong has
    // come back 0.5 from the end, so x is 3. Both states keep the unwrapped 2.5; only Once stops
    // and sets its time to 0.
    const Case cases[] = {
        {"Once", 1.0f, 2.0f, true, 1.0f},         {"Once", 2.5f, 4.0f, false, 0.0f},  // ends on its last pose
        {"Loop", 2.5f, 1.0f, true, 2.5f},         {"PingPong", 2.5f, 3.0f, true, 2.5f},
        {"ClampForever", 3.0f, 4.0f, true, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wrap) + " " + std::to_string(c.at));
        GameObject* go = GameObject::Create("thing");
        GameObject* arm = GameObject::Create("arm", go);
        auto* anim = go->AddComponent<Animation>();
        // Time then moves only through Play and Advance below.
        anim->playAutomatically = false;
        auto clip = Clip(c.wrap);
        ASSERT_NE(clip, nullptr);
        anim->AddClip(clip, "slide");
        EXPECT_EQ(anim->GetClipCount(), 1);
        EXPECT_FALSE(anim->Play("missing"));
        ASSERT_TRUE(anim->Play("slide"));
        anim->Advance(c.at);
        EXPECT_NEAR(arm->transform()->localPosition.x, c.x, 1e-4f);
        EXPECT_EQ(anim->IsPlaying("slide"), c.playing);
        EXPECT_EQ(anim->isPlaying(), c.playing);
        EXPECT_NEAR(anim->GetState("slide")->time, c.stateTime, 1e-4f);
        EXPECT_FLOAT_EQ(anim->GetState("slide")->length(), 2.0f);
    }
}

TEST_F(AnimationTest, AStateRunsAtItsSpeedAndTheDefaultClipPlaysByItselfInTheLoop) {
    GameObject* go = GameObject::Create("thing");
    GameObject* arm = GameObject::Create("arm", go);
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Clip("Loop"), "slide");
    anim->GetState("slide")->speed = 0.5f;
    // One second at speed 0.5 is 0.5 seconds of the clip, so x is near 1; the wide tolerance
    // leaves room for a frame more or less.
    player->RunFor(1.0f, 1.0f / 64.0f);  // started by itself, at half speed
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(arm->transform()->localPosition.x, 1.0f, 0.1f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, DamagedClipsAreRefusedWithAReason) {
    // Among these are keys out of time order, an empty key list, a huge value, and blend shape
    // keys with no shape name, with four numbers instead of two, or with a weight outside 0 to
    // 100.
    const char* bad[] = {
        "not json",
        R"({"length": 0})",
        R"({"length": 1, "wrapMode": "Sometimes"})",
        R"({"length": 1, "curves": [{"property": "colour", "keys": [[0, 0, 0, 0]]}]})",
        R"({"length": 1, "curves": [{"keys": [[1, 0, 0, 0], [0, 0, 0, 0]]}]})",
        R"({"length": 1, "curves": [{"keys": [[0, 1e30, 0, 0]]}]})",
        R"({"length": 1, "curves": [{"keys": []}]})",
        R"({"length": 1, "curves": [{"property": "blendShape.", "keys": [[0, 10]]}]})",
        R"({"length": 1, "curves": [{"property": "blendShape.smile", "keys": [[0, 0, 0, 0]]}]})",
        R"({"length": 1, "curves": [{"property": "blendShape.smile", "keys": [[0, 101]]}]})",
        R"({"length": 1, "curves": [{"property": "blendShape.smile", "keys": [[0, -1]]}]})",
    };
    for (const char* text : bad) {
        std::string why;
        EXPECT_EQ(AnimationClip::FromJson(text, &why), nullptr) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

}  // namespace
