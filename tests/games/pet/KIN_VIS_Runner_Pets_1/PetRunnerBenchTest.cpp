// The runner's frame on a long run: a minute of running with coins and power-ups
// (the obstacles left out so the run never ends), timed frame by frame. The pieces and
// coins are pooled, so the scene holds as many objects at the end as after the first lap.
#include <algorithm>
#include <chrono>

#include "games/pet/KIN_VIS_Runner_Pets_1/PetRunnerFixture.h"

namespace petrunnertest {
namespace {

TEST_F(PetRunnerTest, ALongRunKeepsItsFrameShortAndItsObjectsPooled) {
    Open();
    game->obstacles.clear();
    UntilRunning();
    Seconds(10.0f);  // the first pieces recycled
    const size_t objects = FindObjectsOfType<Transform>(true).size();

    using Clock = std::chrono::steady_clock;
    double total = 0.0, longest = 0.0;
    constexpr int kFrames = 64 * 50;
    for (int i = 0; i < kFrames; ++i) {
        const auto from = Clock::now();
        Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - from).count();
        total += ms;
        longest = std::max(longest, ms);
    }
    const double mean = total / kFrames;
    RecordProperty("mean_frame_ms", std::to_string(mean));
    RecordProperty("longest_frame_ms", std::to_string(longest));
    std::printf("runner frame: mean %.2f ms, longest %.2f ms over %d frames\n", mean, longest, kFrames);

    EXPECT_EQ(game->gameStatus, Status::Playing);
    EXPECT_GT(game->totalDistance, 45);
    EXPECT_GT(game->totalCoins, 0);
    EXPECT_GT(game->zLastRoadPos, 40.0f * 3.0f * 3.0f) << "the road was rebuilt ahead several times";
    EXPECT_LE(FindObjectsOfType<Transform>(true).size(), objects + 8) << "objects pile up on a long run";
    // Generous for a sanitised build on a shared machine; a frame that rebuilds the scene
    // or searches the whole world each time would pass it by far.
    EXPECT_LT(mean, 40.0) << "the runner's frame is slow";
}

}  // namespace
}  // namespace petrunnertest
