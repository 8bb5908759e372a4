/*
 * Enters worlds through the scene fixture and checks what stands there afterwards: the HUD, the
 * companion and the lands after one visit, then the manager and the lands after a second visit to
 * a different world. Both tests assert on Enter before they touch the singletons, since the
 * objects they look up come from that entry. What depends on baking is read only after stepping
 * until worldLoaded.
 */
#include "world/loading/WorldSceneBuilder.h"

#include <gtest/gtest.h>

#include "companion/world/CompanionWorldCore.h"
#include "ui/hud/UIWorldView.h"
#include "world/lands/Land.h"
#include "world/loading/LoadWord.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class WorldSceneBuilderTest : public worldtest::WorldSceneTest {};

TEST_F(WorldSceneBuilderTest, TheWorldSceneHasTheHudTheCompanionAndTheLandsOfTheChosenWorld) {
    ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
    GameObject* canvas = GameObject::Find("CanvasWorld");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<UIWorldView>(), nullptr);
    GameObject* companion = GameObject::Find("CompanionForWorld");
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->tag, "COMPANION");
    EXPECT_EQ(CompanionWorldCore::instance->gameObject(), companion);
    EXPECT_EQ(WorldCompanion::Current()->companionObject(), companion);
    std::vector<std::string> lands;
    // The ids are compared in list order, so this fixes the order L0 to L9 as well as the set.
    for (const auto& l : WorldManager::instance->landsInWorld) lands.push_back(l->id);
    EXPECT_EQ(lands, (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}));
    EXPECT_NE(GameObject::Find("PK_LIN_World/L0"), nullptr);

    // The companion is placed once the lands are baked, on the start tile.
    ASSERT_TRUE(StepUntil([] { return CompanionWorldCore::instance->worldLoaded; }));
    EXPECT_TRUE(WorldManager::instance->navMeshesCreated);
    EXPECT_TRUE(WorldCompanion::Current()->AgentEnabled());
    GameObject* start = GameObject::FindWithTag("LTBPOS");
    ASSERT_NE(start, nullptr);
    // The distance includes height, so the 1.5 has to cover the gap between the two origins
    // vertically as well as sideways.
    EXPECT_LT(Vector3::Distance(companion->transform()->position(), start->transform()->position()), 1.5f);
}

TEST_F(WorldSceneBuilderTest, TheServicesStayAcrossVisitsAndEachVisitBuildsItsWorld) {
    ASSERT_TRUE(Enter("PK_MAT_World", "MAT"));
    WorldManager* manager = WorldManager::instance;
    SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    Frames(3);  // the carousel has chosen its centre house's world; the test picks another
    manager->SetNeedRefreshWorld();
    ASSERT_TRUE(Enter("PK_NAT_World", "NAT"));
    // The pointer saved on the first visit must still be the singleton, and the count of one
    // excludes a second manager beside it.
    EXPECT_EQ(WorldManager::instance, manager);
    EXPECT_EQ(FindObjectsOfType<WorldManager>().size(), 1u);
    EXPECT_EQ(World::_instance->nameWorld, "PK_NAT_World");
    EXPECT_NE(GameObject::Find("PK_NAT_World/L0"), nullptr) << "the new scene's world holds the lands";
    // Lands left over from the MAT visit would make the manager's list longer than this world's
    // record.
    EXPECT_EQ(manager->landsInWorld.size(), World::_instance->worldData.lands.size()) << "the lands of this visit";
}

}  // namespace
