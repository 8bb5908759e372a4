// The joining game's rules on its real scene: the pairs per level, the look of each level,
// the hint hand, the sounds of a join and the blur panels.
#include <set>

#include "engine/render/Camera.h"

#include "games/logic/PK3_MLV_ROS/JoiningFixture.h"

namespace joiningtest {
namespace {

// Opens the game once, then draws the options again for forty seeds without waiting for rows, so
// the checks read the drawn data and not the screen.
TEST_F(JoiningTest, NoLevelShowsAModelTwiceAndTheCardsFollowTheLevels) {
    Open();
    ASSERT_TRUE(game);
    // Pairs asked in each level: 2 + 2 + 3 + 3 + 4 + 4 = 18, the total checked for each seed.
    const int pairs[] = {2, 2, 3, 3, 4, 4};
    for (int seed = 0; seed < 40; ++seed) {
        // Seeded before the draw, so the seed printed on a failure is enough to repeat that same
        // set of levels.
        Random::InitState(seed);
        game->InitOptions();
        EXPECT_EQ(game->CountTotalOptions(), 18);
        for (int lv = 0; lv < 6; ++lv) {
            const auto& level = game->optionsByLevel[static_cast<size_t>(lv)];
            ASSERT_EQ(static_cast<int>(level.size()), pairs[lv]);
            std::set<std::string> seen;
            for (const auto& p : level) {
                // insert().second is false when the name is already in the set. Left names are
                // enough, because the check below holds each right name equal to its left one.
                EXPECT_TRUE(seen.insert(p.objectPointA.assetName).second)
                    << "seed " << seed << " level " << lv << " shows " << p.objectPointA.assetName << " twice";
                EXPECT_EQ(p.objectPointA.assetName, p.objectPointB.assetName);
                // Levels count from 0 here: 0 to 3 carry the first card (10 pairs), 4 and 5 the
                // second (8 pairs).
                EXPECT_EQ(p.achievementCardID, lv < 4 ? "UAC_EESL" : "UAC_EESA");
            }
        }
    }
    struct Slug {
        const char* card;
        const char* slug;
    };
    // The third entry is a card the game does not know; it must give an empty slug, not one of the
    // two real ones.
    for (const Slug s : {Slug{"UAC_EESL", "BY_LITERALITY"}, Slug{"UAC_EESA", "BY_ABSTRACTION"}, Slug{"UAC_X", ""}})
        EXPECT_EQ(PK3_MLV_ROS::GetNameOptionByAC(s.card), s.slug) << s.card;
}

TEST_F(JoiningTest, TheFirstLevelsAreUndisguisedAndTheHandShowsOnce) {
    Open();
    ASSERT_TRUE(game);
    UntilRows(0);
    EXPECT_EQ(game->dynamicRelation->rotationPercentage + game->dynamicRelation->colorPercentage +
                  game->dynamicRelation->silhouettePercentage + game->dynamicRelation->blurPercentage,
              0);
    ASSERT_TRUE(game->handHint);
    Seconds(1.5f);
    EXPECT_TRUE(game->handHint->showed) << "the hand shows the first drag";
    Join(0);
    Join(1);
    // Both pairs of the first level are joined, so the level changes. Waiting here keeps Pair()
    // from handing back points of rows that are not laid out yet.
    UntilRows(1);
    Seconds(1.5f);
    // Passes if the hand's object is inactive or if it is not moving; only an active, moving hand
    // fails.
    EXPECT_FALSE(game->handHint->gameObject()->activeInHierarchy() && game->handHint->movingHand)
        << "the hand does not come back in the second level";
    Join(0);
    Join(1);
    UntilRows(2);
    EXPECT_EQ(game->dynamicRelation->rotationPercentage, 40);
    EXPECT_EQ(game->dynamicRelation->colorPercentage, 40);
    EXPECT_EQ(game->dynamicRelation->blurPercentage, 0);
}

TEST_F(JoiningTest, AJoinSoundsAtOnceAndCongratulatesHalfASecondLater) {
    Open();
    ASSERT_TRUE(game);
    UntilRows(0);
    const auto congrat = engine::AudioClip::Create("well_done", 8000, 1, 8000);
    // The list holds this one clip and the index is back at 0, so the next congratulation can only
    // be this one and can be compared by identity below.
    host->companionCongrats = {congrat};
    host->currentCongrat = 0;
    // Silences whatever the companion is still saying, or the check right after the join could
    // hear the older speech.
    host->audioCompanion->Stop();
    Join(0);
    EXPECT_TRUE(game->successAudioSource->isPlaying()) << "the success sound plays at the join";
    EXPECT_FALSE(host->audioCompanion->isPlaying());
    Seconds(0.25f);
    EXPECT_FALSE(host->audioCompanion->isPlaying()) << "too early for the congratulation";
    // 0.25 + 0.4 = 0.65 seconds waited since the join, so the two checks stand on either side of
    // the half second.
    Seconds(0.4f);
    EXPECT_TRUE(host->audioCompanion->isPlaying() && host->audioCompanion->clip == congrat)
        << "the congratulation follows half a second later";
    // A wrong line sounds the wrong clip on the voice.
    auto [a, b] = Pair(1);
    Line(ScreenOf(a), Vector2(640, 60));
    EXPECT_EQ(game->audioSource->clip, game->wrongClip);
    EXPECT_TRUE(game->audioSource->isPlaying());
}

TEST_F(JoiningTest, BlurredModelsGetAPanelAndTheBlurCamera) {
    Open();
    ASSERT_TRUE(game);
    // The last level, every model blurred where the partner is not disguised.
    game->levelsComplexity[0] = {0, 0, 0, 100};
    // The blur setting for level 0 is written before this wait, because the rows must be laid out
    // with it.
    UntilRows(0);
    Seconds(1.2f);
    int blurred = 0;
    for (int k = 0; k < 2; ++k) {
        auto [a, b] = Pair(k);
        // Adds one for each blurred point, over both sides of both pairs.
        blurred += a->blurVariationApplied + b->blurVariationApplied;
    }
    ASSERT_EQ(blurred, 2) << "one of each pair";
    EXPECT_EQ(static_cast<int>(game->blurredQuads.size()), 2);
    EXPECT_TRUE(game->cameraBlurPostEffect->activeSelf());
    for (const auto& quad : game->blurredQuads) {
        ASSERT_TRUE(quad);
        EXPECT_NEAR(quad->transform()->position().z, -1.0f, 1e-4f);
        EXPECT_EQ(quad->transform()->localScale, Vector3(3, 2, 1));
        // Under the holder of a blurred model only.
        engine::Transform* holder = quad->transform()->parent()->GetChild(0);
        // The quad and the model's holder share a parent, with the holder as its first child; the
        // holder must be on the layer the blur camera object is on.
        EXPECT_EQ(holder->gameObject()->layer, game->cameraBlurPostEffect->layer);
    }
    // The blur camera draws only that layer.
    auto* blurCam = game->cameraBlurPostEffect->GetComponent<engine::Camera>();
    // A culling mask has one bit per layer, so layer 5 would give 32. Equality also refuses a mask
    // with further layers in it.
    EXPECT_EQ(blurCam->cullingMask, 1 << game->cameraBlurPostEffect->layer);
}

}  // namespace
}  // namespace joiningtest
