/*
 * Lays tiles out by hand under one land, has a LandMapCreator turn them into a land record, sends
 * that through JSON text and back, and builds a world from the parsed record. The rebuilt tiles
 * are then compared with the authored ones by name, place, scale, turn and component settings. The
 * authored land is destroyed before the build, so what the lookups find comes from the record. A
 * separate test checks the conversions between booleans and the integers the files use, which need
 * no engine.
 */
#include "world/file/LandMapCreator.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"

#include "support/EngineFixture.h"
#include "world/effectors/TileJumper.h"
#include "world/effectors/TileTeleporter.h"
#include "world/file/LandMapWriter.h"
#include "world/loading/HandlerResources.h"
#include "world/loading/WorldAssistant.h"
#include "world/support/WorldTestSupport.h"

using namespace engine;
using namespace vandoria;
using namespace vandoria::WorldObjects;

namespace {

class LandMapCreatorTest : public testsupport::EngineTest {
protected:
    // A copy of a catalogue template placed by hand under `land`.
    static GameObject* Place(GameObject* land, const std::string& kind, const std::string& templateName, Vector3 at,
                             float scale = 1.0f, float turn = 0.0f) {
        // The kind must be one that HandlerResources knows, because TemplatesOf answers null for
        // others and the list is dereferenced on the next line. The instance must exist too, so
        // EnsureWorldServices has to run before the first call.
        auto* list = HandlerResources::instance->TemplatesOf(kind);
        auto t = WorldAssistant::GetPrefabTile(*list, templateName);
        EXPECT_NE(t, nullptr) << templateName;
        GameObject* made = ObjectTemplates::Instantiate(*t);
        made->transform()->SetParent(land->transform(), false);
        made->transform()->localPosition = at;
        made->transform()->localScale = Vector3(scale, scale, scale);
        made->transform()->SetLocalEulerAngles(Vector3(0, turn, 0));
        return made;
    }
};

TEST_F(LandMapCreatorTest, AHandMadeLandWrittenAndReadBackBuildsTheSameTiles) {
    EnsureWorldServices();
    GameObject* land = GameObject::Create("authored");
    // As in a scene laid out by hand, the tiles wake once they stand in place.
    std::optional<AwakeBatch> batch(std::in_place, *player);
    Place(land, "basic", "tile_basic_grass", Vector3(-2, 0, -2), 2.0f);
    Place(land, "basic", "tile_basic_grass", Vector3(2, 0, -2), 2.0f, 90.0f);
    Place(land, "earth", "tile_tree_pine", Vector3(-6, 0, 6));
    GameObject* jumper = Place(land, "effector", "tile_effector_jumper", Vector3(4, 0, 4));
    jumper->GetComponent<TileJumper>()->jumpTarget = Vector3(1, 2, 3);
    jumper->GetComponent<TileJumper>()->freeJump = true;
    GameObject* tele = Place(land, "effector", "tile_effector_teleporter", Vector3(-4, 0, 4));
    tele->GetComponent<TileTeleporter>()->ID = 5;
    tele->GetComponent<TileTeleporter>()->destinationID = 6;
    tele->GetComponent<TileTeleporter>()->coreTransporter = true;
    GameObject* portal = Place(land, "portals", "tile_portal_activity", Vector3(6, 0, -6));
    portal->GetComponent<TilePortals>()->siteToGo = "PK3_LLK_DRP";
    Place(land, "linguistic", "deco_letter_block", Vector3(0, 0, 1));
    // Ending the batch lets the tiles wake. It comes after the effector and portal settings are
    // filled in and before the creator gathers the tiles, so both see finished components.
    batch.reset();

    auto* creator = land->AddComponent<LandMapCreator>();
    creator->landID = "L3";
    creator->enableByDefault = true;
    creator->SetTilesLand();
    EXPECT_EQ(creator->tilesBasic.size(), 2u);
    EXPECT_EQ(creator->tilesEffector.size(), 2u);
    EXPECT_EQ(creator->tilesPortal.size(), 1u);
    // The land's coordinate moves the whole land when it is rebuilt: cX is added to x and cY to z.
    // The tile authored at (-2, 0, -2) therefore ends at (30, 0, 14).
    WorldJSON written("PK_LIN_World", "LIN", "PK", {creator->CreateLandMap(CoordinateJSON(32, 16, 0))});
    const std::string text = ToJsonText(written);

    WorldJSON read;
    ASSERT_TRUE(ParseWorld(text, read));
    const LandMapJSON& l = read.lands[0];
    EXPECT_EQ(l.id, "L3");
    EXPECT_EQ(l.enbd, 1);
    ASSERT_EQ(l.tilesBasic.size(), 2u);
    EXPECT_EQ(l.tilesBasic[1].id, "LTB1") << "catalogue id and index";
    EXPECT_FALSE(l.tilesBasic[1].coin);
    EXPECT_EQ(l.tilesEffector[0].id, "LTEJ0");
    // The number counts through the whole effector list, not through one sort of effector: the
    // teleporter follows the jumper, so it is LTETP1 although it is the only teleporter.
    EXPECT_EQ(l.tilesEffector[1].id, "LTETP1");
    ASSERT_EQ(l.tilesJumpers.size(), 1u);
    // A jumper appears twice, in tilesEffector and in tilesJumpers with its own settings. The
    // shared id LTEJ0 ties the two entries together, so it must be the same in both.
    EXPECT_EQ(l.tilesJumpers[0].id, "LTEJ0");
    ASSERT_EQ(l.tilesTeleporter.size(), 1u);
    EXPECT_EQ(l.tilesTeleporter[0].core, 1);
    EXPECT_EQ(l.tilesPortal[0].stg, "PK3_LLK_DRP");
    EXPECT_EQ(l.tilesDecoLin.size(), 1u);
    EXPECT_TRUE(l.tilesDecoNat.empty());

    DestroyImmediate(land);
    worldtest::Build(read);
    // Each expected place is the authored one plus (32, 0, 16), for example the pine at (-6, 0, 6)
    // gives (26, 0, 22).
    const std::pair<const char*, Vector3> placed[] = {{"LTB0", Vector3(30, 0, 14)},  {"LTB1", Vector3(34, 0, 14)},
                                                      {"LTP0", Vector3(26, 0, 22)},  {"LTEJ0", Vector3(36, 0, 20)},
                                                      {"LTPO0", Vector3(38, 0, 10)}, {"LLD0", Vector3(32, 0, 17)}};
    for (const auto& [name, at] : placed) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_LT(Vector3::Distance(go->transform()->position(), at), 1e-4f) << name;
    }
    EXPECT_EQ(GameObject::Find("LTB1")->transform()->localScale, Vector3(2, 2, 2));
    EXPECT_NEAR(GameObject::Find("LTB1")->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(GameObject::Find("LTEJ0")->GetComponent<TileJumper>()->jumpTarget, Vector3(1, 2, 3));
    EXPECT_EQ(GameObject::Find("LTETP1")->GetComponent<TileTeleporter>()->ID, 5);
    EXPECT_EQ(GameObject::Find("LTPO0")->GetComponent<TilePortals>()->siteToGo, "PK3_LLK_DRP");
}

TEST(LandMapCreatorFlags, OnlyOneIsTrue) {
    EXPECT_EQ(LandMapCreator::GetIntFromBoolean(true), 1);
    EXPECT_EQ(LandMapCreator::GetIntFromBoolean(false), 0);
    // Exactly 1 reads as true. 2 and -1 give false, unlike the language's own conversion, where
    // any nonzero integer is true.
    for (const auto& [i, b] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}, std::pair{-1, false}})
        EXPECT_EQ(LandMapCreator::GetBooleanFromInt(i), b) << i;
}

}  // namespace
