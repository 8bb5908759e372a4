/*
 * Tests the state that drawing reads: material properties and keywords, shader support, the
 * camera's output area, and the bounds of sprites, lines and skinned meshes. Most cases set a few
 * fields and compare a derived value, such as a pixel rectangle or a centre, with one worked out
 * by hand. Copies recur throughout: a copied material or object keeps the values it had when
 * copied, and later changes to one side leave the other alone. Shader support and screen size are
 * static, not held by the objects.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RenderStateTest : public testsupport::EngineTest {};

// Compares within a small tolerance, since the centres and projected points come from float
// arithmetic.
void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(RenderStateTest, MaterialMainTextureTilingAndCopies) {
    auto m = std::make_shared<Material>("water");
    EXPECT_EQ(m->mainTexture(), nullptr);
    EXPECT_EQ(m->mainTextureScale(), Vector2(1, 1));
    auto tex = std::make_shared<Texture2D>(4, 2);
    tex->name = "waves";
    m->SetMainTexture(tex);
    m->SetMainTextureScale({2, 3});
    m->SetMainTextureOffset({0.5f, 0.25f});
    // The main texture is an ordinary property under the name _MainTex, so both ways of access see
    // the same one.
    EXPECT_TRUE(m->HasProperty("_MainTex"));
    EXPECT_EQ(m->GetTexture("_MainTex")->name, "waves");
    EXPECT_EQ(m->mainTexture()->width(), 4);
    auto copy = m->Instantiate();
    // Changes the copy alone; the original's offset is checked below to still be (0.5, 0.25).
    copy->SetMainTextureOffset({0, 0});
    EXPECT_EQ(copy->mainTexture(), m->mainTexture());  // the picture is shared
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(copy->mainTextureScale(), Vector2(2, 3));
    // A render texture is a texture too.
    auto rt = std::make_shared<RenderTexture>(256, 128, 16);
    m->SetTexture("_Detail", rt);
    EXPECT_EQ(m->GetTexture("_Detail")->height(), 128);
}

TEST_F(RenderStateTest, MaterialIntegersKeywordsAndTheShadersOwnQueue) {
    auto m = std::make_shared<Material>("glass");
    EXPECT_EQ(m->GetInt("_SrcBlend"), 0);
    // An integer never set reads as 0, so HasProperty() is what tells unset from a stored zero.
    EXPECT_FALSE(m->HasProperty("_SrcBlend"));
    m->SetInt("_SrcBlend", 5);
    EXPECT_TRUE(m->HasProperty("_SrcBlend"));
    EXPECT_EQ(m->GetInt("_SrcBlend"), 5);
    EXPECT_FALSE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
    m->EnableKeyword("_ALPHABLEND_ON");
    // Enabled twice here and disabled once further down, after which it is off: keywords are a
    // set, not a count.
    m->EnableKeyword("_ALPHABLEND_ON");
    m->DisableKeyword("_ALPHATEST_ON");  // never on: nothing changes
    EXPECT_TRUE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
    m->renderQueue = 3000;
    EXPECT_TRUE(m->transparent());
    // Taken while the keyword is on, before the original is changed, so the two can be told apart
    // below.
    auto copy = m->Instantiate();
    m->DisableKeyword("_ALPHABLEND_ON");
    // A negative queue hands the choice back to the shader, and the material no longer counts as
    // transparent.
    m->renderQueue = -1;
    EXPECT_EQ(m->effectiveRenderQueue(), Material::SHADER_QUEUE);
    EXPECT_FALSE(m->transparent());
    EXPECT_FALSE(m->IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_TRUE(copy->IsKeywordEnabled("_ALPHABLEND_ON")) << "a copy keeps its own keywords";
    EXPECT_EQ(copy->GetInt("_SrcBlend"), 5);
    // The whole list: read in name order, replaced at once.
    copy->EnableKeyword("_EMISSION");
    EXPECT_EQ(copy->shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON", "_EMISSION"}));
    // The empty name is dropped and the repeated one merged, so three entries leave one keyword.
    copy->SetShaderKeywords({"_NORMALMAP", "", "_NORMALMAP"});
    EXPECT_EQ(copy->shaderKeywords(), std::vector<std::string>{"_NORMALMAP"});
    EXPECT_FALSE(copy->IsKeywordEnabled("_EMISSION"));
    // An empty list clears the keywords, leaving none of the earlier ones behind.
    copy->SetShaderKeywords({});
    EXPECT_TRUE(copy->shaderKeywords().empty());
}

TEST_F(RenderStateTest, ShaderSupportIsASettingByName) {
    Shader bloom;
    bloom.name = "Hidden/Bloom";
    EXPECT_TRUE(bloom.isSupported());
    // Support is looked up by name when asked, so this changes the answer of the bloom object that
    // already exists.
    Shader::SetSupported("Hidden/Bloom", false);
    EXPECT_FALSE(bloom.isSupported());
    Shader other;
    other.name = "Hidden/Blur";
    EXPECT_TRUE(other.isSupported());
    Restart();
    EXPECT_TRUE(bloom.isSupported()) << "a new player starts from the default";
    auto* effect = GameObject::Create("cam")->AddComponent<PostEffect>();
    // The effect gets a copy of the shader; the name goes with it, and support depends on the
    // name.
    effect->shader = std::make_shared<Shader>(bloom);
    EXPECT_TRUE(effect->enabled());
}

TEST_F(RenderStateTest, CameraViewportRectTargetTextureAndCullingMask) {
    Screen::SetResolution(800, 600);
    GameObject* g = GameObject::Create("cam");
    auto* cam = g->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    EXPECT_EQ(cam->pixelWidth(), 800);
    // The rectangle is in fractions of the screen: 0.5 of 800 puts the left edge at pixel 400 and
    // makes it 400 wide.
    cam->rect = Rect(0.5f, 0, 0.5f, 1);  // the right half
    EXPECT_EQ(cam->pixelRect(), Rect(400, 0, 400, 600));
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 600.0f);
    // A point on the axis lands in the middle of the camera's own area, 400 + 200 = 600, not in
    // the middle of the screen.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {600, 300, 10});
    // Pixel 400 is the left edge of that area. The half height is 5, so the half width is 5 * 400
    // / 600, about 3.33.
    ExpectNear(cam->ScreenToWorldPoint({400, 300, 10}), {-5.0f * 400 / 600, 0, 10});
    cam->rect = Rect(-1, -1, 5, 5);  // clipped to the screen
    // The rectangle runs from -1 to 4 on both axes; cut to 0 to 1, it is the whole screen.
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 800, 600));

    cam->rect = Rect(0, 0, 1, 1);
    auto target = std::make_shared<RenderTexture>(64, 32);
    EXPECT_FALSE(target->IsCreated());
    EXPECT_TRUE(target->Create());
    // A created texture refuses a new size; it has to be released first, as happens below.
    EXPECT_FALSE(target->SetSize(10, 10));
    cam->targetTexture = target;
    // The target's size replaces the screen's, and the aspect follows it: 64 / 32 is 2.
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 64, 32));
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    target->Release();
    EXPECT_TRUE(target->SetSize(10, 10));

    // With the default mask, layer 17 is drawn; the next line narrows the mask to layers 5 and 17.
    EXPECT_TRUE(cam->Shows(17));
    cam->cullingMask = (1 << 5) | (1 << 17);
    EXPECT_TRUE(cam->Shows(17));
    EXPECT_FALSE(cam->Shows(0));
    // Layer 40 has no bit in a 32-bit mask, so it counts as not shown.
    EXPECT_FALSE(cam->Shows(40));

    ColorGradient sky;
    sky.keys = {{0, Color::blue()}, {1, Color::white()}};
    cam->backgroundGradient = sky;
    // Halfway from blue (0, 0, 1) to white (1, 1, 1), red and green reach 0.5 and blue stays at 1.
    EXPECT_EQ(cam->backgroundGradient->Evaluate(0.5f), Color(0.5f, 0.5f, 1, 1));
}

TEST_F(RenderStateTest, SpriteRendererBoundsFollowPivotAndFlips) {
    GameObject* g = GameObject::Create("leaf");
    g->transform()->SetPosition({10, 0, 0});
    auto* sr = g->AddComponent<SpriteRenderer>();
    // Without a sprite there is nothing to measure, and the bounds have no size.
    EXPECT_EQ(sr->bounds().size(), Vector3::zero());
    auto sprite = Sprite::Create("leaf", 200, 100);  // 2 x 1 units, pivot in the middle
    sprite->pivot = {0, 0};                          // bottom-left
    sr->sprite = sprite;
    // With the pivot at the bottom left, the sprite covers x 10 to 12 and y 0 to 1, so its centre
    // is (11, 0.5).
    ExpectNear(sr->bounds().center, {11, 0.5f, 0});
    sr->flipX = true;
    // The flip mirrors about the pivot, not the middle: the sprite now covers x 8 to 10.
    ExpectNear(sr->bounds().center, {9, 0.5f, 0});
    sr->color = Color::red();
    sr->sortingOrder = 3;
    EXPECT_EQ(sr->sortingLayerName, "Default");
}

// A set size stretches the drawn rectangle about the pivot, which keeps its share of it;
// a copy of the object keeps the size and the shadow settings.
TEST_F(RenderStateTest, SpriteRendererSizeIsTheDrawnRectangle) {
    GameObject* g = GameObject::Create("card");
    auto* sr = g->AddComponent<SpriteRenderer>();
    // With neither a sprite nor a set size, the size is zero.
    EXPECT_EQ(sr->size(), Vector2());
    auto sprite = Sprite::Create("card", 200, 100);
    sprite->pivot = {50, 0};  // a quarter across, at the bottom
    sr->sprite = sprite;
    // Until a size is set it comes from the sprite: 200 by 100 pixels at 100 to the unit.
    EXPECT_EQ(sr->size(), Vector2(2, 1));
    sr->SetSize({4, 3});
    // The pivot stays a quarter across, and a quarter of 4 is 1, so the rectangle starts at x = -1
    // and ends at 3.
    EXPECT_EQ(sr->localRect(), Rect(-1, 0, 4, 3));
    ExpectNear(sr->bounds().center, {1, 1.5f, 0});
    EXPECT_EQ(sr->bounds().size(), Vector3(4, 3, 0));
    sr->flipX = true;
    // Mirrored about the pivot, -1 to 3 becomes -3 to 1; the size stays positive.
    EXPECT_EQ(sr->localRect(), Rect(-3, 0, 4, 3));

    sr->receiveShadows = false;
    sr->shadowCastingMode = ShadowCastingMode::Off;
    // Copied while the size is set, so the copy must hold (4, 3) on its own account.
    auto* copy = Object::Instantiate(g)->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy->size(), Vector2(4, 3));
    EXPECT_FALSE(copy->receiveShadows);
    EXPECT_EQ(copy->shadowCastingMode, ShadowCastingMode::Off);
    // Drops the set size, and the sprite's own 2 by 1 applies again.
    sr->ResetSize();
    EXPECT_EQ(sr->size(), Vector2(2, 1));
    EXPECT_TRUE(GameObject::Create("plain")->AddComponent<SpriteRenderer>()->receiveShadows);
}

TEST_F(RenderStateTest, LinePointsWidthsColoursAndBounds) {
    GameObject* g = GameObject::Create("rope");
    g->transform()->SetPosition({0, 5, 0});
    auto* line = g->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {2, 0, 0});
    line->SetPosition(2, {2, 2, 0});
    // Index 7 is past the three points: the write is ignored and the line does not grow. Reading
    // it gives zero.
    line->SetPosition(7, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(7), Vector3::zero());
    line->startWidth = 0.5f;
    line->endWidth = 0.1f;
    line->startColor = Color::white();
    line->endColor = Color::black();
    // The width runs evenly between the ends: halfway from 0.5 to 0.1 is 0.3.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.3f);
    EXPECT_EQ(line->ColorAt(1.0f), Color::black());
    // The points span x 0 to 2, and the wider end, 0.5, is added: a quarter of a unit on each
    // side.
    EXPECT_NEAR(line->bounds().size().x, 2.5f, 1e-5f);
    // In world space the object's height of 5 plays no part; as local points, below, they move up
    // by it.
    ExpectNear(line->bounds().center, {1, 1, 0});
    line->useWorldSpace = false;
    ExpectNear(line->bounds().center, {1, 6, 0});
    // A negative count is taken as zero and leaves the line without points.
    line->SetPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(RenderStateTest, BlendShapesByIndexAndName) {
    auto mesh = Mesh::Box();
    mesh->blendShapeNames = {"smile", "blink"};
    GameObject* g = GameObject::Create("face");
    auto* skin = g->AddComponent<SkinnedMeshRenderer>();
    skin->SetBlendShapeWeight(0, 50);  // no mesh yet: ignored
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    skin->sharedMesh = mesh;
    skin->SetBlendShapeWeight(mesh->GetBlendShapeIndex("blink"), 100);
    skin->SetBlendShapeWeight(mesh->GetBlendShapeIndex("frown"), 100);  // -1: ignored
    // The mesh has two shapes, so index 5 is ignored on writing and reads back as 0.
    skin->SetBlendShapeWeight(5, 100);
    EXPECT_EQ(skin->GetBlendShapeWeight(1), 100.0f);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(skin->GetBlendShapeWeight(5), 0.0f);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "smile");
    EXPECT_EQ(mesh->GetBlendShapeName(9), "");
    // A box has six sides of two triangles, which makes 36 indices.
    EXPECT_EQ(mesh->triangles.size(), 36u);

    // The pose baked into a mesh of its own: blended vertices, no shapes, fitted bounds.
    mesh->blendShapeDeltas = {std::vector<Vector3>(8, Vector3(0, 0, 0)), std::vector<Vector3>(8, Vector3(0, 2, 0))};
    Mesh baked;
    // Old content in the target, to show that baking replaces it and does not add to it.
    baked.blendShapeNames = {"old"};
    // The weight of 100 for "blink" set earlier still holds, so its full (0, 2, 0) is applied.
    // "smile" is at 0.
    skin->BakeMesh(baked);
    EXPECT_EQ(baked.vertices.size(), 8u);
    EXPECT_EQ(baked.triangles, mesh->triangles);
    EXPECT_EQ(baked.blendShapeCount(), 0);
    ExpectNear(baked.vertices[0], mesh->vertices[0] + Vector3(0, 2, 0));
    // The whole box rose by 2, so bounds fitted to the baked vertices are centred there.
    ExpectNear(baked.bounds.center, Vector3(0, 2, 0));
    EXPECT_GT(baked.version, 0);
    ExpectNear(mesh->vertices[0], Vector3(-0.5f, -0.5f, -0.5f));  // the shared mesh is left alone
    skin->sharedMesh = nullptr;
    // Baking without a mesh empties the target, so the earlier pose does not linger in it.
    skin->BakeMesh(baked);
    EXPECT_TRUE(baked.vertices.empty());

    auto* text = GameObject::Create("sign")->AddComponent<TextMesh>();
    text->text = "Hola";
    text->anchor = TextMesh::Anchor::MiddleCenter;
    EXPECT_EQ(text->text, "Hola");
}

}  // namespace
