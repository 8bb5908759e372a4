#include "engine/present/SdlMicrophoneCapture.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine;

// SDL's disk driver stands in for a sound card: its capture device reads raw samples from a
// file on SDL's own capture thread, which fills the ring this reads.
TEST(SdlMicrophoneCaptureTest, TheCaptureThreadsSamplesArriveInOrder) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "the sound system is already open with another driver";
    testsupport::TempDir dir;
    const std::string raw = dir.path() + "/in.raw";
    std::vector<float> ramp(8000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 8000.0f;
    std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(ramp.data()), ramp.size() * sizeof(float));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        SdlMicrophoneCapture capture;
        const std::vector<std::string> devices = capture.Devices();
        std::string error;
        ASSERT_TRUE(capture.Open(devices.empty() ? "" : devices.front(), 8000, &error)) << error;
        std::vector<float> got;
        // The device's thread runs on its own; wait for it, bounded by real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (got.size() < 4000 && std::chrono::steady_clock::now() < until) {
            capture.Read(got, 0);
            std::this_thread::yield();
        }
        capture.Close();
        ASSERT_GE(got.size(), 4000u);
        for (size_t i = 0; i < 4000; ++i) ASSERT_FLOAT_EQ(got[i], ramp[i]) << i;
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_DISKAUDIODELAY");
}

}  // namespace
