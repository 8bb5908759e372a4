/*
 * Runs the real builders in place of the fixture's hand-made companion: first the world companion,
 * then the hint system on top of it. It then follows one hint from offer to acceptance through the
 * link that the world input uses, and ends by destroying the companion.
 */
#include "companion/hints/HintSystemBuilder.h"

#include <gtest/gtest.h>

#include "companion/hints/HintFixture.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldLinks.h"

using vandoria::CompanionWorldLinks;
using C = vandoria::HintWorld::CATEGORY;

namespace hinttest {
namespace {

TEST_F(HintTest, TheBuiltCompanionCarriesTheHintSystemOnItsBalloon) {
    vandoria::CompanionWorldCore* core = vandoria::BuildWorldCompanion();
    companion = core->gameObject();
    // Must come after the world companion, whose balloon it takes over instead of making a second
    // one.
    manager = vandoria::BuildHintSystem(companion);
    ASSERT_EQ(vandoria::HintSystemManager::instance, manager);
    EXPECT_EQ(CompanionWorldLinks::hints, manager) << "the world input reaches it";
    ASSERT_TRUE(manager->companionBalloon);
    EXPECT_EQ(manager->companionBalloon->transform()->parent(), companion->transform());
    EXPECT_EQ(manager->companionBalloon->tag, "HintBaloon");
    EXPECT_EQ(companion->transform()->Find("hint_balloon"), manager->companionBalloon->transform()) << "reused";
    ASSERT_TRUE(manager->textureCheckmark);
    EXPECT_EQ(manager->textureCheckmark->name, "checkmark");
    EXPECT_TRUE(Shown(manager->arrowHint3D)) << "shown at the origin when created";
    // The arrow is hidden during this start-up, not when it is built.
    Ready();
    EXPECT_FALSE(Shown(manager->arrowHint3D));

    manager->hints.emplace_back(C::world_specific, Picture("eggs"), Tagged("eggs", "x", {9, 0, 9})->transform(),
                                "hint_naturalist_eggs");
    manager->ShowHint(C::world_specific);
    ASSERT_TRUE(CompanionWorldLinks::hints->HasActiveHint());
    EXPECT_TRUE(BalloonUp());
    EXPECT_EQ(BalloonPicture(), "eggs");
    CompanionWorldLinks::hints->ShowHintLocation();
    EXPECT_TRUE(manager->acceptedHint);
    EXPECT_TRUE(Shown(manager->companionCompass));

    engine::Destroy(companion);
    // Destroy takes effect at the end of the frame, so the link is cleared only after this step.
    Frames(1, kDt);
    EXPECT_EQ(CompanionWorldLinks::hints, nullptr);
}

}  // namespace
}  // namespace hinttest
