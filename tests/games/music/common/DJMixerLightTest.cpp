#include "games/music/common/DJMixerLight.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

constexpr float DT = 1.0f / 64.0f;

class DJMixerLightTest : public testsupport::EngineTest {
protected:
    DJMixerLightTest() { Frames(1); }  // a frame time for the first switch-on's step
    // A light with an 0.8-alpha sprite, initialised with the generator at `seed`.
    DJMixerLight* Light(uint32_t seed) {
        GameObject* go = GameObject::Create("Light");
        auto* sprite = go->AddComponent<SpriteRenderer>();
        sprite->color = Color(1.0f, 0.5f, 0.2f, 0.8f);
        auto* light = go->AddComponent<DJMixerLight>();
        go->SetActive(false);
        Random::InitState(seed);
        light->TurnOnLight(1.0f);
        return light;
    }
    static float Alpha(DJMixerLight* l) { return l->image->color.a; }
    static float Angle(DJMixerLight* l) { return DeltaZ(l->transform()->localEulerAngles().z); }
    static float DeltaZ(float z) { return z > 180.0f ? z - 360.0f : z; }
};

TEST_F(DJMixerLightTest, FirstSwitchOnInitialisesThenPulsesBetweenPointOneAndItsOwnAlphaAndSwaysToOneSide) {
    DJMixerLight* light = Light(7);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    EXPECT_TRUE(light->initialized());
    EXPECT_FLOAT_EQ(light->maxValue, 0.8f);
    EXPECT_GE(light->startDelay, -DT);
    EXPECT_LE(light->startDelay, 1.0f);
    const float side = light->side;
    EXPECT_EQ(std::abs(side), 3.0f);
    float low = 1.0f, high = 0.0f, maxAngle = 0.0f;
    int flips = 0;
    bool wasRising = light->turnOn;
    for (int i = 0; i < 64 * 4; ++i) {
        Frames(1);
        low = std::min(low, Alpha(light));
        high = std::max(high, Alpha(light));
        maxAngle = std::max(maxAngle, std::abs(Angle(light)));
        EXPECT_GE(Angle(light) * side, -0.01f) << "swayed to the other side";
        if (light->turnOn != wasRising) ++flips, wasRising = light->turnOn;
    }
    EXPECT_NEAR(low, 0.1f, 2 * DT);
    EXPECT_NEAR(high, 0.8f, 2 * DT);
    EXPECT_GE(flips, 4);  // down, up, down, up at 1 alpha unit a second
    EXPECT_NEAR(maxAngle, 3.0f, 3 * 3.0f * DT);
    light->TurnOffLight();
    EXPECT_FALSE(light->gameObject()->activeSelf());
}

TEST_F(DJMixerLightTest, OffAndOnAgainGoesOnFromWherePulseAndSwayStopped) {
    // A light paused for 100 frames against one that ran as many steps without a pause.
    DJMixerLight* paused = Light(11);  // a step at once, then one a frame
    Frames(99);
    DJMixerLight* steady = Light(11);
    Frames(1);
    paused->TurnOffLight();
    const float alpha = Alpha(paused);
    Frames(100);
    EXPECT_EQ(Alpha(paused), alpha);
    paused->TurnOnLight(1.0f);
    Frames(50);
    // 1 + 100 + 1 + 50 steps each.
    EXPECT_FLOAT_EQ(Alpha(paused), Alpha(steady));
    EXPECT_NEAR(Angle(paused), Angle(steady), 1e-3f);
    EXPECT_EQ(paused->turnOn, steady->turnOn);
    EXPECT_EQ(paused->side, steady->side);
}

TEST_F(DJMixerLightTest, AtSpeedOnePointFiveItPulsesAndSwaysOnePointFiveTimesAsFast) {
    DJMixerLight* slow = Light(5);
    DJMixerLight* fast = Light(5);
    fast->TurnOnLight(1.5f);
    EXPECT_EQ(fast->speed, 1.5f);
    // Past the start delay, then count turns of the pulse and of the sway over 12 s.
    Frames(64);
    int pulses[2] = {0, 0}, sways[2] = {0, 0};
    bool rising[2] = {slow->turnOn, fast->turnOn};
    float sides[2] = {slow->side, fast->side};
    for (int i = 0; i < 64 * 12; ++i) {
        Frames(1);
        DJMixerLight* lights[2] = {slow, fast};
        for (int k = 0; k < 2; ++k) {
            if (lights[k]->turnOn != rising[k]) ++pulses[k], rising[k] = lights[k]->turnOn;
            if (lights[k]->side != sides[k]) ++sways[k], sides[k] = lights[k]->side;
        }
    }
    // 0.7 alpha units each way at 1 and 1.5 a second; 3 degrees each way at 3 and 4.5 a second.
    EXPECT_NEAR(pulses[0], 12.0 / 0.7, 1.5);
    EXPECT_NEAR(pulses[1], 1.5 * 12.0 / 0.7, 1.5);
    EXPECT_NEAR(sways[0], 12, 1);
    EXPECT_NEAR(sways[1], 18, 1);
}

}  // namespace
