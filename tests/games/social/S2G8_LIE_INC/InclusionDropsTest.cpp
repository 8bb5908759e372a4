// The drops on the land and what they do to the citizens and the attempts; the places the
// citizens are given; their faces.
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

#include "games/social/S2G8_LIE_INC/FaceExpressionUIController.h"
#include "games/social/S2G8_LIE_INC/InclusionFixture.h"

namespace inclusiontest {
namespace {

enum class Drop { Good, Bad, Outside };

struct Case {
    const char* what;
    Drop drop;
    int land, outside;  // citizens just after the drop
    int ok, failed;     // attempts it adds
};

class InclusionDrops : public InclusionTest {
protected:
    void Play(const Case& c) {
        const auto [ok0, bad0] = Attempts();
        DragUI* cloud = c.drop == Drop::Good ? Good() : Bad();
        ASSERT_TRUE(cloud) << c.what;
        const Vector2 home = CentreOf(cloud);
        if (c.drop == Drop::Outside)
            Drag(home, Vector2(640, 780));
        else
            DropOnLand(cloud);
        EXPECT_EQ(game->CitizensOnLand(), c.land) << c.what;
        EXPECT_EQ(static_cast<int>(game->outsideCitizen.size()), c.outside) << c.what;
        const auto [ok1, bad1] = Attempts();
        EXPECT_EQ(ok1 - ok0, c.ok) << c.what;
        EXPECT_EQ(bad1 - bad0, c.failed) << c.what;
        if (c.drop != Drop::Good) EXPECT_LT(Vector2(CentreOf(cloud) - home).magnitude(), 1.0f) << c.what;
    }
};

TEST_F(InclusionDrops, BadValuesSendCitizensAwayUntilTheLandIsEmptyAndDropsElsewhereRecordNothing) {
    Open();
    UntilBoard(1);
    EXPECT_EQ(game->CitizensOnLand(), 1);
    EXPECT_EQ(game->outsideCitizen.size(), 4u);
    // Both values of the board are recorded with every drop's result.
    const Case cases[] = {
        {"bad on the land", Drop::Bad, 0, 5, 0, 2},
        {"bad on an empty land", Drop::Bad, 0, 5, 0, 2},
        {"a drop off the land", Drop::Outside, 0, 5, 0, 0},
        {"good with someone waiting", Drop::Good, 1, 4, 2, 0},
    };
    for (const Case& c : cases) {
        Play(c);
        Seconds(0.6f);
    }
    // The land red at once after a bad drop is white again half a second later.
    EXPECT_NEAR(game->planetLandImage->color.g, 1.0f, 1e-4f);
}

TEST_F(InclusionDrops, ABadValueJustAfterTheLastGoodOneKeepsTheLevelAndTheNextGoodOneBringsNobody) {
    Open();
    // A congratulation of two seconds, the time the level check waits for.
    host->companionCongrats = {AudioClip::Create("congrats_two_seconds", 16000, 1, 8000)};
    for (int board = 1; board <= 4; ++board) {
        UntilBoard(board);
        DropOnLand(Good());
    }
    UntilBoard(5);
    ASSERT_EQ(game->level, 1);
    ASSERT_EQ(game->outsideCitizen.size(), 2u);
    Play({"good", Drop::Good, 6, 1, 3, 0});
    Seconds(0.3f);
    Play({"good, the board's last", Drop::Good, 7, 0, 3, 0});
    Play({"bad in the second after the last good", Drop::Bad, 6, 1, 0, 3});
    // The same level again, after a pause and without a new instruction or new citizens.
    UntilBoard(6);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->outsideCitizen.size(), 1u);
    Play({"good", Drop::Good, 7, 0, 3, 0});
    Seconds(0.3f);
    Play({"good with nobody waiting", Drop::Good, 7, 0, 3, 0});
    ASSERT_TRUE(StepUntil([&] { return game->level == 2; }, 64 * 20));
    EXPECT_EQ(host->bar->winned, 2);
}

TEST_F(InclusionDrops, CitizensKeepTheirDistancesAndACrowdedSearchEndsOnTheRoomiestPlace) {
    Open();
    UntilBoard(1);
    Seconds(4.0f);  // the first waiting citizens have walked in
    const float w = S2G8_LIE_INC::Width();
    const Vector3 c = game->planetLand->position();
    const bool tablet = ViewManager::instance->GetDeviceType() == DeviceType::TABLET;
    const float outerX = (tablet ? 0.875f : 0.7f) * w * 0.5f, outerY = (tablet ? 0.6f : 0.65f) * w * 0.5f;
    const auto& out = game->outsideCitizen;
    ASSERT_EQ(out.size(), 4u);
    for (size_t i = 0; i < out.size(); ++i) {
        const Vector3 p = out[i]->transform()->position();
        EXPECT_GE(std::fabs(p.x - c.x), w * 0.3f * 0.5f - 0.01f);
        EXPECT_LE(std::fabs(p.x - c.x), outerX + 0.01f);
        EXPECT_GE(std::fabs(p.y - c.y), w * 0.3f * 0.5f - 0.01f);
        EXPECT_LE(std::fabs(p.y - c.y), outerY + 0.01f);
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(Vector3::Distance(p, out[j]->transform()->position()), 0.15f * w - 0.01f);
    }
    // Land places keep 0.05 W from everyone on the land.
    for (int n = 0; n < 40; ++n) {
        const Vector3 p = game->GetLandFreeSpace();
        for (const auto& g : game->internalCitizen)
            EXPECT_GE(Vector3::Distance(p, g->transform()->position()), 0.05f * w - 0.01f);
    }
    // No width left to place in, and the one citizen too close to its middle: the search
    // stops after its draws, on the middle.
    game->currentPlanetScreenPercentage = Vector2(game->landPadding, game->landPadding);
    game->distanceBetweenCitizen = 1.0f;
    const Vector3 p = game->GetLandFreeSpace();
    EXPECT_EQ(game->LastSearchDraws(), S2G8_LIE_INC::MAX_PLACE_DRAWS);
    EXPECT_NEAR(p.x, c.x, 0.01f);
    EXPECT_NEAR(p.y, c.y, 0.01f);
    // A ring too crowded for the spacing asked: the candidate farthest from its nearest.
    game->outsideDistanceBetweenCitizen = 10.0f;
    const Vector3 q = game->GetOutsideFreeSpace();
    EXPECT_EQ(game->LastSearchDraws(), S2G8_LIE_INC::MAX_PLACE_DRAWS);
    float nearest = 1e9f;
    for (const auto& g : out) nearest = std::min(nearest, Vector3::Distance(q, g->transform()->position()));
    EXPECT_GT(nearest, 0.1f * w);
}

TEST_F(InclusionDrops, FacesShareTheirCitizensColourAndStarsWearShortHairOrNone) {
    Open();
    std::vector<FaceExpressionUIController*> citizens;
    for (int i = 0; i < 60; ++i) {
        GameObject* copy = Object::Instantiate(game->citizenModel.get(), game->outsideCitizenContainer.get());
        copy->SetActive(true);
        auto* faces = copy->GetComponent<FaceExpressionUIController>();
        if (i % 2) faces->SetABadExpression();
        else faces->SetAGoodExpression();
        citizens.push_back(faces);
    }
    Seconds(0.2f);
    int stars = 0, circles = 0, free = 0;
    for (FaceExpressionUIController* faces : citizens) {
        FaceExpressionUICreator* f = faces->Shown();
        ASSERT_TRUE(f);
        for (FaceExpressionUICreator* other : faces->Faces()) {
            ASSERT_TRUE(other);
            ASSERT_EQ(other->colors.size(), 1u);
            EXPECT_EQ(other->colors[0], faces->color);
        }
        EXPECT_EQ(f->color, faces->color);
        const bool partsShown = f->starShapePartsToRemove[0]->activeSelf();
        switch (f->shape) {
            case 2:
                ++stars;
                EXPECT_TRUE(f->hairStyle == 0 || f->hairStyle == FaceExpressionUICreator::HAIR_SHORT) << f->hairStyle;
                EXPECT_FALSE(partsShown);
                EXPECT_EQ(f->starShapeContainer->color, faces->color);
                break;
            case 1:
                ++circles;
                EXPECT_LE(f->hairStyle, 2);
                EXPECT_FALSE(partsShown);
                break;
            default:
                ++free;
                EXPECT_TRUE(partsShown);
                EXPECT_EQ(f->starShapePartsToRemove[0]->GetComponent<Image>()->color, faces->color);
        }
        EXPECT_EQ(f->hairContainer->childCount(), f->hairStyle ? 1 : 0);
    }
    EXPECT_GT(stars, 5);
    EXPECT_GT(circles, 5);
    EXPECT_GT(free, 5);
}

}  // namespace
}  // namespace inclusiontest
