// The draggable pieces and the sea life on the real ocean scene, played with a finger.
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Player.h"

#include "activity/host/AudioManager.h"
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

TEST_F(OceanTest, ARockInTheWayEndsTheDrag) {
    Debug::Capture log;
    Open();
    ASSERT_TRUE(UntilDraggable());
    DragWasteObject* piece = ASeaFloorPiece();
    ASSERT_TRUE(piece);
    LookAt(TouchPoint(piece));
    Ref<DragWasteObject> held(piece);
    // Held until its depth is the basket's.
    const Vector2 from = ScreenOf(TouchPoint(piece));
    const Vector2 at = from + Vector2(0.0f, 30.0f);
    Hold(from, at);
    Seconds(0.6f);
    ASSERT_TRUE(held->isDragging);
    ASSERT_FALSE(held->dropped);
    // A small rock of the sea floor's stands in the way of the finger, at that depth.
    GameObject* rock = nullptr;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("OBSTACLE"))
        if (o->name == "rock_0") rock = o;
    ASSERT_TRUE(rock);
    const float side = at.x < 640.0f ? 1.0f : -1.0f;
    const float depth = Cam()->WorldToScreenPoint(Basket()).z;
    rock->transform()->localScale = Vector3(0.25f, 0.25f, 0.25f);
    rock->transform()->SetPosition(Cam()->ScreenToWorldPoint(Vector3(at.x + side * 200.0f, at.y, depth)));
    Step();
    bool ended = false;
    for (int i = 1; i <= 20 && !ended; ++i) {
        InputSimulator::MoveFinger(0, at + Vector2(side * 400.0f * i / 20.0f, 0.0f));
        Step();
        ended = !held->isDragging;
    }
    EXPECT_TRUE(ended) << "the piece went through the rock";
    EXPECT_GE(log.Count("Collision Enter: OBSTACLE"), 1u);
    // The finger goes on and lets go: the piece no longer follows it.
    const Vector3 left = held->lastInputPos;
    InputSimulator::MoveFinger(0, at + Vector2(side * 420.0f, 0.0f));
    Step();
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_FALSE(held->isDragging);
    EXPECT_EQ(held->lastInputPos.x, left.x);
}

TEST_F(OceanTest, PiecesKnockingInTheBasketSoundOnceInTenSecondsAndPlasticNever) {
    Debug::Capture log;
    Open();
    // After every physics step: the times each piece played a hit, and the hit clips the
    // scene's sound pool started.
    std::map<DragWasteObject*, std::vector<float>> played;
    std::map<DragWasteObject*, float> last;
    std::set<std::pair<AudioSource*, AudioClip*>> sounding;
    int started = 0;
    const int hook = Player::Current().AddHook(FramePhase::AfterFixed, [&] {
        if (!game) return;
        for (const auto& p : game->wasteDragScr) {
            if (!p) continue;
            auto [it, fresh] = last.emplace(p.get(), p->lastHitPlayedTime);
            if (!fresh && it->second != p->lastHitPlayedTime) played[p.get()].push_back(p->lastHitPlayedTime);
            it->second = p->lastHitPlayedTime;
        }
        std::set<std::pair<AudioSource*, AudioClip*>> now;
        for (const auto& source : AudioManager::instance->audioSources)
            if (source && source->isPlaying() && source->clip && source->clip->name.rfind("underwater_", 0) == 0)
                now.insert({source.get(), source->clip.get()});
        for (const auto& s : now) started += !sounding.count(s);
        sounding = now;
    });
    FillFromSeaFloor(5);
    Seconds(3.0f);
    Player::Current().RemoveHook(hook);
    EXPECT_GT(log.Count("Collision Enter: Waste"), 0u) << "no piece knocked on another";
    int plays = 0;
    for (const auto& [piece, times] : played) {
        EXPECT_NE(piece->wasteType, WasteType::PLASTIC) << "a plastic piece made a hit sound";
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - 1], 10.0f) << "a second hit within 10 s sounded";
        plays += static_cast<int>(times.size());
    }
    EXPECT_GT(plays, 0) << "no piece played a hit";
    EXPECT_GT(started, 0) << "no hit sounded in the scene's sound pool";
    // More knocks than sounds: the repeats stayed silent.
    EXPECT_GT(log.Count("Collision Enter: Waste"), static_cast<size_t>(plays));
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
