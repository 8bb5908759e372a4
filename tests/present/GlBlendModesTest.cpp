// The GL renderer honouring a material's blend state (factors, depth writes, alpha keywords,
// queue) as the standard shader's blend modes set it, and a sprite part-way through a fade.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "present/OffscreenTest.h"
#include "present/ScenePixels.h"

namespace {

using namespace engine;
using presenttest::Near;

constexpr int kW = 160, kH = 120;

// A mode's state as the standard shader's switch writes it.
struct ModeState {
    const char* name;
    int src, dst, zWrite;
    const char* keyword;  // the one alpha keyword on, or null
    int queue;
};
constexpr ModeState kOpaque{"opaque", 1, 0, 1, nullptr, -1};
constexpr ModeState kCutout{"cutout", 1, 0, 1, "_ALPHATEST_ON", 2450};
constexpr ModeState kFade{"fade", 5, 10, 0, "_ALPHABLEND_ON", 3000};
constexpr ModeState kTransparent{"transparent", 1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000};
constexpr ModeState kAdditive{"additive", 1, 1, 0, nullptr, 3000};

void Apply(Material& m, const ModeState& s) {
    m.SetInt("_SrcBlend", s.src);
    m.SetInt("_DstBlend", s.dst);
    m.SetInt("_ZWrite", s.zWrite);
    for (const char* k : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"}) m.DisableKeyword(k);
    if (s.keyword) m.EnableKeyword(s.keyword);
    m.renderQueue = s.queue;
}

class GlBlendModesTest : public presenttest::OffscreenTest {
protected:
    GlBlendModesTest() : OffscreenTest(kW, kH) {}
    Texture2D Shot() { return OffscreenTest::Shot(shotName); }
    // An unlit cube, so a pixel is its colour exactly.
    Material& Cube(const std::string& name, Vector3 at, Color c) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cube();
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>(name, "Unlit/Color");
        m->SetColor(c);
        r->SetSharedMaterial(m);
        return *m;
    }
    std::string shotName = "blend";
};

TEST_F(GlBlendModesTest, ACubeInFrontBlendsOrHidesTheOneBehindByItsMode) {
    if (!offscreen) GTEST_SKIP();
    Cube("back", Vector3(0, 0, 2), Color(1, 0, 0, 1));
    Material& front = Cube("front", Vector3(0, 0, 0), Color(0, 1, 0, 0.5f));
    struct Case {
        ModeState mode;
        float alpha;
        Color expected;
    } cases[] = {
        {kFade, 0.5f, Color(0.5f, 0.5f, 0)},         // src alpha over the red one
        {kOpaque, 0.5f, Color(0, 1, 0)},             // alpha ignored, the red one hidden
        {kTransparent, 0.5f, Color(0.5f, 0.5f, 0)},  // premultiplied: the same mix
        {kAdditive, 0.5f, Color(1, 1, 0)},           // the factors are the material's own
        {kCutout, 0.3f, Color(1, 0, 0)},             // under the cut-off: not drawn at all
        {kCutout, 0.8f, Color(0, 1, 0)},             // over it: opaque
        {kFade, 0.25f, Color(0.75f, 0.25f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.name + std::string(" at ") + std::to_string(c.alpha));
        shotName = std::string("cube_") + c.mode.name;
        Apply(front, c.mode);
        front.SetColor(Color(0, 1, 0, c.alpha));
        const Texture2D t = Shot();
        const Vector3 s = camera->WorldToScreenPoint(Vector3::zero());
        EXPECT_TRUE(Near(t, static_cast<int>(s.x), static_cast<int>(s.y), c.expected, 0.03f));
        EXPECT_TRUE(Near(t, 2, 2, Color::black())) << "background";
    }
}

TEST_F(GlBlendModesTest, ASpriteHalfwayThroughAFadeBlendsWithWhatIsBehind) {
    if (!offscreen) GTEST_SKIP();
    camera->orthographic = true;
    Cube("wall", Vector3(0, 0, 2), Color(0, 0, 1, 1));
    auto tex = std::make_shared<Texture2D>(4, 4);
    tex->SetPixels(std::vector<Color>(16, Color::white()));
    auto* sr = GameObject::Create("card")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f);
    sr->color = Color(1, 1, 0, 0.5f);
    shotName = "sprite_half";
    EXPECT_TRUE(Near(Shot(), kW / 2, kH / 2, Color(0.5f, 0.5f, 0.5f), 0.03f)) << "half yellow over blue";
    sr->color.a = 1;
    EXPECT_TRUE(Near(Shot(), kW / 2, kH / 2, Color(1, 1, 0), 0.03f));
}

}  // namespace
