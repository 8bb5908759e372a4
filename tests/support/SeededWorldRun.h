#pragma once
// A road of the game's executable played as a seeded family that opens one world: a data
// folder of its own, the local back end, and the shots kept beside the executable under the
// test's name. Gold() counts the coins' gold in a shot.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"

namespace testsupport {

class SeededWorldRunTest : public ::testing::Test {
protected:
    SeededWorldRunTest(const std::string& executable, const std::string& world) {
        run.executable = executable;
        run.dataFolder = folder.path() + "/data";
        run.KeepShotsBeside(::testing::UnitTest::GetInstance()->current_test_info()->name());
        seed = folder.path() + "/seed.json";
        SeedWorld(world);
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
    }
    // The family, Leo (5, orange) of ana@mail.com, in English, opening the world `key`.
    void SeedWorld(const std::string& key) {
        std::ofstream(seed) << R"({"account": "ana@mail.com", "password": "secret-1", "language": "EN",
            "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}], "world": ")"
                            << key << R"("})";
    }
    // Pixels near the coins' gold (1, 0.78, 0.1), lit or in shade.
    static int Gold(const engine::Texture2D& t) {
        int n = 0;
        for (int y = 0; y < t.height(); y += 2)
            for (int x = 0; x < t.width(); x += 2) {
                const engine::Color c = t.GetPixel(x, y);
                n += c.r > 0.55f && c.g > 0.62f * c.r && c.g < 0.9f * c.r && c.b < 0.3f * c.r;
            }
        return n;
    }

    TempDir folder;
    LocalBackend backend{folder.path() + "/backend"};
    GameRun run;
    std::string seed;
};

}  // namespace testsupport
