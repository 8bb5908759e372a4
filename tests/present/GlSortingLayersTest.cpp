// The GL renderer's 2D-sorted draws: sorting layers before orders before depth, and particles
// in their colour and size at their age.
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "present/OffscreenTest.h"
#include "present/ScenePixels.h"

namespace {

using namespace engine;
using presenttest::Near;

constexpr int kW = 160, kH = 120;

class GlSortingLayersTest : public presenttest::OffscreenTest {
protected:
    GlSortingLayersTest() : OffscreenTest(kW, kH) { camera->orthographic = true; }
    // A 2 x 2 unit square of one colour.
    SpriteRenderer* Card(const std::string& name, Vector3 at, Color c) {
        auto tex = std::make_shared<Texture2D>(4, 4);
        tex->SetPixels(std::vector<Color>(16, Color::white()));
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f);
        sr->color = c;
        return sr;
    }
    bool At(const Texture2D& t, Vector3 world, Color want, const char* what) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        const auto r = Near(t, static_cast<int>(s.x), static_cast<int>(s.y), want, 0.04f);
        EXPECT_TRUE(r) << what;
        return r;
    }
};

// The red card sits behind the green one and has the lower order; only its layer can lift it.
TEST_F(GlSortingLayersTest, AHigherSortingLayerWinsOverAHigherOrder) {
    if (!offscreen) GTEST_SKIP();
    SpriteRenderer* red = Card("red", Vector3(-1, 0, 0), Color::red());
    SpriteRenderer* green = Card("green", Vector3(0, 0, -1), Color::green());
    red->sortingLayerName = "Front";
    red->sortingOrder = -5;
    green->sortingOrder = 10;
    struct Case {
        const char* name;
        std::vector<std::string> layers;
        const char* redLayer;
        Color overlap;
    } cases[] = {
        {"front_over_default", {"Default", "Front"}, "Front", Color::red()},
        {"front_under_default", {"Front", "Default"}, "Front", Color::green()},
        {"unknown_is_default", {"Default", "Front"}, "Nowhere", Color::green()},  // then the orders decide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SortingLayer::SetLayers(c.layers);
        red->sortingLayerName = c.redLayer;
        const Texture2D t = Shot(c.name);
        At(t, Vector3(-0.5f, 0, 0), c.overlap, "where the cards overlap");
        At(t, Vector3(-1.7f, 0, 0), Color::red(), "the red card alone");
        At(t, Vector3(0.7f, 0, 0), Color::green(), "the green card alone");
    }
}

// One white particle fading out to blue while it doubles: at half its life it is drawn half
// way to blue at half alpha, and wider than it was born.
TEST_F(GlSortingLayersTest, AParticleIsDrawnInItsColourAndSizeAtItsAge) {
    if (!offscreen) GTEST_SKIP();
    GameObject* go = GameObject::Create("puff");
    go->transform()->SetPosition(Vector3(2, 0, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0;
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 1;
    ps->main.startSize = 1;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.keys = {{0, Color::white()}, {1, Color(0, 0, 1, 0)}};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = ParticleCurve::Linear(1, 3);
    ps->Emit(1);
    const Texture2D born = Shot("particle_born");
    At(born, Vector3(2, 0, 0), Color::white(), "born: white");
    At(born, Vector3(2.6f, 0, 0), Color::black(), "outside its start size");
    Frames(30);  // with the two shots' frames, half of its second
    const Texture2D half = Shot("particle_half");
    const Color mix(0.25f, 0.25f, 0.5f);  // (0.5, 0.5, 1) at half alpha over black
    At(half, Vector3(2, 0, 0), mix, "at half its life");
    At(half, Vector3(2.6f, 0, 0), mix, "grown to twice its size");
    At(half, Vector3(3.4f, 0, 0), Color::black(), "not beyond");
}

}  // namespace
