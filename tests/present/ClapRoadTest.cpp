// The clap detector in the running program: its sample scene opened with --scene, the
// microphone given the two-clap file with --mic, the counts read from the log and the drawn
// texts, listening turned off by a tap, and, in a window, the pixels of the last frame
// (--screenshot).
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr const char* kTwoClaps = R"(timeout 30
expect scene ClapSample
expect log [ClapSample] clap 2
wait 1.5
expect text 2 visible
tap ButtonListening
expect log [ClapSample] listening off
quit
)";

class ClapRoadTest : public ::testing::Test {
protected:
    ClapRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
        std::filesystem::create_directories(run.shotsFolder);
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
    }
    testsupport::GameRunResult Play(const std::string& mic) const {
        return run.Play(kTwoClaps, {"--scene", "ClapSample", "--mic", mic, "--size", "1280x800", "--screenshot",
                                    run.shotsFolder + "/last.png"});
    }
    static std::string Sound(const char* name) {
        return std::string(VANDORIA_SOURCE_RESOURCES) + "/Sounds/Mic/" + name + ".wav";
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
};

TEST_F(ClapRoadTest, HeadlessTwoClapsOfTheMicrophoneFileCountTwo) {
    const testsupport::GameRunResult r = Play(Sound("two_claps"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[ClapSample] clap 3"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[ClapSample] whistle"), std::string::npos) << r.output;
}

TEST_F(ClapRoadTest, WithoutAMicrophoneTheSceneSaysSoAndCountsNothing) {
    const testsupport::GameRunResult r =
        run.Play("timeout 10\nexpect scene ClapSample\nexpect log [DynamicAudio] no microphone; not listening\nquit\n",
                 {"--scene", "ClapSample", "--mic", "none"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[ClapSample] clap"), std::string::npos);
}

// In a window: the clap counter's disc shows its white "2" and a ring of its colour for each
// clap; the whistle counter, listening too, shows a red ring for the claps it did not count.
TEST_F(ClapRoadTest, InAWindowTheClapCounterShowsTwoAndItsRings) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = Play(Sound("two_claps"));
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("last.png");
    ASSERT_GT(shot.width(), 0) << "no screenshot";
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // Texture rows run from the bottom: the discs' centres at 58 % of the height.
    const int y = 464;
    auto magenta = [](engine::Color c) { return c.r > 0.8f && c.g < 0.4f && c.b > 0.85f; };
    auto white = [](engine::Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
    auto red = [](engine::Color c) { return c.r > 0.9f && c.g < 0.4f && c.b < 0.45f; };
    int whiteInClap = 0, magentaInClap = 0;
    for (int dx = -90; dx <= 90; dx += 3)
        for (int dy = -90; dy <= 90; dy += 3) {
            const engine::Color c = shot.GetPixel(384 + dx, y + dy);
            whiteInClap += white(c);
            magentaInClap += magenta(c);
        }
    EXPECT_GT(whiteInClap, 60) << "the number is drawn";
    EXPECT_GT(magentaInClap, 1000) << "on the clap disc";
    EXPECT_TRUE(magenta(shot.GetPixel(384 + 150, y))) << "a clap's ring around the disc";
    EXPECT_TRUE(red(shot.GetPixel(896 + 165, y))) << "the whistle counter's red ring";
    EXPECT_FALSE(red(shot.GetPixel(384 + 165, y))) << "no red ring on the clap counter";
}

#endif

}  // namespace
