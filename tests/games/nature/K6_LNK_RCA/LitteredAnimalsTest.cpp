// The second level's littered animals: one at a time, each freed the moment its waste is let go.
#include <map>

#include "engine/physics/BoxCollider.h"

#include "games/nature/common/ocean/OceanFixture.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"

namespace oceantest {
namespace {

TEST_F(OceanTest, OneAnimalWaitsAtATimeAndLettingGoOfItsWasteAnywhereFreesIt) {
    Debug::Capture log;
    Open();
    FillFromSeaFloor(5);
    ASSERT_TRUE(StepUntil([&] { return game->level == 1; }, 64 * 20));
    // The sea floor's level had no littering.
    EXPECT_EQ(log.Count("Throwing another waste to an animal"), 0u);
    DragWasteObject* waste = UntilAnimalWaits();
    ASSERT_TRUE(waste) << "no animal came to be helped";
    Ref<Transform> animal = game->animalToHelp.animalTransform;
    ASSERT_TRUE(animal);
    EXPECT_FALSE(game->animalToHelp.mvmtScr->enabled());
    EXPECT_FALSE(game->animalToHelp.collider->enabled());
    EXPECT_TRUE(game->hintArrow->gameObject()->activeInHierarchy());
    EXPECT_EQ(game->hintArrow->target.get(), animal.get());
    // The waste came from the animal's own table, worn on one of its joints.
    EXPECT_EQ(waste->gameObject()->name.rfind("waste_", 0), 0u);
    EXPECT_TRUE(waste->transform()->IsChildOf(animal.get()));
    // However long it waits, no second animal is littered.
    Seconds(12.0f);
    EXPECT_EQ(log.Count("Throwing another waste to an animal"), 1u);
    EXPECT_EQ(game->animalToHelp.animalTransform.get(), animal.get());
    // Drawn to above the basket, the worn piece shrinks or grows to its basket size by the
    // share of the way still to go.
    const int before = host->bar->winned;
    Ref<DragWasteObject> held(waste);
    const Vector2 from = ScreenOf(TouchPoint(waste));
    Hold(from, ScreenOf(Basket()) + Vector2(0.0f, 160.0f));
    Seconds(0.6f);
    ASSERT_TRUE(held->isDragging);
    EXPECT_FALSE(held->onCollectedInvoked) << "counted before it was let go";
    const float share = Vector3::Distance(held->transform()->position(), Basket()) / held->initialDistanceToBasket;
    EXPECT_LT(share, 0.95f);
    const Vector3 want = held->scaleOnBasket + held->scaleDiffToBasket * share;
    EXPECT_NEAR(held->transform()->localScale.x, want.x, 1e-3f);
    EXPECT_NEAR(held->transform()->localScale.z, want.z, 1e-3f);
    // Let go far from the basket, at the top corner: it counts at once.
    for (int i = 1; i <= 6; ++i) {
        InputSimulator::MoveFinger(0, from + (Vector2(80, 760) - from) * (i / 6.0f));
        Step();
    }
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_TRUE(held->onCollectedInvoked);
    EXPECT_EQ(host->bar->winned, before + 1);
    EXPECT_FALSE(game->helpingAnimal);
    // The animal swims on: mover, collider and turner back on, the arrow hidden.
    EXPECT_TRUE(game->animalToHelp.mvmtScr->enabled());
    EXPECT_TRUE(game->animalToHelp.collider->enabled());
    EXPECT_TRUE(game->animalToHelp.rotationScr->enabled());
    EXPECT_FALSE(game->hintArrow->gameObject()->activeInHierarchy());
    EXPECT_EQ(log.Count("- Waste Removed from Animal: " + held->gameObject()->name), 1u);
    // The next one comes 3 to 10 s later.
    ASSERT_TRUE(StepUntil([&] { return game->helpingAnimal; }, 64 * 11));
    EXPECT_EQ(log.Count("Throwing another waste to an animal"), 2u);
}

TEST_F(OceanTest, APassWhileTheBasketIsEmptiedLittersNothingAndLaterBasketsTakeTheLastSize) {
    Debug::Capture log;
    Open();
    game->levelWasteLimit = {1, 1};  // a scene of one-piece baskets
    FillFromSeaFloor(1);
    ASSERT_TRUE(StepUntil([&] { return game->level == 1 && !game->cleaningBasket; }, 64 * 20));
    FreeAnimal();
    ASSERT_TRUE(game->cleaningBasket) << "the freed animal's piece did not fill the basket";
    Ref<Transform> freed = game->animalToHelp.animalTransform;
    // The loop's next pass falls 3 to 10 s later, inside the emptying: it litters nothing.
    const size_t waits = log.Count("Waiting until animal be helped");
    bool littered = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            littered |= game->helpingAnimal;
            return game->level == 2;
        },
        64 * 25));
    EXPECT_FALSE(littered);
    EXPECT_GE(log.Count("Waiting until animal be helped"), waits + 2) << "the skipped pass never went round";
    EXPECT_EQ(game->animalToHelp.animalTransform.get(), freed.get());
    // Past the two-entry table the basket keeps the last size: the next animal's piece fills it.
    ASSERT_TRUE(StepUntil([&] { return !game->cleaningBasket; }, 64 * 20));
    FreeAnimal();
    EXPECT_EQ(host->bar->winned, 3);
    EXPECT_TRUE(game->cleaningBasket);
    ASSERT_TRUE(StepUntil([&] { return game->level == 3; }, 64 * 25));
    EXPECT_TRUE(game->wasteCollectedOnLevel.empty());
}

