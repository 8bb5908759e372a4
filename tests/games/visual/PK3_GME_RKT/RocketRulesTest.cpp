// The rocket's flight rules: the two ring tests, the tail step on the view point, the capture
// and arrow cones, a still frame, and a win only past the last sample.
#include <cmath>

#include "games/visual/PK3_GME_RKT/RocketFixture.h"

namespace rockettest {
namespace {

TEST_F(RocketTest, RingTestsCatchCrossingsAndNearMovesAlongThePlane) {
    const Vector3 R(0, 0, 20), N(1, 0, 0);
    struct Case {
        Vector3 S, m;
        bool caught;
    };
    for (const Case& c : {Case{{-0.5f, 0.2f, 20}, {1, 0, 0}, true},      // about to cross inside the ring
                          Case{{0.5f, 0.2f, 20}, {1, 0, 0}, true},       // just past the plane, near
                          Case{{0.5f, 3.0f, 20}, {1, 0, 0}, false},      // crosses outside it
                          Case{{-2.0f, 0.0f, 20}, {1, 0, 0}, false},     // still before the plane
                          Case{{0.1f, 0.5f, 20}, {0, 1, 0}, true},       // along the plane, past it and near
                          Case{{-0.1f, 0.5f, 20}, {0, 1, 0}, false},     // along the plane, before it
                          Case{{2.5f, 0.0f, 20}, {0.2f, 0, 0}, false}}) {  // far past: no crossing, not near
        EXPECT_EQ(PK3_GME_RKT::RingCaught(c.S, c.m, R, N, 1.0f), c.caught) << c.S.x << "," << c.S.y;
    }
}

TEST_F(RocketTest, TheTailTrailsTheViewPointAndStaysWhereItIsOnIt) {
    const Vector3 C(0, 0, 20);
    EXPECT_EQ(PK3_GME_RKT::TailStep(C, Vector3(0, 3, 20), 1.0f), Vector3(0, 1, 20));
    const Vector3 kept = PK3_GME_RKT::TailStep(C, C, 1.0f);
    EXPECT_EQ(kept, C) << "the tail guide on the view point moved";
    EXPECT_FALSE(std::isnan(kept.x));
}

TEST_F(RocketTest, CaptureConeArrowStillFrameAndTheWinPastTheEnd) {
    Open();
    Play();
    ASSERT_FALSE(game->shipCaptured);
    // Well away from the rocket the arrow shows; 21 degrees off it is hidden, the rocket not caught.
    const Vector3 start = game->pos[0];
    const Vector3 side = Vector3::Cross(start, Vector3::up()).normalized();
    auto off = [&](float deg) {
        return Vector3(start.normalized() * std::cos(deg * Mathf::Deg2Rad) + side * std::sin(deg * Mathf::Deg2Rad));
    };
    LookAt(off(60), 1);
    EXPECT_TRUE(game->indicator->gameObject()->activeSelf()) << "no arrow far from the rocket";
    LookAt(off(21), 1);
    EXPECT_FALSE(game->shipCaptured) << "caught outside the cone";
    EXPECT_FALSE(game->indicator->gameObject()->activeSelf()) << "the arrow shows inside 25 degrees";
    LookAt(start, 1);
    EXPECT_TRUE(game->shipCaptured) << "not caught on the view's centre";
    Lift();
    // A still frame: nothing moves, nothing is tested.
    const Vector3 lmo = game->lmo;
    const int index = game->segmentIndex;
    Step();
    EXPECT_EQ(game->lmo, lmo);
    EXPECT_EQ(game->segmentIndex, index);
    EXPECT_FALSE(game->shipPaused);

    // At the last sample the flight is not won yet and the last position is kept.
    const size_t last = game->pos.size() - 1;
    for (size_t i = 1; i < last; ++i) LookAt(game->pos[i], 1);
    ASSERT_FALSE(game->shipPaused) << "the flight ended before the end";
    // Short of the last sample, within reach of it: the window is at the end, not past it.
    const Vector3 dir = Vector3(game->pos[last] - game->pos[last - 1]);
    LookAt(game->pos[last] - dir * 0.4f, 1);
    ASSERT_FALSE(game->shipPaused);
    const Vector3 kept = game->lmo;
    LookAt(game->pos[last] - dir * 0.2f, 1);
    EXPECT_EQ(game->lmo, kept) << "the last position moved at the end";
    EXPECT_FALSE(game->flightEnding());
    // Past it along the last direction: won.
    const Vector3 past = game->pos.back() + (game->pos.back() - game->pos[game->pos.size() - 2]) * 2.0f;
    LookAt(past, 1);
    Lift();
    EXPECT_TRUE(game->flightEnding());
    EXPECT_TRUE(StepUntil([&] { return host->bar->winned == 1; }, 64 * 3));
}

}  // namespace
}  // namespace rockettest
