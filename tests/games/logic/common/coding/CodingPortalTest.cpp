// The portal's light: lines born at its foot every linesCooldownBase seconds rise at their
// speed, fade once past maxY and go; sparks flash up along them and go; activation makes
// all of it faster.
#include "games/logic/common/coding/CodingPortal.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::Vector3;

class CodingPortalTest : public testsupport::EngineTest {
protected:
    CodingPortalTest() {
        engine::Random::InitState(2);
        GameObject* templates = GameObject::Create("Templates");
        auto model = [&](const char* name) {
            GameObject* g = GameObject::Create(name, templates);
            g->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMeshes::Cube();
            auto material = std::make_shared<engine::Material>(name);
            material->SetColor(engine::Color(0.8f, 0.7f, 1.0f, 0.8f));
            g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            return g;
        };
        GameObject* line = model("Line");
        GameObject* spark = model("Spark");
        templates->SetActive(false);
        GameObject* go = GameObject::Create("Portal");
        go->transform()->SetPosition(Vector3(3, 0, 2));
        portal = go->AddComponent<CodingPortal>();
        portal->lineModel = line;
        portal->sparkModel = spark;
        portal->minY = 0.1f;
        portal->maxY = 1.6f;
        portal->speed = Vector3(0, 0.5f, 0);
    }
    int Sparks() const {
        int n = 0;
        for (auto& l : portal->lines)
            if (l) n += l->transform()->childCount();
        return n;
    }
    CodingPortal* portal = nullptr;
};

TEST_F(CodingPortalTest, LinesRiseFadePastTheirHeightAndGoWhileSparksFlashAlongThem) {
    Frames(1);
    ASSERT_EQ(portal->lines.size(), 1u) << "a line at once";
    EXPECT_NEAR(portal->lines[0]->transform()->localPosition.y, 0.1f, 0.02f);
    EXPECT_EQ(portal->lines[0]->transform()->parent(), portal->transform());
    Frames(64);  // 1 s: risen half a unit, no second line yet
    EXPECT_NEAR(portal->lines[0]->transform()->localPosition.y, 0.1f + 0.5f, 0.03f);
    EXPECT_EQ(portal->lines.size(), 1u);
    EXPECT_GT(Sparks(), 0) << "no sparks on the line";
    Frames(64 * 2);  // a new line every 2 s
    EXPECT_EQ(portal->lines.size(), 2u);
    // The first passes 1.6 at 3 s and fades out over a second: half-way at 3.5 s, gone after 4 s.
    Frames(32);
    ASSERT_EQ(portal->dyingLines.size(), 1u);
    EXPECT_NEAR(portal->linesMaterial[0]->color().a, 0.4f, 0.06f);
    engine::Ref<GameObject> first = portal->lines[0];
    Frames(40);
    EXPECT_FALSE(first) << "the faded line stayed";
    EXPECT_TRUE(portal->dyingLines.empty());
    EXPECT_EQ(portal->lines.size(), 2u) << "the second line and the third, born at 4 s";
    EXPECT_EQ(portal->linesMaterial.size(), 2u);
    // Sparks last sparkAnimationDuration: none outlives it.
    for (int i = 0; i < 64 * 6; ++i) {
        Frames(1);
        ASSERT_LT(Sparks(), 80) << "sparks pile up";
    }
}

TEST_F(CodingPortalTest, ActivationMakesEverythingFaster) {
    Frames(2);
    portal->ActivatePortal();
    EXPECT_EQ(portal->speed, Vector3(0, 2.0f, 0));
    EXPECT_FLOAT_EQ(portal->linesCooldownBase, 0.5f);
    EXPECT_FLOAT_EQ(portal->lineLifeDuration, 0.25f);
    EXPECT_FLOAT_EQ(portal->sparkAnimationDuration, 0.5f);
    EXPECT_FLOAT_EQ(portal->sparksCooldownMax, 0.0125f);
    // The cooldown under way ends first (at 2 s); then a line every half second, each
    // rising past its height in 0.75 s and fading for 0.25 s: one or two at a time.
    Frames(64 * 2 + 8);
    size_t most = 0, least = 99;
    for (int i = 0; i < 64; ++i) {
        Frames(1);
        most = std::max(most, portal->lines.size());
        least = std::min(least, portal->lines.size());
    }
    EXPECT_EQ(most, 2u);
    EXPECT_GE(least, 1u);
}

}  // namespace
}  // namespace vandoria
