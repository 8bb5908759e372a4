// The desktop's simulated device: keys from the window tilt it and it levels again; the
// reading reaches Input::acceleration, the keys still reach Input::GetKey; a right drag turns
// the gyroscope only when it has one.
#include "engine/present/SensorSimulator.h"

#include <cmath>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/present/InputPump.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;

SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

class SensorSimulatorTest : public testsupport::EngineTest {
protected:
    SensorSimulatorTest() { SensorSimulator::Get().Reset(); }
    ~SensorSimulatorTest() override { SensorSimulator::Get().Reset(); }
    // `seconds` of frames at 64 a second, the simulator stepped before each as the presenter does.
    void Hold(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) {
            SensorSimulator::Get().Step(1.0f / 64.0f);
            Frames(1, 1.0f / 64.0f);
        }
    }
    static void ExpectTilt(float rollDeg, float pitchDeg) {
        const float r = rollDeg * Mathf::Deg2Rad, p = pitchDeg * Mathf::Deg2Rad;
        const Vector3 a = Input::acceleration();
        EXPECT_NEAR(a.x, std::sin(r), 1e-3f);
        EXPECT_NEAR(a.y, std::sin(p), 1e-3f);
        EXPECT_NEAR(a.z, -std::cos(r) * std::cos(p), 1e-3f);
    }
};

TEST_F(SensorSimulatorTest, KeysTiltUpToTheLimitAndReleasedItLevels) {
    Hold(0.125f);
    ExpectTilt(0, 0);  // flat: (0, 0, -1)
    // Up held half a second: 45 degrees asked, 30 reached.
    InputPump::Handle(Key(SDL_KEYDOWN, SDLK_UP), 1.0f, 600);
    Hold(0.25f);
    ExpectTilt(0, 22.5f);
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow)) << "the key no longer reaches the game";
    Hold(0.25f);
    ExpectTilt(0, 30.0f);
    InputPump::Handle(Key(SDL_KEYUP, SDLK_UP), 1.0f, 600);
    Hold(0.125f);
    ExpectTilt(0, 18.75f);
    Hold(0.25f);
    ExpectTilt(0, 0);
    // D rolls right, A left, both at once hold still; S takes the top edge up.
    struct Case {
        SDL_Keycode keys[2];
        float roll, pitch;
    };
    // (0.125 s at 90 degrees a second: 11.25.)
    for (const Case& c : {Case{{SDLK_d, 0}, 11.25f, 0}, Case{{SDLK_a, 0}, -11.25f, 0}, Case{{SDLK_a, SDLK_d}, 0, 0},
                          Case{{SDLK_s, 0}, 0, -11.25f}, Case{{SDLK_RIGHT, SDLK_w}, 11.25f, 11.25f}}) {
        for (SDL_Keycode k : c.keys)
            if (k) InputPump::Handle(Key(SDL_KEYDOWN, k), 1.0f, 600);
        Hold(0.125f);
        ExpectTilt(c.roll, c.pitch);
        for (SDL_Keycode k : c.keys)
            if (k) InputPump::Handle(Key(SDL_KEYUP, k), 1.0f, 600);
        Hold(0.5f);
        ExpectTilt(0, 0);
    }
}

TEST_F(SensorSimulatorTest, RightDragTurnsTheGyroscopeOnlyWhenOneIsSimulated) {
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.state = SDL_BUTTON_RMASK;
    drag.motion.xrel = 40;
    InputPump::Handle(drag, 1.0f, 600);
    Hold(1.0f / 64.0f);
    EXPECT_EQ(SensorSimulator::Get().yaw, 0.0f) << "no gyroscope, nothing turns";
    SensorSimulator::Get().gyro = true;
    Input::gyro().enabled = true;
    InputPump::Handle(drag, 1.0f, 600);
    Hold(1.0f / 64.0f);
    EXPECT_FLOAT_EQ(SensorSimulator::Get().yaw, 10.0f);
    EXPECT_LT(Quaternion::Angle(Input::gyro().attitude(), Quaternion::Euler(0, 10, 0)), 0.01f);
}

}  // namespace
