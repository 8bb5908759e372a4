// The world's tile templates and the models they name: every model is there and light
// enough, and a tile built from its template shows its model where it is walked on.
#include "world/tiles/TileModels.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

#include "support/EngineFixture.h"
#include "world/loading/TileTemplates.h"

using namespace engine;
using namespace vandoria;

namespace {

class TileModelsTest : public testsupport::EngineTest {
protected:
    static nlohmann::json Templates() {
        auto text = Resources::LoadText("World/TileTemplates");
        // Parsing with exceptions off turns broken text into a discarded value, and missing text
        // gives null. Neither is an object, so the is_object check in the first test catches both.
        return text ? nlohmann::json::parse(text->text, nullptr, false) : nlohmann::json();
    }
    static size_t Triangles(const Model& m) {
        size_t n = 0;
        // Three indices make one triangle, so a submesh with 36 indices adds 12.
        for (const auto& p : m.meshes)
            for (int s = 0; s < p.mesh->subMeshCount(); ++s) n += p.mesh->GetTriangles(s).size() / 3;
        return n;
    }
};

TEST_F(TileModelsTest, EveryModelATemplateNamesIsThereAndLight) {
    const nlohmann::json all = Templates();
    ASSERT_TRUE(all.is_object());
    // Counts the templates that name a model, so the test cannot pass by skipping them all.
    int named = 0;
    for (const auto& [kind, list] : all.items())
        for (const auto& t : list) {
            if (!t.contains("model")) continue;
            ++named;
            SCOPED_TRACE(t.value("name", ""));
            auto model = LoadModel(t["model"].get<std::string>());
            ASSERT_TRUE(model);
            // Catches a model that loads but has nothing to draw.
            EXPECT_GT(Triangles(*model), 0u);
            EXPECT_LT(Triangles(*model), 2000u);
        }
    EXPECT_GE(named, 20) << "tiles, houses, trees, props and portals have models";
}

TEST_F(TileModelsTest, TheCompanionModelCarriesItsShapesAndStaysUnderItsBudget) {
    auto model = LoadModel("Companion/Models/Companion");
    ASSERT_TRUE(model);
    EXPECT_LT(Triangles(*model), 5000u);
    bool shapes = false;
    // Only a mesh with exactly three blend shapes is examined. A fourth shape would leave the flag
    // false and fail at the end, even with the three names present.
    for (const auto& p : model->meshes)
        if (p.mesh->blendShapeCount() == 3) {
            shapes = true;
            for (const char* s : {"eyes_closed", "mouth_open", "smile"})
                EXPECT_GE(p.mesh->GetBlendShapeIndex(s), 0) << s;
        }
    EXPECT_TRUE(shapes) << "no mesh with the companion's blend shapes";
}

TEST_F(TileModelsTest, ATileShowsItsModelOnItsColliderAndAModelOnlyTileHidesItsBox) {
    TileTemplates::Register();
    const nlohmann::json all = Templates();
    struct Case {
        const char* kind;
        const char* name;
        bool boxShown;
    };
    for (const Case& c : {Case{"basic", "tile_basic_start", true}, Case{"house", "tile_house", false}}) {
        SCOPED_TRACE(c.name);
        nlohmann::json data;
        // The loop has no break, so the last template with the name wins. Without a match data
        // stays null and the check below stops the test.
        for (const auto& t : all[c.kind])
            if (t.value("name", "") == c.name) data = t;
        ASSERT_TRUE(data.is_object());
        GameObject* tile = ObjectTemplates::Instantiate({c.name, data});
        ASSERT_TRUE(tile);
        auto* box = tile->GetComponent<MeshRenderer>();
        auto* collider = tile->GetComponent<BoxCollider>();
        ASSERT_TRUE(box && collider);
        EXPECT_TRUE(box->enabled) << "the box stays in the walkable surface";
        // Seen: a renderer without materials is drawn white, a clear material is not seen.
        bool seen = box->sharedMaterials.empty();
        // One material with alpha above 0 is enough, and a null entry does not count. For
        // tile_house the list must therefore hold something, yet nothing visible.
        for (const auto& m : box->sharedMaterials) seen = seen || (m && m->color().a > 0.0f);
        EXPECT_EQ(seen, c.boxShown);
        // The drawn box is the collider's box: its top is where the companion walks.
        const Bounds drawn = tile->GetComponent<MeshFilter>()->sharedMesh->bounds;
        // Compares the two tops in the tile's own space: a collider centred at y 0.25 and 0.5 high
        // has its top at 0.5, and the mesh must end there too.
        EXPECT_NEAR(drawn.max().y, collider->center.y + collider->size.y / 2, 1e-4f);
        auto* unbaked = tile->GetComponentInChildren<NavMeshModifier>(true);
        ASSERT_TRUE(unbaked);
        EXPECT_TRUE(unbaked->ignoreFromBuild) << "the model is not walked on";
        int modelParts = 0;
        // The search also returns the tile's own box renderer, which is left out so that only the
        // model's parts are counted.
        for (auto* r : tile->GetComponentsInChildren<MeshRenderer>(true))
            if (r != box) {
                ++modelParts;
                EXPECT_EQ(r->gameObject()->layer, tile->layer);
            }
        EXPECT_GT(modelParts, 0) << "the model is not under the tile";
    }
}

}  // namespace
