// Aiming and choosing: what counts as looking at an object, the two-second hold, and what a
// wrong choice scores.
#include <cmath>

#include "engine/core/Debug.h"

#include "games/visual/K5_MVL_VFR/CriteriaFixture.h"

namespace criteriatest {
namespace {

class CriteriaAimTest : public CriteriaTest {
protected:
    // Every object of the stage but `keep` goes behind the camera, out of any aim.
    void OnlyInFront(const std::vector<std::pair<Object*, Vector3>>& keep) {
        float x = -1.5f;
        for (const auto& o : game->current) {
            o->transform()->SetPosition(Vector3(x, 0.0f, -1.9f));
            x += 0.75f;
        }
        for (const auto& [o, at] : keep) o->transform()->SetPosition(at);
    }
    int Indicator() const { return game->indicatorAnim->GetInteger("state"); }
};

TEST_F(CriteriaAimTest, AnObjectIsAimedAtOnlyAboveTheThresholdAndNeverBehind) {
    Open();
    ASSERT_TRUE(game && game->indicatorAnim);
    Object* o = game->current[0].get();
    // The place where the view's axis and the way to the object make exactly 0.95.
    Vector3 exact;
    for (float r : {1.0f, 1.9f, 2.0f, 1.8f}) {
        const Vector3 start(std::sqrt(1.0f - 0.95f * 0.95f) * r, 0.0f, 0.95f * r);
        for (int k = 0; k < 4000 && Aim(exact) != 0.95f; ++k) {
            exact = start;
            for (int j = 0; j < k / 2; ++j) exact.x = std::nextafter(exact.x, k % 2 ? 1.0f : 0.0f);
        }
        if (Aim(exact) == 0.95f) break;
    }
    ASSERT_EQ(Aim(exact), 0.95f);
    const struct {
        const char* what;
        Vector3 at;
        bool aimed;
    } cases[] = {
        {"straight ahead", Vector3(0.0f, 0.0f, 1.9f), true},
        {"about 17 degrees off", Vector3(std::sin(0.3f), 0.0f, std::cos(0.3f)) * 1.9f, true},
        {"exactly 0.95", exact, false},
        {"about 20 degrees off", Vector3(std::sin(0.35f), 0.0f, std::cos(0.35f)) * 1.9f, false},
        {"straight behind", Vector3(0.0f, 0.0f, -1.9f), false},
    };
    for (const auto& c : cases) {
        OnlyInFront({{o, c.at}});
        Step();
        EXPECT_EQ(game->selo.get() == o, c.aimed) << c.what;
        EXPECT_EQ(o->highlighted, c.aimed) << c.what;
        EXPECT_EQ(Indicator(), c.aimed ? -1 : 0) << c.what;
    }
    // Nothing chosen: the object that was aimed at last was never held long enough.
    EXPECT_TRUE(Attempts().empty());
}

TEST_F(CriteriaAimTest, LookingAtAnotherObjectStartsTheHoldAgain) {
    Open();
    ASSERT_TRUE(game);
    std::vector<Object*> right = Objects(true);
    ASSERT_FALSE(right.empty());
    Object* a = right[0];
    Object* b = nullptr;
    for (const auto& o : game->current)
        if (o.get() != a) b = o.get();
    // A ahead and B to the right, both matching, so either choice would be right.
    b->shapeId = a->shapeId;
    b->colorId = a->colorId;
    b->patternId = a->patternId;
    OnlyInFront({{a, Vector3(0, 0, 1.9f)}, {b, Vector3(1.9f, 0, 0)}});
    Seconds(1.5f);
    EXPECT_EQ(game->selo.get(), a);
    LookAt(b);
    EXPECT_EQ(game->selo.get(), b);
    EXPECT_FALSE(a->highlighted);
    Seconds(1.5f);
    EXPECT_TRUE(Attempts().empty()) << "chosen before two seconds on the new object";
    EXPECT_EQ(host->bar->winned, 0);
    Seconds(0.75f);
    ASSERT_FALSE(Attempts().empty()) << "never chosen";
    EXPECT_EQ(host->bar->winned, 1);
    EXPECT_EQ(Indicator(), 1);
    EXPECT_TRUE(Attempts().back().success);
}

TEST_F(CriteriaAimTest, AWrongChoiceFailsEveryCriterionAndIsJudgedAgainOnlyAfterTwelveSeconds) {
    Open();
    ASSERT_TRUE(game);
    // A colour stage: the oval is yellow; another object is an oval of another colour.
    game->GenerateStage("OVAL", true, false);
    ASSERT_EQ(game->correctColor, K5_MVL_VFR::yellowStrong);
    ASSERT_EQ(game->currentColor, "Yellow");
    Object* wrong = Objects(false)[0];
    wrong->shapeId = {"OVAL"};
    wrong->patternId = "";
    wrong->colorId = K5_MVL_VFR::redStrong;
    OnlyInFront({{wrong, Vector3(0, 0, 1.9f)}});
    const float rvel = wrong->rvel;
    StepUntil([&] { return !Attempts().empty(); }, 64 * 3);
    ASSERT_EQ(Attempts().size(), 2u);
    EXPECT_EQ(Attempts()[0].achievementCardSlug, "UAC_REC");
    EXPECT_EQ(Attempts()[0].conceptSlug, "Yellow");
    EXPECT_FALSE(Attempts()[0].success);
    EXPECT_EQ(Attempts()[1].achievementCardSlug, "UAC_REF");
    EXPECT_EQ(Attempts()[1].conceptSlug, "OVAL");
    EXPECT_FALSE(Attempts()[1].success) << "the shape card takes the failure too";
    EXPECT_EQ(Indicator(), 2);
    EXPECT_EQ(host->bar->winned, 0);
    // The shake: spun fast both ways for 0.9 s, then its own spin and choices again.
    EXPECT_FALSE(game->playing);
    EXPECT_FLOAT_EQ(wrong->rvel, 900.0f);
    Seconds(0.95f);
    EXPECT_TRUE(game->playing);
    EXPECT_FLOAT_EQ(wrong->rvel, rvel);
    // Still looked at: judged again only after 12 s more of looking (the shake not counted).
    Seconds(10.5f);
    EXPECT_EQ(Attempts().size(), 2u);
    Seconds(1.6f);
    EXPECT_EQ(Attempts().size(), 4u);
}

}  // namespace
}  // namespace criteriatest
