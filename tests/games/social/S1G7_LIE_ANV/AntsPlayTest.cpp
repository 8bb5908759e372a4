// The ants, leaves and anthill on the real scene: what each arrival and pull does, a short
// pull, the spawner with a full pool and the change of level.
#include <set>

#include "engine/render/Material.h"

#include "games/social/S1G7_LIE_ANV/AntsFixture.h"
#include "ui/effects/AnimateScaleUpDown.h"

namespace antstest {
namespace {

TEST_F(AntsTest, EachArrivalMovesTheSliderOnceAndShowsItsReaction) {
    Open();
    UntilSpawning();
    bool sawGood = false, sawBad = false;
    // At 64 frames a second this allows 90 seconds of play, and the loop ends sooner once both
    // kinds of arrival have been seen.
    for (int frame = 0; frame < 64 * 90 && !(sawGood && sawBad); ++frame) {
        // The count and the slider value are read before each single step, so the checks below
        // compare exactly one frame's change.
        const size_t before = host->attempts.size();
        const float value = game->antSlider->value();
        Step();
        if (host->attempts.size() == before) continue;
        ASSERT_EQ(host->attempts.size(), before + 1) << "one attempt an arrival";
        const auto& a = host->attempts.back();
        const auto texture = game->anvPaths->goal->material()->mainTexture();
        if (a.achievementCardSlug == S1G7_LIE_ANV::GOOD_CARD) {
            EXPECT_TRUE(a.success);
            // The step of 1 is clamped at the slider's ends: on level 1, with a maximum of 5 and a
            // start of 2.5, good arrivals give 3.5, 4.5 and then 5, not 5.5.
            EXPECT_FLOAT_EQ(game->antSlider->value(), std::min(value + 1, game->antSlider->maxValue()));
            EXPECT_EQ(texture, game->onGoalOk);
            EXPECT_TRUE(game->animHappyFace->goToTarget);
            sawGood = true;
        } else {
            EXPECT_FALSE(a.success);
            EXPECT_FLOAT_EQ(game->antSlider->value(), std::max(value - 1, 0.0f));
            EXPECT_EQ(texture, game->onGoalWrong);
            EXPECT_TRUE(game->animSadFace->goToTarget);
            sawBad = true;
        }
        // A new level gives the slider another maximum and starting value, so the one-step
        // comparison holds only within level 1.
        if (game->currentLevel > 1) break;
    }
    EXPECT_TRUE(sawGood);
    EXPECT_TRUE(sawBad);
    // A second after the last arrival the anthill looks as it did.
    Seconds(1.1f);
    EXPECT_EQ(game->anvPaths->goal->material()->mainTexture(), game->onGoal);
}

TEST_F(AntsTest, AShortPullOnlySpeaksTheWordAndTheLeafRidesOn) {
    Open();
    UntilSpawning();
    ANV_Leaf* leaf = nullptr;
    // The leaf is assigned inside the condition, so the pull starts in the very frame that found
    // it pullable.
    ASSERT_TRUE(StepUntil([&] { return (leaf = PullableLeaf(true)) != nullptr; }, 64 * 20));
    PullLeaf(leaf, 30);  // under half a unit
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_FALSE(leaf->completed);
    ASSERT_TRUE(game->audioSource->clip);
    EXPECT_EQ(game->audioSource->clip->name, leaf->ClipName());
    Step();
    // The carrier is looked up among the walking ants, so this also fails if the pull had stopped
    // its walk.
    ANV_Ant* ant = nullptr;
    for (ANV_Ant* a : Walking())
        if (a->leaf.get() == leaf) ant = a;
    ASSERT_TRUE(ant);
    EXPECT_LT(Vector3::Distance(leaf->transform()->position(), ant->transform()->position() + ANV_Ant::LEAF_OFFSET),
              0.05f);
}

TEST_F(AntsTest, AFullPoolKeepsTheSpawnerWaiting) {
    Open();
    // At 32 ants a second the pool of 50 fills in about 1.6 seconds, well inside the 5 allowed
    // below.
    game->antSpawnTime = 1.0f / 32;
    UntilSpawning();
    ASSERT_TRUE(StepUntil([&] { return Walking().size() == 50u; }, 64 * 5));
    // Walking() lists ants in pool order, so an unchanged set of walks gives the same tween
    // pointers in the same order.
    std::vector<const engine::PathTween*> walks;
    for (ANV_Ant* a : Walking()) walks.push_back(a->tween.get());
    Seconds(1.0f);
    ASSERT_EQ(Walking().size(), 50u);
    std::vector<const engine::PathTween*> after;
    for (ANV_Ant* a : Walking()) after.push_back(a->tween.get());
    EXPECT_EQ(after, walks) << "no ant was sent again";
}

TEST_F(AntsTest, PathsFollowTheLevelAndALevelChangeSendsOneAntAtOnce) {
    Open();
    UntilSpawning();
    auto first = game->anvPaths->paths[0].get();
    ASSERT_EQ(game->anvPaths->paths.size(), 3u);
    Seconds(8.0f);
    ASSERT_GE(Walking().size(), 3u);
    // The whole pool is checked, hidden ants too, so each must already hold a non-empty path.
    for (const auto& a : game->antPooling) EXPECT_EQ(a->path.front()->parent(), first) << "level 1 uses the first path";

    for (int level = 2; level <= 3; ++level) {
        game->NextLevel();
        EXPECT_EQ(game->currentLevel, level);
        // A set keeps each path's parent once, so its size is the number of different paths in
        // use.
        std::set<engine::Transform*> used;
        for (const auto& a : game->antPooling) {
            used.insert(a->path.front()->parent());
            EXPECT_NEAR(a->speed, 0.4f * static_cast<float>(level), 1e-5f);
        }
        EXPECT_EQ(used.size(), static_cast<size_t>(level)) << "the first " << level << " paths";
        Step();
        ASSERT_EQ(Walking().size(), 1u) << "every ant hidden, one sent at once";
        // The extra 0.1 seconds passes one spawn interval but not a second, hence exactly two
        // ants.
        Seconds(game->antSpawnTime + 0.1f);
        EXPECT_EQ(Walking().size(), 2u);
    }
}

}  // namespace
}  // namespace antstest
