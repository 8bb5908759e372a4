// Easter eggs in the lands of the World scene, under a fake season (the test's recorder
// answers the season's flags and records): where a round hides them, collecting one, the
// pass of a full land, and a round restored from the season's record.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"

#include "activity/host/ActivityHostBuilder.h"
#include "core/children/ChildrenManager.h"
#include "world/lands/Land.h"
#include "world/lands/TileEgg.h"
#include "world/tiles/TileKinds.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class EggsInLandsTest : public worldtest::WorldSceneTest {
protected:
    EggsInLandsTest() { ActivityHostBuilder::CreateHost(); }
    static Land* LandOf(const std::string& id) {
        for (const auto& l : WorldManager::instance->landsInWorld)
            if (l && l->id == id) return l.get();
        return nullptr;
    }
    static std::vector<TileEgg*> EggsOf(Land* land) {
        std::vector<TileEgg*> out;
        for (const auto& e : land->eggsGenerated)
            if (e)
                if (auto* egg = e->GetComponent<TileEgg>()) out.push_back(egg);
        return out;
    }
    bool EnterMat() {
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        WorldManager::instance->SetNeedRefreshWorld();
        return Enter("PK_MAT_World", "MAT");
    }
    // A ball dropped into the egg: anything that reaches it collects it.
    static void Touch(TileEgg* egg) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition(egg->transform()->position());
        ball->AddComponent<SphereCollider>()->radius = 0.2f;
        ball->AddComponent<Rigidbody>()->isKinematic = true;
    }
};

TEST_F(EggsInLandsTest, ARoundHidesUpToFiveEggsBesideTheirTilesOnAlternateSides) {
    recorder->eggsRun = recorder->eggsByNew = true;
    ASSERT_TRUE(EnterMat());
    RunFor(Land::TIME_PREPARE_TILES + 3.0f);
    EXPECT_EQ(recorder->Count("EggRound"), 1) << "land L0 records the round's start";
    for (const auto& land : WorldManager::instance->landsInWorld) {
        SCOPED_TRACE(land->id);
        EXPECT_LE(EggsOf(land.get()).size(), static_cast<size_t>(Land::MAX_EGGS));
    }
    Land* l0 = LandOf("L0");
    ASSERT_FALSE(l0->eggsGenerated.empty());
    EXPECT_TRUE(l0->doneCreation || l0->eggsGenerated.size() < 5u);
    EXPECT_GE(recorder->Count("EggMaterial"), static_cast<int>(l0->eggsGenerated.size()));
    // The k-th egg stands 0.65 above its tile, 0.3 to the left of its centre for even k and
    // to the right for odd k.
    for (size_t k = 0; k < l0->eggsGenerated.size(); ++k) {
        const auto& egg = l0->eggsGenerated[k];
        if (!egg) continue;  // removed by its floor test
        SCOPED_TRACE(egg->name);
        const std::string prefix = "egg_l0_";
        ASSERT_EQ(egg->name.rfind(prefix, 0), 0u);
        Transform* tile = l0->transform()->Find(egg->name.substr(prefix.size()));
        ASSERT_NE(tile, nullptr);
        const Vector3 d = l0->transform()->TransformPoint(egg->GetComponent<TileEgg>()->originalPos) -
                          tile->position();
        EXPECT_NEAR(d.x, k % 2 == 0 ? -0.3f : 0.3f, 1e-3f);
        EXPECT_NEAR(d.y, 0.65f, 1e-3f);
        EXPECT_NEAR(d.z, 0.0f, 1e-3f);
    }
}

TEST_F(EggsInLandsTest, AnythingThatReachesAnEggCountsOneForTheChildsSeasonAndPaysNoCoin) {
    recorder->eggsRun = recorder->eggsByNew = true;
    ASSERT_TRUE(EnterMat());
    RunFor(Land::TIME_PREPARE_TILES + 2.0f);
    auto eggs = EggsOf(LandOf("L0"));
    ASSERT_FALSE(eggs.empty());
    TileEgg* egg = eggs.back();
    Ref<GameObject> gone(egg->gameObject());
    const std::string key = std::string(TileEgg::SEASON_EGGS) + std::to_string(ChildrenManager::GetCurrentIDChild());
    const int before = PlayerPrefs::GetInt(key, 0);
    const int64_t balance = ChildrenManager::CurrentChild()->coins;
    Touch(egg);
    ASSERT_TRUE(StepUntil([&] { return egg->launchEgg; }, 16));
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), before + 1);
    EXPECT_FALSE(egg->tileBasic && egg->tileBasic->withEgg) << "its tile is free";
    RunFor(1.1f);
    EXPECT_FALSE(gone) << "gone a second later";
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), before + 1) << "counted once";
    EXPECT_EQ(ChildrenManager::CurrentChild()->coins, balance) << "no coin for an egg";
}

TEST_F(EggsInLandsTest, APassOverALandWhoseTilesAllHoldAnEggEndsWithoutOne) {
    ASSERT_TRUE(EnterMat());
    RunFor(1.0f);
    Land* l0 = LandOf("L0");
    l0->DoPrepareTilesEnableEgg();
    ASSERT_FALSE(l0->tilesEnablesEggs.empty());
    for (const auto& t : l0->tilesEnablesEggs) t->withEgg = true;
    l0->StartCoroutine(l0->CreateEggs());
    RunFor(0.5f);
    EXPECT_EQ(l0->currentEggs, 0.0f);
    EXPECT_TRUE(l0->eggsGenerated.empty());
}

TEST_F(EggsInLandsTest, ARestoredRoundPutsTheSavedEggsBackAndEndsAfterTheRemainder) {
    ASSERT_TRUE(EnterMat());
    RunFor(0.5f);  // the tiles' own tests
    // Above the first tile of L0 that takes eggs, relative to the land.
    Land* l0 = LandOf("L0");
    l0->DoPrepareTilesEnableEgg();
    ASSERT_FALSE(l0->tilesEnablesEggs.empty());
    const Vector3 spot = l0->transform()->InverseTransformPoint(l0->tilesEnablesEggs.front()->transform()->position() +
                                                                Vector3(0, 0.65f, 0));
    recorder->eggsRecord = EggsInWorld{};
    recorder->eggsRecord->eggs = {EggsInLand{"L0", {WorldObjects::VectorJSON(spot)}}, EggsInLand{"L1", {}}};
    recorder->eggsRest = 3;
    Debug::Capture log;
    // The season decides after the lands started: they take it at their next check.
    recorder->eggsRun = recorder->eggsByFile = true;
    RunFor(1.0f + TileEgg::TIME_RAY + 0.1f);
    EXPECT_TRUE(log.Contains("<season><egg> BeginCreationByFileEggs() L0TR: 3"));
    auto eggs = EggsOf(l0);
    ASSERT_EQ(eggs.size(), 1u);
    EXPECT_EQ(eggs[0]->name(), "egg_0_L0");
    EXPECT_LT(Vector3::Distance(eggs[0]->originalPos, spot), 1e-3f);
    EXPECT_TRUE(eggs[0]->tileBasic && eggs[0]->tileBasic->withEgg);
    EXPECT_EQ(recorder->Count("EggRound"), 0);
    // The remainder ends the round: the restored egg goes and a new round begins.
    Ref<GameObject> restored(eggs[0]->gameObject());
    RunFor(3.0f);
    EXPECT_FALSE(restored);
    EXPECT_EQ(recorder->Count("EggRound"), 1);
}

}  // namespace
