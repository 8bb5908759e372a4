// The rocket from its portal to the finish screen: six flights flown by turning the view with
// a finger, one lost between them; the coins are the rings caught in the won flights.
#include "games/visual/PK3_GME_RKT/RocketFixture.h"
#include "support/LoopbackServer.h"

namespace rockettest {
namespace {

// Plays six won flights, with one loss put in before the third is won, then follows the rings into
// the score, the coins, the balance and the attempts sent.
TEST_F(RocketTest, SixFlightsOneLostBetweenPayTheRingsOfTheWonFlights) {
    SendAttemptsToServer();
    Open();
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_EQ(ActivityManager::activityIntelligence, "KIN");
    ASSERT_EQ(game->instructionsCompanion.size(), 2u);
    for (const auto& clip : game->instructionsCompanion) EXPECT_TRUE(clip);
    EXPECT_EQ(game->tmpObjects.size(), static_cast<size_t>(game->bgObjectsCount)) << "no background before Play";
    // Taken before Play, so the final check measures only what this game paid.
    const int before = Balance();
    Play();
    EXPECT_EQ(host->bar->toWin, 6);

    int rings = 0;
    std::vector<size_t> ringCounts, samples;
    // Counts won flights. Flight 2 is flown twice in one turn of the loop, first lost and then
    // won.
    for (int flight = 0; flight < 6; ++flight) {
        SCOPED_TRACE("flight " + std::to_string(flight));
        // The path and rings are read only once the previous flight has finished ending. The wait
        // is bounded, so a stuck flight fails here.
        ASSERT_TRUE(StepUntil([&] { return !game->flightEnding(); }, 64 * 5)) << "the last flight never ended";
        // Recorded once per won flight, ahead of the loss, so the repeated flight adds no extra
        // entry.
        ringCounts.push_back(game->rings.size());
        samples.push_back(game->pos.size());
        if (flight == 2) {
            const int scoreBefore = game->score;
            Lose();
            // A fatal assertion inside a helper leaves only that helper, so the test has to stop
            // itself here and after Fly.
            if (HasFailure()) return;
            ASSERT_TRUE(StepUntil([&] { return !game->flightEnding(); }, 64 * 5));
            EXPECT_EQ(game->score, scoreBefore) << "the lost flight's rings stayed in the score";
            EXPECT_EQ(RingsTaken(), 0) << "the rings were not freed";
            EXPECT_EQ(game->pos.size(), samples.back()) << "a lost flight flies the same path again";
            EXPECT_EQ(host->bar->winned, 2) << "a loss moved the bar";
        }
        // Taken again after a possible loss, so the difference covers the winning flight alone.
        const int scoreBefore = game->score;
        Fly();
        if (HasFailure()) return;
        EXPECT_EQ(game->score - scoreBefore, RingsTaken()) << "a ring counted twice, or not at all";
        EXPECT_GT(RingsTaken(), 0) << "flown along the path, no ring was caught";
        // Rings caught in the lost try never reach this sum, which the coins must equal.
        rings += RingsTaken();
        EXPECT_FALSE(std::isnan(game->shipPivot->rotation().x)) << "the rocket's pose went bad";
    }
    // Two flights at each level: 10, 13 and 15 segments at ten samples each, plus the end sample.
    EXPECT_EQ(samples, (std::vector<size_t>{101, 101, 131, 131, 151, 151}));
    EXPECT_EQ(ringCounts, (std::vector<size_t>{6, 6, 8, 8, 9, 9}));
    EXPECT_EQ(game->score, rings);

    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 10)) << "no finish screen; " << Active();
    Seconds(1.0f);
    EXPECT_EQ(host->coins->coinsWonByPlay, rings);
    EXPECT_EQ(Balance(), before + rings);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_GME_RKT");
    EXPECT_EQ(body["coins"], rings);
    const auto& attempts = body["conceptAttempts"];
    // Six wins and one loss.
    ASSERT_EQ(attempts.size(), 7u);
    int failed = 0;
    for (const auto& a : attempts) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_FRKT");
        EXPECT_EQ(a["conceptSlug"], "Follow");
        failed += !a["success"].get<bool>();
    }
    EXPECT_EQ(failed, 1);
    // Flights 0 and 1 fill the first two entries, the lost try is entry 2, and its winning repeat
    // is entry 3.
    EXPECT_FALSE(attempts[2]["success"].get<bool>());
}

}  // namespace
}  // namespace rockettest
