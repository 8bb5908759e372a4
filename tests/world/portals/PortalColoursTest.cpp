// The portals of a world as its builder makes them from their models: an activity portal's
// steps, plate and columns in the world's colour, a mini-game portal in its own, and the
// question mark and padlock drawn as models rather than boxes.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "world/manager/WorldManager.h"
#include "world/portals/TilePortal.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class PortalColoursTest : public worldtest::WorldSceneTest {
protected:
    void EnterTheWorld() {
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        ASSERT_TRUE(Enter("PK_LIN_World", "LIN"));
        ASSERT_TRUE(
            StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; }));
        RunFor(1.0f);
    }
    std::vector<TilePortal*> Portals(bool activity) const {
        std::vector<TilePortal*> out;
        for (TilePortal* p : FindObjectsOfType<TilePortal>())
            if (p->isActivity == activity) out.push_back(p);
        return out;
    }
    static Color FirstColour(GameObject* go) {
        auto* r = go ? go->GetComponent<Renderer>() : nullptr;
        return r && !r->sharedMaterials.empty() && r->sharedMaterials.front() ? r->sharedMaterials.front()->color()
                                                                              : Color::clear();
    }
    // Renderers drawn below the object (its model's parts).
    static int DrawnParts(GameObject* go) {
        int n = 0;
        for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) n += r->gameObject() != go;
        return n;
    }
};

TEST_F(PortalColoursTest, ActivityPortalsWearTheWorldsColourAndEachStateHasItsModel) {
    EnterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    const Color lin = ViewManager::GetColorIntelligences("LIN");
    const std::vector<TilePortal*> activities = Portals(true), games = Portals(false);
    ASSERT_FALSE(activities.empty());
    ASSERT_FALSE(games.empty());

    for (TilePortal* p : activities) {
        SCOPED_TRACE(p->gameObject()->name);
        // The drawn columns and plate, not stand-in boxes, carry the colour.
        ASSERT_TRUE(p->columnsPortal && p->basePortal);
        auto* columns = p->columnsPortal->GetComponent<MeshFilter>();
        ASSERT_TRUE(columns && columns->sharedMesh);
        EXPECT_GT(columns->sharedMesh->vertices.size(), 24u) << "the columns are still a box";
        EXPECT_EQ(FirstColour(p->columnsPortal.get()), lin);
        EXPECT_EQ(FirstColour(p->basePortal.get()), lin);
        ASSERT_TRUE(p->meshPortalBase) << "the steps were not found";
        ASSERT_FALSE(p->stairsMaterials.empty());
        for (const auto& m : p->stairsMaterials) EXPECT_EQ(m->color(), lin);
        EXPECT_GT(DrawnParts(p->question.get()), 0) << "the question mark has no model";
        EXPECT_GT(DrawnParts(p->padlock.get()), 0) << "the padlock has no model";
    }
    // A mini-game portal keeps its white columns; the world's colour stays on its own models.
    for (TilePortal* p : games) {
        SCOPED_TRACE(p->gameObject()->name);
        ASSERT_TRUE(p->columnsPortal);
        EXPECT_EQ(FirstColour(p->columnsPortal.get()), Color::white());
    }
}

}  // namespace