// The kind of the animal waiting for help, by the spawner's lists.
std::string KindOf(UnderwaterAnimals& sea, Transform* animal) {
    const std::pair<const char*, const std::vector<Ref<GameObject>>*> kinds[] = {
        {"crab", &sea.crabsInstances},   {"shark", &sea.sharkInstances},        {"turtle", &sea.turtlesInstances},
        {"fish", &sea.fishesInstances}, {"octopus", &sea.octopusesInstances}, {"dolphin", &sea.dolphinsInstances}};
    for (const auto& [name, list] : kinds)
        for (const auto& a : *list)
            if (a && a->transform() == animal) return name;
    return "?";
}

// One seeded pass brings the crab's piece behind a sea-floor piece whose dragging is off: the
// press passes over it to the crab's.
TEST_F(OceanTest, EveryKindIsLitteredAndTheCrabKeepsToTheFloor) {
    std::map<std::string, int> drawn;
    int crabs = 0;
    Open();
    // A scene of a one-piece first basket, a nine-piece second and quick littering; each
    // pass is drawn from a seed of its own.
    game->levelWasteLimit = {1, 9};
    game->minDelayThrowWasteOnAnimal = game->maxDelayThrowWasteOnAnimal = 0.5f;
    FillFromSeaFloor(1);
    ASSERT_TRUE(StepUntil([&] { return game->level == 1; }, 64 * 20));
    for (int seed = 1; seed <= 9; ++seed) {
        Random::InitState(static_cast<uint32_t>(seed));
        ASSERT_TRUE(StepUntil([&] { return game->helpingAnimal && game->animalToHelp.animalTransform; }, 64 * 5));
        Ref<Transform> t = game->animalToHelp.animalTransform;
        const std::string kind = KindOf(*game->underwaterAnimalsScr, t.get());
        ++drawn[kind];
        if (kind == "crab") {
            // On its way to the camera the crab walks on the sea floor, at its own height.
            ++crabs;
            const float y = t->position().y;
            float highest = y, lowest = y;
            StepUntil(
                [&] {
                    highest = std::max(highest, t->position().y);
                    lowest = std::min(lowest, t->position().y);
                    DragWasteObject* w = game->animalToHelp.dragWasteObject.get();
                    return w && w->isActiveAndEnabled();
                },
                64 * 10);
            EXPECT_NEAR(highest, y, 1e-3f);
            EXPECT_NEAR(lowest, y, 1e-3f);
        }
        FreeAnimal();
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 40)) << "no finish screen; " << Active();
    // Nine passes: only the five kinds, most of them, none drawn far more than one time in five.
    std::string all;
    int kinds = 0;
    for (const auto& [kind, n] : drawn) all += " " + kind + " " + std::to_string(n);
    for (const char* kind : {"crab", "shark", "turtle", "fish", "octopus"}) {
        kinds += drawn[kind] > 0;
        EXPECT_LE(drawn[kind], 4) << kind << all;
    }
    EXPECT_GE(kinds, 4) << all;
    EXPECT_EQ(drawn["dolphin"] + drawn["?"], 0) << all;
    EXPECT_GT(crabs, 0) << all;
}

}  // namespace
}  // namespace oceantest
