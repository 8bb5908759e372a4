// The manager's spawning on the flat test ground (x and z from 0 to 20, layer 8).
#include "companion/citizens/AIWorldManager.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"

#include "companion/citizens/CitizensFixture.h"

using vandoria::AIWorldManager;

namespace companiontest {
namespace {

class AIWorldManagerTest : public CitizensTest {
protected:
    AIWorldManager* Manager(const std::string& worldId) {
        // The world id is set before the manager is created, since it decides which placed list
        // and how many random citizens are used.
        world.id = worldId;
        manager = engine::GameObject::Create("AIWorldManager")->AddComponent<AIWorldManager>();
        manager->generationLayers = 1 << 8;
        // Layer 12 is the avoided one; the roof in the test below is put on it.
        manager->avoidGenerationLayers = 1 << 12;
        nlohmann::json d = {{"prefab", "citizen"}, {"random", true}};
        manager->citizenTemplates = {std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"walker", d})};
        // All three worlds share the same single placed citizen, so differences in the totals come
        // from the random share.
        manager->PK_VIS_World = manager->PK_INTRA_World =
            manager->PK_LIN_World = {Placed("baker", {4, 0, 4}, {"hello"})};
        return manager;
    }
    size_t Citizens() const {
        // Before the spawn there is no container, which counts as zero citizens.
        return manager->citizensContainer ? manager->citizensContainer->transform()->childCount() : 0;
    }
    bool RunToSpawn() {
        return player->RunUntil([this] { return manager->worldLoaded; }, 1.0f, kDt);
    }
};

TEST_F(AIWorldManagerTest, EachWorldGetsItsPlacedCitizensAndItsShareOfRandomOnes) {
    struct Case {
        std::string id;
        size_t placed, random;
    };
    // The unknown and the empty id still reach worldLoaded and get a container, but it holds no
    // citizens.
    for (const Case& c : {Case{"PK_VIS_World", 1, 5}, Case{"PK_INTRA_World", 1, 0}, Case{"PK_LIN_World", 1, 10},
                          Case{"PK_UNKNOWN_World", 0, 0}, Case{"", 0, 0}}) {
        SCOPED_TRACE(c.id);
        // The same seed for each world makes the scattered positions repeatable.
        engine::Random::InitState(7);
        Manager(c.id);
        ASSERT_TRUE(RunToSpawn());
        EXPECT_EQ(Citizens(), c.placed + c.random);
        EXPECT_EQ(manager->citizensContainer->name, "Citizens_AI");
        for (auto* chr : manager->citizensContainer->GetComponentsInChildren<vandoria::AIWorldChar>()) {
            EXPECT_TRUE(chr->m_agent->enabled()) << "readied";
            EXPECT_EQ(chr->gameObject()->tag, "Citizen");
            const engine::Vector3 at = chr->transform()->position();
            if (!chr->isRandom) {
                EXPECT_LT(Flat(at, {4, 0, 4}), 1e-3f) << "at its start point";
            } else {
                EXPECT_TRUE(at.x > 0 && at.x < 20 && at.z > 0 && at.z < 20) << "on the ground";
            }
        }
        // The container is destroyed separately from the manager, so that the next world counts
        // its citizens from nothing.
        engine::Destroy(manager->citizensContainer.get());
        engine::Destroy(manager->gameObject());
        player->Tick(kDt);
    }
}

TEST_F(AIWorldManagerTest, AnAvoidedRoofRefusesEveryTryAndTheTriesAreBounded) {
    engine::GameObject* roof = engine::GameObject::Create("roof");
    roof->layer = 12;
    roof->transform()->SetPosition({0, 10, 0});
    // The box spans -50 to 50 on x and z, so it covers the whole ground from 0 to 20 and no
    // position escapes it.
    roof->AddComponent<engine::BoxCollider>()->size = {100, 0.5f, 100};
    Manager("PK_INTRA_World");  // no placed scatter here; the test scatters itself
    player->Tick(kDt);
    engine::Random::InitState(3);
    EXPECT_EQ(manager->Scatter(4), 0);
    // 100 x 4 + 1 tries of four draws each: the generator stands where 401 tries leave it.
    engine::Random::InitState(3);
    // Repeats the scatter from a known seed; the number drawn next marks how far the generator has
    // moved.
    manager->Scatter(4);
    const int after = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(3);
    // Replays 401 x 4 = 1604 draws. One try more or fewer in Scatter would leave the generator
    // elsewhere, and the final comparison would fail.
    for (int i = 0; i < 401; ++i) {
        engine::Random::Range(0, 20);
        engine::Random::Range(0, 100);
        engine::Random::Range(0, 20);
        engine::Random::Range(0, 100);
    }
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), after);
}

// A roof on the generation layer that is not walkable (a tree top, say) gets no citizen.
TEST_F(AIWorldManagerTest, AGenerationRoofOffTheWalkableGroundGetsNoCitizen) {
    engine::GameObject* roof = engine::GameObject::Create("roof");
    roof->layer = 8;
    roof->transform()->SetPosition({10, 10, 10});
    // Centred on x and z 10, the roof reaches from -40 to 60 and hides all the ground from above.
    roof->AddComponent<engine::BoxCollider>()->size = {100, 0.5f, 100};
    Manager("PK_INTRA_World");
    player->Tick(kDt);
    engine::Random::InitState(3);
    EXPECT_EQ(manager->Scatter(4), 0);
    // Removing the roof and running one frame is the sole change before the second scatter, so the
    // roof alone caused the refusal.
    engine::Destroy(roof);
    player->Tick(kDt);
    EXPECT_EQ(manager->Scatter(4), 4) << "the ground below is walkable";
}

TEST_F(AIWorldManagerTest, NothingSpawnsDuringTheOnboardingOrBeforeTheWorldIsBaked) {
    vandoria::DataManager::ONBOARDING_COMPLETED_APP = 0;
    Manager("PK_LIN_World");
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(manager->worldLoaded);
    EXPECT_EQ(Citizens(), 0u);

    // The onboarding is now completed and a new manager takes over, so the unbaked world is the
    // one remaining obstacle.
    vandoria::DataManager::ONBOARDING_COMPLETED_APP = 1;
    engine::Destroy(manager->gameObject());
    world.baked = false;
    Manager("PK_LIN_World");
    player->RunFor(1.0f, kDt);
    EXPECT_EQ(Citizens(), 0u) << "meshes not baked";
    // The same manager is kept: it must notice the finished bake by itself and spawn then.
    world.baked = true;
    ASSERT_TRUE(RunToSpawn());
    // One placed and ten random citizens, as for this world in the first test.
    EXPECT_EQ(Citizens(), 11u);
}

}  // namespace
}  // namespace companiontest
