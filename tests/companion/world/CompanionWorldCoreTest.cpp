/*
 * Checks where the companion ends up once the world is ready, and how its core object handles its
 * parts, its parent and its camera. The placement tests first write the stored preferences, the
 * onboarding state and the start tile, then build the companion, then step frames until
 * worldLoaded is set. That order matters, because placement chooses between the portal, the start
 * tile and the scene position from what is there when it runs. The other tests use the core
 * directly and need few frames or none.
 */
#include "companion/world/CompanionWorldCore.h"

#include <gtest/gtest.h>

#include "companion/world/CompanionWorldFixture.h"

using engine::PlayerPrefs;
using engine::Vector3;
using vandoria::CompanionWorldCore;
using vandoria::DataManager;

namespace companiontest {
namespace {

class CompanionPlacementTest : public CompanionWorldTest {
protected:
    // Fills in what a return through a portal relies on. The portal is at (12, 0, 10) and the last
    // position at (12, -1, 15), five units further along z, so a test can tell being placed at the
    // portal from walking out of it. Only the world key varies, and it counts as the same world
    // when it equals the data manager's "LIN".
    void StorePortal(const std::string& worldKey) {
        PlayerPrefs::SetInt("auto_position_companion", 1);
        PlayerPrefs::SetString("current_world", worldKey);
        PlayerPrefs::SetFloat("last_x_pos", 12.0f);
        PlayerPrefs::SetFloat("last_y_pos", -1.0f);
        PlayerPrefs::SetFloat("last_z_pos", 15.0f);
        PlayerPrefs::SetFloat("last_portal_x_pos", 12.0f);
        PlayerPrefs::SetFloat("last_portal_y_pos", 0.0f);
        PlayerPrefs::SetFloat("last_portal_z_pos", 10.0f);
    }
};

TEST_F(CompanionPlacementTest, PlacementTable) {
    struct Case {
        const char* name;
        bool flag;
        const char* storedWorld;
        int onboarding;
        bool startTile;
        Vector3 placed;  // where the companion stands once placed
        bool flagKept;
        bool error;
    };
    const Vector3 scene(3, 0, 3), tile(6, 0, 6), portal(12, 0, 10);
    // The portal is used, and the flag removed, only in the row where the flag is set, the stored
    // world is "LIN" and onboarding is 1. The other flagged rows stay at the scene position and
    // keep the flag for later. Without the flag the companion goes 0.6 in front of the tile along
    // z, here (6, 0, 6.6), whatever the onboarding value.
    const Case cases[] = {
        {"first visit", false, "", 1, true, tile + Vector3(0, 0, 0.6f), false, false},
        {"first visit, tutorial pending", false, "", 0, true, tile + Vector3(0, 0, 0.6f), false, false},
        {"back in the same world", true, "LIN", 1, true, portal, false, false},
        {"back in another world", true, "MAT", 1, true, scene, true, false},
        {"stored world missing", true, "", 1, true, scene, true, false},
        {"tutorial pending", true, "LIN", 0, true, scene, true, false},
        {"no start tile", false, "", 1, false, scene, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows leave the flag stored, so without this the "no start tile" row would begin
        // with the flag of the row before it.
        PlayerPrefs::DeleteAll();
        if (c.flag) StorePortal(c.storedWorld);
        DataManager::ONBOARDING_COMPLETED_APP = c.onboarding;
        engine::GameObject* t = c.startTile ? StartTile(tile) : nullptr;
        // The capture has to exist before the companion does, or messages logged while it is being
        // placed would be lost.
        engine::Debug::Capture log;
        Companion(scene);
        // Six frames are 0.12 s: enough to finish placement, yet well before the walk out of the
        // portal begins, so the portal row still measures the portal itself.
        Frames(6, kDt);
        EXPECT_TRUE(core->worldLoaded);
        EXPECT_LT(Flat(position(), c.placed), 0.05f);
        EXPECT_TRUE(agent->AgentEnabled());
        EXPECT_EQ(PlayerPrefs::HasKey("auto_position_companion"), c.flagKept);
        EXPECT_TRUE(log.Contains("<world><companion> = Companion Initialized <<"));
        bool errored = false;
        for (const auto& e : log.entries()) errored |= e.type == engine::LogType::Error;
        EXPECT_EQ(errored, c.error);
        // Each row must start with neither companion nor tile. A tile left over from an earlier
        // row would give the last row a place to stand and hide the error it expects.
        engine::Destroy(core->gameObject());
        if (t) engine::Destroy(t);
        Frames(1, kDt);
    }
}

TEST_F(CompanionPlacementTest, BackFromAPortalWalksOutOneAndAHalfSecondsLater) {
    StorePortal("LIN");
    DataManager::ONBOARDING_COMPLETED_APP = 1;
    Companion({3, 0, 3});
    Frames(6, kDt);
    ASSERT_TRUE(core->worldLoaded);
    EXPECT_TRUE(agent->ignoreUserInput);
    // The walk starts 1.5 s after placement: at 1.4 s the companion is still on the portal, and at
    // 1.7 s its z has passed 10.05.
    player->RunFor(1.4f, kDt);
    EXPECT_LT(Flat(position(), {12, 0, 10}), 0.05f);
    player->RunFor(0.3f, kDt);
    EXPECT_GT(position().z, 10.05f);  // on its way to (12, 15)
    // User input stays ignored until the walk ends at the stored last position. Flat leaves out
    // the height, so the stored y of -1 does not matter.
    player->RunUntil([&] { return !agent->ignoreUserInput; }, 10.0f, kDt);
    EXPECT_LT(Flat(position(), {12, 0, 15}), 0.3f);
}

TEST_F(CompanionPlacementTest, WaitsForTheWorldAndItsMeshes) {
    world.created = false;
    world.baked = false;
    StartTile({6, 0, 6});
    Companion({3, 0, 3});
    Frames(5, kDt);
    EXPECT_FALSE(core->worldLoaded);
    // A created world is not enough by itself; placement also waits for the baked meshes.
    world.created = true;
    Frames(5, kDt);
    EXPECT_FALSE(core->worldLoaded);
    world.baked = true;
    Frames(4, kDt);
    EXPECT_TRUE(core->worldLoaded);
    EXPECT_LT(Flat(position(), {6, 0, 6.6f}), 0.05f);
}

TEST_F(CompanionPlacementTest, ForcedDeveloperWorldKeepsTheScenePlace) {
    world.forced = true;
    // The tile is there to show that a forced world passes it over: the companion stays at (3, 0,
    // 3), but its agent is still switched on.
    StartTile({6, 0, 6});
    Companion({3, 0, 3});
    Frames(6, kDt);
    EXPECT_LT(Flat(position(), {3, 0, 3}), 0.05f);
    EXPECT_TRUE(agent->AgentEnabled());
}

TEST_F(CompanionWorldTest, CreationPublishesTheCoreHidesTheParachuteAndFindsTheBody) {
    Companion({3, 0, 3});
    EXPECT_EQ(CompanionWorldCore::instance, core);
    EXPECT_FALSE(core->parachuteModel->gameObject()->activeSelf());
    ASSERT_TRUE(core->companionBody);
    EXPECT_EQ(core->companionBody->name, "companion_container");
    EXPECT_EQ(core->gameObject()->tag, "COMPANION");
    EXPECT_TRUE(core->m_companionBehavior);
    EXPECT_TRUE(core->m_speak);
    EXPECT_TRUE(core->m_companionWorldAgent && core->m_companionWorldInput && core->m_companionWorldTweens &&
                core->m_companionWorldEvents && core->m_companionWorldStatuses && core->m_companionWorldAudio &&
                core->m_companionWorldAnimation && core->m_avatarBodyParts);
    // Hiding switches off only the body. The core's own object stays active, so Show can bring the
    // body back.
    core->Hide();
    EXPECT_FALSE(core->companionBody->activeSelf());
    EXPECT_TRUE(core->gameObject()->activeSelf());
    core->Show();
    EXPECT_TRUE(core->companionBody->activeSelf());

    // The newest companion takes over the static instance even while the earlier one still exists.
    CompanionWorldCore* first = core;
    Companion({5, 0, 5});
    EXPECT_EQ(CompanionWorldCore::instance, core);
    EXPECT_NE(first, core);
}

TEST_F(CompanionWorldTest, ParentingKeepsTheWorldPlaceAndLookAtAxisTurnsOnlyTheHeading) {
    Companion({3, 0, 3});
    engine::GameObject* ride = engine::GameObject::Create("ride");
    ride->transform()->SetPosition({5, 1, 5});
    // The offset is relative to the ride: (5, 1, 5) plus (0, 0.5, 0) gives (5, 1.5, 5). When the
    // ride moves 3 along x the companion goes with it, and releasing it keeps (8, 1.5, 5).
    core->SetParentOptions(ride->transform(), {0, 0.5f, 0}, engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(core->transform()->parent(), ride->transform());
    EXPECT_LT(Vector3::Distance(position(), {5, 1.5f, 5}), 1e-4f);
    ride->transform()->SetPosition({8, 1, 5});
    core->ReleaseParent();
    EXPECT_EQ(core->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(position(), {8, 1.5f, 5}), 1e-4f);

    core->LookAtAxis(8, 10, 9);  // straight ahead along +z, far above
    const Vector3 f = core->transform()->forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-4f);
    EXPECT_NEAR(f.z, 1.0f, 1e-4f);
}

TEST_F(CompanionWorldTest, GetCameraPrefersTheForcedCamera) {
    Companion({3, 0, 3});
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    main->gameObject()->tag = "MainCamera";
    Frames(1, kDt);
    EXPECT_EQ(core->GetCamera(), engine::Camera::main());
    auto* forced = engine::GameObject::Create("forced")->AddComponent<engine::Camera>();
    // The main camera is still in the scene here, so the forced one has to win over it and not
    // merely fill a gap.
    core->m_forcedCamera = forced;
    EXPECT_EQ(core->GetCamera(), forced);
}

}  // namespace
}  // namespace companiontest
