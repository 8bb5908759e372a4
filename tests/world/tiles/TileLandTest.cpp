/*
 * Checks what tiles and decorations do by themselves once they wake and start: tinting a material
 * by height, recording their pose and name, and coming back after a fall. The fixture's tests set
 * up objects while inactive, activate them, then step frames so that the later steps run. The lift
 * table and the effector and hint names come from static functions, so those tests need no
 * fixture.
 */
#include "world/tiles/TileLand.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

#include "support/EngineFixture.h"
#include "world/tiles/TileDecorations.h"
#include "world/tiles/TileEffector.h"
#include "world/tiles/TileHint.h"
#include "world/tiles/TileKinds.h"

using namespace engine;
using namespace vandoria;

namespace {

class TileLandTest : public testsupport::EngineTest {
protected:
    template <class Kind>
    static Kind* Make(const std::string& name, Vector3 at, bool renderer = true) {
        GameObject* go = GameObject::Create(name);
        // Kept inactive so that the tile wakes only at the last step, with its position and
        // renderer already in place.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        if (renderer) {
            auto m = std::make_shared<Material>("m");
            m->SetColor(Color(0.5f, 0.4f, 0.3f, 0.7f));
            go->AddComponent<MeshRenderer>()->sharedMaterials = {m};
        }
        Kind* k = go->AddComponent<Kind>();
        go->SetActive(true);
        return k;
    }
};

// The height is cut to a whole number first: 2.7 counts as 2 and gives 2/15, 5.99 counts as 5, and
// -0.5 counts as 0, like 0.99. The heights 6 and 40 share 2/11 with -1.2, which becomes -1.
TEST(TileLandLift, TheLiftRisesWithTheWholeHeightCutTowardZero) {
    const std::pair<float, float> cases[] = {{0.0f, 0.11111112f},  {0.99f, 0.11111112f}, {-0.5f, 0.11111112f},
                                             {1.0f, 0.11764706f},  {2.7f, 0.13333334f},  {3.0f, 0.15384616f},
                                             {4.5f, 0.16666666f},  {5.99f, 0.17391305f}, {6.0f, 0.18181819f},
                                             {-1.2f, 0.18181819f}, {40.0f, 0.18181819f}};
    for (const auto& [y, lift] : cases) EXPECT_FLOAT_EQ(TileLand::LiftForHeight(y), lift) << y;
}

TEST_F(TileLandTest, GroundAndStairTilesLightenTheirOwnMaterialButNamedOnesKeepTheirColour) {
    auto* stair = Make<TileStaircase>("LTS0", Vector3(0, 2.7f, 0));
    auto* other = Make<TileBasic>("LTB1", Vector3(0, 2.7f, 0));
    // Same kind and height as LTB1, so only the name can make the difference: red stays 0.5 here,
    // while the lift of 2/15 would bring it to about 0.633.
    auto* kept = Make<TileBasic>("tile_LTHL1_0", Vector3(0, 2.7f, 0));
    auto* house = Make<TileBridge>("my house", Vector3(0, 0, 0));
    auto* bare = Make<TileCorner>("LTC0", Vector3(), false);
    Frames(1);
    const Color stairColor = stair->materialTile->color();
    EXPECT_FLOAT_EQ(stairColor.r, 0.5f + 0.13333334f);
    EXPECT_FLOAT_EQ(stairColor.g, 0.4f + 0.13333334f);
    EXPECT_FLOAT_EQ(stairColor.b, 0.3f + 0.13333334f);
    EXPECT_FLOAT_EQ(stairColor.a, 0.7f) << "alpha stays";
    EXPECT_NE(stair->materialTile, other->materialTile) << "each tile tints its own copy";
    EXPECT_FLOAT_EQ(kept->materialTile->color().r, 0.5f);
    EXPECT_FLOAT_EQ(house->materialTile->color().r, 0.5f);
    EXPECT_EQ(bare->materialTile, nullptr);
}

TEST_F(TileLandTest, PoseIsRecordedWhenAwakeAndTheIdWhenStarted) {
    GameObject* go = GameObject::Create("LTV3");
    go->SetActive(false);
    go->transform()->localPosition = Vector3(1, 2, 3);
    go->transform()->SetLocalEulerAngles(Vector3(0, 45, 0));
    go->transform()->localScale = Vector3(1.5f, 2, 2);
    auto* tile = go->AddComponent<TileVehicle>();
    auto* water = go->AddComponent<TileWater>();
    go->SetActive(true);
    EXPECT_EQ(tile->position, Vector3(1, 2, 3));
    EXPECT_NEAR(tile->rotation.y, 45.0f, 1e-3f);
    // The recorded scale is a single number taken from x; y and z are 2 here.
    EXPECT_FLOAT_EQ(tile->scale, 1.5f);
    EXPECT_TRUE(tile->id.empty());
    Frames(1);
    EXPECT_EQ(tile->id, "LTV3");
    EXPECT_TRUE(water->id.empty()) << "a kind with its own start skips the base step";
}

TEST_F(TileLandTest, AFallenKinestheticDecorationComesBackOneUnitHigherEachTime) {
    auto* deco = Make<TileDecorationKinesthetic>("LKR0", Vector3(1, 2, 3), false);
    Frames(1);
    EXPECT_EQ(deco->loadPosition, Vector3(1, 2, 3));
    deco->transform()->SetPosition(Vector3(5, -10.5f, 5));
    Frames(2);
    // The first return goes to the load position itself. The extra unit comes in from the second
    // return, so y is 2 here and 3 after the next fall.
    EXPECT_EQ(deco->transform()->position(), Vector3(1, 2, 3));
    deco->transform()->SetPosition(Vector3(5, -11, 5));
    Frames(2);
    EXPECT_EQ(deco->transform()->position(), Vector3(1, 3, 3));
    deco->transform()->SetPosition(Vector3(5, -9.5f, 5));
    Frames(2);
    EXPECT_EQ(deco->transform()->position(), Vector3(5, -9.5f, 5)) << "above -10 it stays";
}

TEST(TileNames, EffectorAndHintNamesAreTheirValues) {
    EXPECT_EQ(TileEffector::NameOf(TileEffector::EFFECTOR_NAME::land_effector_transporter_portal),
              "land_effector_transporter_portal");
    EXPECT_EQ(TileEffector::NameOf(TileEffector::EFFECTOR_NAME::logical_tower_zipline), "logical_tower_zipline");
    EXPECT_EQ(TileHint::NameOf(TileHint::HINT_NAME::hint_question_mark), "hint_question_mark");
    // The number is pinned as well as the name, so adding or removing a hint before this one
    // without keeping its value fails here.
    EXPECT_EQ(static_cast<int>(TileHint::HINT_NAME::hint_question_mark), 19);
    EXPECT_EQ(TileHint::NameOf(TileHint::HINT_NAME::hint_linguistic_nuvix_cubes), "hint_linguistic_nuvix_cubes");
    EXPECT_EQ(static_cast<int>(TileHint::HINT_NAME::hint_linguistic_nuvix_cubes), 29);
    // 30 is one past the highest hint value checked above and has no name of its own, so it shows
    // the fallback.
    EXPECT_EQ(TileHint::NameOf(static_cast<TileHint::HINT_NAME>(30)), "none");
}

}  // namespace
