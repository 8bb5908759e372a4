/*
 * Checks materials, blend shape weights and world bounds on renderers. A renderer holds a material
 * that may be shared with others, and asking for its own swaps in a private copy, which later
 * calls return until another material is assigned. Mesh data is read through the renderer: a
 * MeshRenderer takes it from a MeshFilter on the same object, a SkinnedMeshRenderer from its own
 * sharedMesh. Bad indexes and absent properties give zero values instead of failing.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RendererTest : public testsupport::EngineTest {};

// Compares each component within 1e-4, because bounds that went through a rotation carry rounding
// errors which exact equality would reject.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Changing a renderer's own material leaves the shared one and other renderers alone.
TEST_F(RendererTest, OwnMaterialsAreCopiesMadeOnce) {
    auto shared = std::make_shared<Material>("Paint");
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy in its place, which is why
    // sharedMaterial() on this renderer returns the copy afterwards while b still holds the
    // original.
    MaterialPtr mine = a->material();
    ASSERT_NE(mine, shared);
    EXPECT_EQ(mine->name, "Paint (Instance)");
    EXPECT_EQ(a->material(), mine);
    EXPECT_EQ(a->sharedMaterial(), mine);
    mine->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), shared);

    a->SetSharedMaterial(shared);  // a new assignment gets a new copy
    EXPECT_NE(a->material(), mine);
    // The new copy is taken from the shared material, which stayed white, so the red set on the
    // earlier copy does not carry over.
    EXPECT_EQ(a->material()->color(), Color::white());
}

TEST_F(RendererTest, MaterialProperties) {
    Material m("m");
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    // A colour that was never set reads as all zeros, alpha included, and a float reads as 0, so
    // only HasProperty can tell an unset value from a stored zero.
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 0, 0, 0));
    EXPECT_EQ(m.GetFloat("_Mode"), 0.0f);
    m.SetFloat("_Mode", 2.0f);
    m.SetColor("_EmissionColor", Color::blue());
    EXPECT_EQ(m.GetFloat("_Mode"), 2.0f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::blue());

    // Texture tiling defaults to (1, 1) and travels with the per-renderer copy.
    EXPECT_EQ(m.mainTextureScale(), Vector2::one());
    m.SetMainTextureScale({1, 1.2f});
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1.2f));
    EXPECT_EQ(m.GetTextureScale("_BumpMap"), Vector2::one());
    EXPECT_EQ(m.Instantiate()->mainTextureScale(), Vector2(1, 1.2f));
}

TEST_F(RendererTest, BlendShapeWeightsByIndexWithinTheMesh) {
    auto* skin = GameObject::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    Debug::Capture log;
    skin->SetBlendShapeWeight(0, 50);  // no mesh: no shapes
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);

    auto mesh = std::make_shared<Mesh>();
    mesh->blendShapeNames = {"blink", "mouth_open"};
    skin->sharedMesh = mesh;
    EXPECT_EQ(mesh->GetBlendShapeIndex("mouth_open"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("smile"), -1);
    skin->SetBlendShapeWeight(1, 42.5f);
    skin->SetBlendShapeWeight(2, 10);
    skin->SetBlendShapeWeight(-1, 10);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 42.5f);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(skin->GetBlendShapeWeight(2), 0.0f);
    // The three refused writes are index 0 before there was a mesh, then 2 and -1 against a mesh
    // with two shapes. Reading a bad index returns 0 and logs nothing that matches.
    EXPECT_EQ(log.Count("no blend shape"), 3u);
}

TEST_F(RendererTest, BoundsAreTheMeshBoxInWorldSpace) {
    GameObject* g = GameObject::Create("g");
    g->transform()->SetPosition({1, 2, 3});
    g->transform()->localScale = {2, 1, 1};
    g->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* r = g->AddComponent<MeshRenderer>();
    ExpectNear(r->bounds().center, {1, 2, 3});  // no filter yet: a point
    ExpectNear(r->bounds().size(), Vector3::zero());
    g->AddComponent<MeshFilter>()->sharedMesh = Mesh::Box({1, 1, 1});
    ExpectNear(r->bounds().center, {1, 2, 3});
    // The unit box scaled by (2, 1, 1) is 2 long on x. Turning it 90 degrees about y swaps x and
    // z, so the world box is (1, 1, 2).
    ExpectNear(r->bounds().size(), {1, 1, 2});  // the doubled x axis now lies along z

    auto* skin = GameObject::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 3, -2}};
    // The vertices were assigned directly, so the mesh box is computed here before the renderer
    // reads it. Taking the extremes of each axis gives min (0, 0, -2) and max (1, 3, 0).
    mesh->RecalculateBounds();
    skin->sharedMesh = mesh;
    ExpectNear(skin->bounds().min(), {0, 0, -2});
    ExpectNear(skin->bounds().max(), {1, 3, 0});
}

}  // namespace
