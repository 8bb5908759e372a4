// A citizen met in the running game: a seeded family opens the houses menu, plays the
// centre house's world, taps the citizen beside the start and hears (and reads) its hello.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr const char* kSeed = R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
  "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}]})";

// The recording comes from the local back end's sounds folder; the tap walks the companion
// into the citizen, who speaks with the banner.
constexpr const char* kCitizenRoad = R"(timeout 40
expect scene MenuHouses
wait 1
tap ButtonPlay
expect scene World
expect log <world> = LoadWorldFile PK_LIN_World
expect log <npc> - Saved to:
expect log <npc> - loaded 0 remaining
wait 2
shot before.png
tap citizen_greeter
expect text Hello! visible
shot speaking.png
quit
)";

class CitizenRoadTest : public ::testing::Test {
protected:
    CitizenRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
        ASSERT_TRUE(engine::WriteFileAtomic(folder.path() + "/seed.json", kSeed));
    }
    void Play() {
        const testsupport::GameRunResult r =
            run.Play(kCitizenRoad, {"--seed", folder.path() + "/seed.json", "--scene", "MenuHouses"});
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("<npc> = LoadAudio() - Loading for [citizen_greeter]"), std::string::npos);
    }
    engine::Texture2D Shot(const std::string& name) const { return run.Shot(name); }
    // The widest white band in the lower middle of the frame, where the citizens' banner rises:
    // the banner is a long white strip, wider than anything white the world draws there.
    static int BannerWidth(const engine::Texture2D& t) {
        int widest = 0;
        for (int y = t.height() * 20 / 100; y < t.height() * 45 / 100; ++y) {
            int run = 0;
            for (int x = 0; x < t.width(); ++x) {
                const engine::Color c = t.GetPixel(x, y);  // rows from the bottom
                run = std::min({c.r, c.g, c.b}) > 0.9f ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        return widest;
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
};

TEST_F(CitizenRoadTest, HeadlessATappedCitizenSaysHello) { Play(); }

TEST_F(CitizenRoadTest, InAWindowTheCitizensBannerIsDrawn) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    Play();
    const engine::Texture2D before = Shot("before.png"), speaking = Shot("speaking.png");
    ASSERT_GT(speaking.width(), 0);
    EXPECT_LT(BannerWidth(before), speaking.width() * 3 / 10) << "no banner before the tap";
    EXPECT_GT(BannerWidth(speaking), speaking.width() * 3 / 10) << "the banner";
}

#endif

}  // namespace
