// The draggable pieces and the sea life on the real ocean scene, played with a finger.
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"

#include "games/nature/common/ocean/OceanFixture.h"
#include "util/behaviours/RandomMovement.h"

namespace oceantest {
namespace {

TEST_F(OceanTest, APressWhileDraggingIsOffMovesNothing) {
    Open();
    Seconds(2.0f);  // the pieces have come down on the sea floor; the intro runs
    DragWasteObject* piece = ASeaFloorPiece();
    ASSERT_TRUE(piece);
    ASSERT_FALSE(piece->canDrag);
    LookAt(TouchPoint(piece));
    const Vector3 before = piece->transform()->position();
    Drag(ScreenOf(TouchPoint(piece)), ScreenOf(Basket()), 12);
    EXPECT_FALSE(piece->isDragging);
    EXPECT_LT(Vector3::Distance(piece->transform()->position(), before), 0.05f);
    EXPECT_FALSE(piece->onCollectedInvoked);
}

TEST_F(OceanTest, AHeldPieceGrowsWithItsDistanceAndKeepsTheLastTouchWhenDraggingGoesOff) {
    Open();
    ASSERT_TRUE(UntilDraggable());
    DragWasteObject* piece = ASeaFloorPiece();
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->hitClips.empty() == (piece->wasteType == WasteType::PLASTIC));
    LookAt(TouchPoint(piece));
    // Held below the basket's rim, on its front.
    const Vector2 low = ScreenOf(game->basket->transform()->position());
    Hold(ScreenOf(TouchPoint(piece)), low);
    ASSERT_TRUE(piece->isDragging);
    // The sea floor's rule: the scale grows by the distance to the basket.
    const float d = Vector3::Distance(piece->transform()->position(), Basket());
    EXPECT_NEAR(piece->transform()->localScale.x, piece->originalScale.x * (1.0f + d), 0.02f);
    game->DisableWasteDragging();  // a littering pass begins while the finger is down
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_TRUE(piece->isDragging) << "the release counted though dragging was off";
    const Vector3 held = piece->lastInputPos;
    EXPECT_NEAR(held.x, low.x, 1.0f);
    EXPECT_NEAR(held.y, low.y, 1.0f);
    // The depth reaches the basket's at that point, below the rim: the piece sinks in, once.
    Ref<DragWasteObject> p(piece);
    ASSERT_TRUE(StepUntil([&] { return p->onCollectedInvoked; }, 64 * 3));
    EXPECT_EQ(host->bar->winned, 1);
    Seconds(3.0f);
    EXPECT_EQ(host->bar->winned, 1) << "onCollected came twice";
    EXPECT_EQ(game->wasteCollectedOnLevel.size(), 1u);
}

TEST_F(OceanTest, TheSpawnerFillsTheSeaKindByKindWithTheCrabOnTheFloor) {
    Open();
    UnderwaterAnimals* sea = game->underwaterAnimalsScr.get();
    ASSERT_TRUE(sea);
    EXPECT_EQ(sea->sharkInstances.size(), 1u);
    EXPECT_EQ(sea->turtlesInstances.size(), 1u);
    EXPECT_EQ(sea->fishesInstances.size(), 8u);
    EXPECT_EQ(sea->dolphinsInstances.size(), 0u);
    EXPECT_EQ(sea->octopusesInstances.size(), 1u);
    ASSERT_EQ(sea->crabsInstances.size(), 1u);
    GameObject* crab = sea->crabsInstances[0].get();
    EXPECT_NEAR(crab->transform()->position().y, sea->basePosition.y - 1.2f, 1e-3f);
    auto* walk = crab->GetComponent<RandomMovement>();
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->animateSpeed);
    EXPECT_EQ(walk->parameterName, "walk_speed");
    EXPECT_FLOAT_EQ(walk->minRange.y, walk->maxRange.y);
    ASSERT_TRUE(crab->GetComponentInChildren<Animator>());
    EXPECT_TRUE(crab->GetComponentInChildren<Animator>()->GetBool("walking"));
    // Every animal wears the joints the littering looks for.
    EXPECT_TRUE(crab->transform()->Find(K6_LNK_RCA::crabRArm));
    EXPECT_TRUE(sea->sharkInstances[0]->transform()->Find(K6_LNK_RCA::sharkJawsPath));
    EXPECT_TRUE(sea->turtlesInstances[0]->transform()->Find(K6_LNK_RCA::turtleRFinPath));
    EXPECT_TRUE(sea->fishesInstances[0]->transform()->Find(K6_LNK_RCA::fishHeadPath));
    EXPECT_TRUE(sea->octopusesInstances[0]->transform()->Find(K6_LNK_RCA::octopusTentacleLB8));
    // By day the octopus keeps its own colour.
    auto* skin = sea->octopusesInstances[0]->GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_NE(skin->material()->color(), Color(0, 1, 1, 1));
}

TEST_F(OceanTest, AtNightTheFloorIsNightSandAndTheOctopusGlows) {
    Open(K6_LNK_RCA::GAME_CODE);
    UnderwaterAnimals* sea = game->underwaterAnimalsScr.get();
    ASSERT_TRUE(sea && sea->nightMode);
    auto* skin = sea->octopusesInstances.at(0)->GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(skin->material()->color(), Color(0, 1, 1, 1));
    const std::vector<GameObject*> floors = GameObject::FindGameObjectsWithTag("Floor");
    ASSERT_FALSE(floors.empty());
    for (GameObject* floor : floors)
        EXPECT_EQ(floor->GetComponent<MeshRenderer>()->sharedMaterial()->name, "naturalist_underwater_sand_night");
}

}  // namespace
}  // namespace oceantest
