// The albatross flock's rules on its real scene: the level's slider, a bad cloud flown into
// (the score shown never below 0, the slider lower, one outcome per face), a cloud left to
// pass the flock, the formation after the leader is let go, and a face that would land on
// another skipping its turn.
#include "games/social/S2G9_GME_ALB/AlbatrossFixture.h"

namespace albatrosstest {
namespace {

TEST_F(AlbatrossTest, ABadCloudLowersTheSliderNotTheShownScoreAndThePassedOnesAreRecorded) {
    Open();
    Play();
    EXPECT_FLOAT_EQ(game->birdSlider->value(), 10.0f) << "level 1 starts at 10 of 20";
    EXPECT_FLOAT_EQ(game->birdSlider->maxValue(), 20.0f);
    // Into the next bad cloud's lane, holding the leader.
    Hold();
    ASSERT_TRUE(Leader()->isTouching);
    bool hit = false;
    for (int i = 0; i < 64 * 40 && !hit; ++i) {
        ALB_Face* bad = NextFace(true);
        MoveTo(bad ? FingerFor(bad->transform()->position().x, 0.0f) : FingerFor(-(game->currentLevel + 7.0f), 0.0f));
        Step();
        hit = game->birdSlider->value() < 10.0f;
    }
    ASSERT_TRUE(hit) << "no bad cloud met";
    Step();
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->scoreText->text, "0");
    EXPECT_FLOAT_EQ(game->birdSlider->value(), 9.0f) << "one bad cloud, one step, however many birds met it";
    int bads = 0;
    for (const auto& a : host->attempts) bads += a.achievementCardSlug == S2G9_GME_ALB::BAD_CARD && !a.success;
    EXPECT_EQ(bads, 1);
    // Let go: the followers fly back to their places.
    Release();
    Seconds(3.0f);
    for (int i = 1; i < 3; ++i)
        EXPECT_LT(Vector3::Distance(game->birdList[i]->transform()->position(), game->birdList[i]->initialPosition),
                  0.3f)
            << "bird " << i;
    // Clouds left alone pass the flock and are recorded: a good one missed, a bad one avoided.
    const size_t before = host->attempts.size();
    Hold();
    for (int i = 0; i < 64 * 20; ++i) {
        MoveTo(FingerFor(-(game->currentLevel + 7.0f), 0.0f));
        Step();
    }
    Release();
    ASSERT_GT(host->attempts.size(), before);
    for (size_t i = before; i < host->attempts.size(); ++i) {
        const auto& a = host->attempts[i];
        EXPECT_EQ(a.success, a.achievementCardSlug == S2G9_GME_ALB::BAD_CARD) << a.conceptSlug;
    }
}

TEST_F(AlbatrossTest, AFaceLandingOnAnotherSkipsItsTurnAndTheSpawnerMovesOn) {
    Open();
    Play();
    // A pool face shown again and again beside one drifting at the top: it stays away when the
    // other's cloud lies within 2 of its place (the cloud is 3.6 wide), and shows farther off.
    ALB_Face* first = game->faceList[0].get();
    ALB_Face* second = game->faceList[1].get();
    first->Show();
    Frames(3);  // a physics step sees it there
    int skipped = 0, shown = 0;
    for (int i = 0; i < 40; ++i) {
        second->Show();
        const float d = Vector3::Distance(second->transform()->position(), first->transform()->position());
        if (second->gameObject()->activeSelf()) {
            EXPECT_GE(d, 2.0f);
            ++shown;
            second->gameObject()->SetActive(false);
        } else {
            EXPECT_LT(d, 2.0f + 1.8f + 0.01f);
            ++skipped;
        }
    }
    EXPECT_GT(skipped, 0);
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The spawner goes on through the pool whatever shows.
    const int index = game->currentfaceIndex;
    Seconds(6.0f);
    EXPECT_NE(game->currentfaceIndex, index);
}

}  // namespace
}  // namespace albatrosstest
