// The albatross flock in motion on its real scene: the birds beat their wings by their
// animator's state (flying, the followers flying by while the leader is held, the flutter
// when hit), a cloud
// met swells and settles back, and the faces go on from where the last level stopped.
#include <cmath>

#include "engine/anim/Animator.h"

#include "games/social/S2G9_GME_ALB/ALB_BirdWings.h"
#include "games/social/S2G9_GME_ALB/AlbatrossFixture.h"

namespace albatrosstest {
namespace {

std::string StateOf(ALB_bird* b) {
    auto* anim = b->GetComponent<Animator>();
    return anim ? anim->GetCurrentAnimatorStateInfo(0).name : "";
}

TEST_F(AlbatrossTest, TheBirdsBeatTheirWingsByTheirStateAndAMetCloudSwells) {
    Open();
    Play();
    ALB_bird* leader = Leader();
    // How far the bird's left wing tip moves over a quarter of a second.
    auto beat = [&](ALB_bird* b) {
        Transform* tip = b->transform()->Find("wing_left/tip_left");
        if (!tip) return 0.0f;
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 16; ++i) {
            const float y = b->transform()->InverseTransformPoint(tip->position()).y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
            Step();
        }
        return hi - lo;
    };
    ASSERT_TRUE(leader->GetComponent<Animator>() && leader->GetComponent<Animator>()->runtimeAnimatorController())
        << "the bird has no animator controller";
    EXPECT_EQ(StateOf(leader), "Base Layer.fly");
    EXPECT_GT(beat(leader), 0.3f) << "the wings do not beat";
    // The leader held, the birds that follow it fly by; the leader goes on flying.
    Hold();
    Frames(3);
    for (size_t i = 1; i < game->birdList.size(); ++i)
        if (game->birdList[i]->gameObject()->activeSelf())
            EXPECT_EQ(StateOf(game->birdList[i].get()), "Base Layer.fly_by") << "bird " << i;
    EXPECT_EQ(StateOf(leader), "Base Layer.fly");
    EXPECT_GT(beat(game->birdList[1].get()), 0.1f) << "a follower's wings stopped";
    // Into a bad cloud: the flutter, and the cloud swells and settles back.
    ALB_Face* met = nullptr;
    for (int i = 0; i < 64 * 40 && !met; ++i) {
        ALB_Face* bad = NextFace(true);
        MoveTo(bad ? FingerFor(bad->transform()->position().x, 0.0f) : FingerFor(-(game->currentLevel + 7.0f), 0.0f));
        Step();
        if (game->birdSlider->value() < 10.0f) met = leader->faceShock ? leader->faceShock.get() : bad;
    }
    ASSERT_TRUE(met) << "no bad cloud met";
    EXPECT_EQ(StateOf(leader), "Base Layer.damage");
    float widest = 0.0f;
    for (int i = 0; i < 64; ++i) {
        widest = std::max(widest, Vector3(met->transform()->localScale).x);
        Step();
    }
    EXPECT_GT(widest, 1.2f) << "the met cloud did not swell";
    EXPECT_NEAR(Vector3(met->transform()->localScale).x, 1.0f, 1e-3f) << "the cloud did not settle back";
    Release();
    Seconds(1.0f);
    EXPECT_EQ(StateOf(leader), "Base Layer.fly") << "back to flying once let go";
}

TEST_F(AlbatrossTest, TheFacesGoOnFromWhereTheLastLevelStopped) {
    Open();
    game->debugSliderToGo = 1;  // one good cloud a level
    Play();
    Hold();
    ASSERT_TRUE(Steer([&] { return game->gameStatus == S2G9_GME_ALB::GAME_STATUS::END; }, 64 * 40));
    Release();
    const int stopped = game->currentfaceIndex;
    EXPECT_GT(stopped, 0) << "level 1 showed no face";
    ASSERT_TRUE(StepUntil([&] { return game->gameStatus == S2G9_GME_ALB::GAME_STATUS::PLAYING; }, 64 * 5));
    ASSERT_EQ(game->currentLevel, 2);
    // The spawner went on during the climb; the new level does not start it from 0 again.
    const int start = game->currentfaceIndex;
    EXPECT_GE(start, stopped) << "a level start reset the face index";
    // The first face of level 2 is the one at that index of the newly shuffled pool.
    ALB_Face* expected = game->faceList[start % game->faceList.size()].get();
    ALB_Face* first = nullptr;
    for (int i = 0; i < 64 * 8 && !first; ++i) {
        Step();
        for (const auto& f : game->faceList)
            if (f->gameObject()->activeSelf()) first = f.get();
    }
    ASSERT_TRUE(first) << "no face in level 2";
    EXPECT_EQ(first, expected);
}

}  // namespace
}  // namespace albatrosstest
