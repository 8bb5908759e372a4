/*
 * Gives the world companion tests a common scene: a fake world whose answers a test can change, a
 * flat baked land, a data store, and helpers that build the companion and its start tile. The
 * constructor links the fake and bakes the land before a test body runs. A test then adjusts the
 * fields of the fake, adds tiles and calls Companion, which fills core and agent for the other
 * helpers. The destructor clears the static link, because the fake lives inside the fixture and is
 * gone with it.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace companiontest {

// The world as the companion sees it: built and baked unless a test says otherwise.
struct FakeWorld : vandoria::CompanionWorldLink {
    bool created = true;
    bool baked = true;
    bool forced = false;
    // Only counts the calls, so a test can tell how often a refresh was asked for.
    int climateRefreshes = 0;
    bool voices = true;
    std::string id = "PK_LIN_World";
    vandoria::TimeOfTheDay time = vandoria::TimeOfTheDay::NONE;
    bool worldCreated() const override { return created; }
    bool enableVoices() const override { return voices; }
    std::string worldId() const override { return id; }
    vandoria::TimeOfTheDay timeOfTheDay() const override { return time; }
    bool navMeshesCreated() const override { return baked; }
    bool debugWorldForced() const override { return forced; }
    void SetEnableVoices(bool enable) override { voices = enable; }
    void RefreshClimate() override { ++climateRefreshes; }
};

// A flat 20 x 20 ground at height 0 (x and z from 0 to 20) with a baked surface, the data
// store in world "LIN", and the fake world linked.
class CompanionWorldTest : public testsupport::EngineTest {
protected:
    static constexpr float kDt = 1.0f / 50.0f;

    CompanionWorldTest() {
        vandoria::CompanionWorldLinks::world = &world;
        {
            // The batch spans both the creation and the debug setting, so debug is already on when
            // the batch closes.
            engine::AwakeBatch batch(*player);
            dm = engine::GameObject::Create("DataManager")->AddComponent<vandoria::DataManager>();
            dm->debug = true;
        }
        // The stored world key in the placement tests is compared with this one, so changing it
        // here changes which of them count as the same world.
        dm->keyWorld = "LIN";
        engine::GameObject* land = engine::GameObject::Create("land");
        land->layer = 8;
        surface = land->AddComponent<engine::NavMeshSurface>();
        // Only colliders under the land go into the bake; tiles and pads that tests create at the
        // top level stay out of it.
        surface->collectObjects = engine::CollectObjects::Children;
        engine::GameObject* g = engine::GameObject::Create("ground", land);
        g->layer = 8;
        // The box is 0.2 thick, so its centre at -0.1 puts the surface at exactly 0.
        g->transform()->SetPosition({10, -0.1f, 10});
        g->AddComponent<engine::BoxCollider>()->size = {20, 0.2f, 20};
        // An EXPECT and not an ASSERT, since a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(surface->BuildNavMesh());
    }
    ~CompanionWorldTest() override { vandoria::CompanionWorldLinks::world = nullptr; }

    engine::GameObject* StartTile(const engine::Vector3& at) {
        engine::GameObject* t = engine::GameObject::Create("tile_start");
        t->tag = vandoria::CompanionWorldAgent::START_TILE_TAG;
        t->transform()->SetPosition(at);
        return t;
    }
    // The companion standing at `at`, its agent added; with `placed`, run until its
    // placement is over (without a start tile it stays at `at`).
    vandoria::CompanionWorldCore* Companion(const engine::Vector3& at, bool placed = false) {
        // The position is set before the agent is added, so the agent starts out at `at`. Without
        // `placed` no frame has run on return, and the test can count frames from there. With it
        // the wait gives up after 1 s, so worldLoaded may still be false if the world is held
        // back. A second call points core and agent at the new companion.
        core = vandoria::BuildWorldCompanion();
        core->transform()->SetPosition(at);
        agent = core->m_companionWorldAgent.get();
        agent->AddNavMeshAgent();
        if (placed) player->RunUntil([this] { return core->worldLoaded; }, 1.0f, kDt);
        return core;
    }
    engine::Vector3 position() const { return core->transform()->position(); }
    // Distance on the ground plane: (3, 0, 3) and (3, 5, 3) are 0 apart. Where height matters the
    // tests compare full positions instead.
    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector2(a.x - b.x, a.z - b.z).magnitude();
    }

    FakeWorld world;
    vandoria::DataManager* dm = nullptr;
    engine::NavMeshSurface* surface = nullptr;
    // Both are null until Companion has run; position() relies on core.
    vandoria::CompanionWorldCore* core = nullptr;
    vandoria::CompanionWorldAgent* agent = nullptr;
};

// Counts "Done" messages.
class DoneProbe : public engine::Behaviour {
public:
    int done = 0;
    void OnMessage(const std::string& name, const std::any&) override {
        if (name == "Done") ++done;
    }
};

}  // namespace companiontest
