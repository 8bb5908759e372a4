// The camera's height fog and depth of field on the GL renderer (Mesa's software
// rasteriser): the fog mixes its colour into meshes by the fog along their view ray, the
// depth of field blurs what lies out of focus, and only while the post-processing switch is on.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/GlobalFog.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "present/OffscreenTest.h"

namespace {

using namespace engine;

constexpr int kW = 160, kH = 120;

float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3; }

class GlFogAndFocusTest : public presenttest::OffscreenTest {
protected:
    GlFogAndFocusTest() : OffscreenTest(kW, kH, Vector3(0, 1, 0)) {
        camera->fieldOfView = 60.0f;
        camera->farClipPlane = 100.0f;
    }
    // An unlit block of `colour` `z` ahead, centred at height `y`.
    static GameObject* Block(Color colour, float x, float y, float z, Vector3 size) {
        GameObject* go = GameObject::Create("block");
        go->transform()->SetPosition(Vector3(x, y, z));
        go->transform()->localScale = size;
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cube();
        auto m = std::make_shared<Material>("block", "Unlit/Color");
        m->SetColor(colour);
        go->AddComponent<MeshRenderer>()->sharedMaterials = {m};
        return go;
    }
    // The screen pixel of a world point.
    Color At(const Texture2D& t, Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return t.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(GlFogAndFocusTest, FogColoursMeshesByTheFogAlongTheirRayLowAndFarMost) {
    ASSERT_TRUE(offscreen);
    Block(Color::red(), -1.5f, 0.5f, 3.0f, Vector3(1, 1, 0.2f));  // near, low
    Block(Color::red(), 1.5f, 0.5f, 20.0f, Vector3(4, 4, 0.2f));  // far, low
    Block(Color::red(), 0.0f, 9.0f, 20.0f, Vector3(4, 2, 0.2f));  // far, above the fog
    auto* fog = camera->gameObject()->AddComponent<GlobalFog>();
    fog->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
    fog->height = 0.0f;  // off, as the game starts it
    const Texture2D clear = Shot("fog_off");
    EXPECT_GT(At(clear, {1.5f, 0.5f, 20}).r, 0.95f);
    fog->height = 6.0f;
    fog->heightDensity = 3.5f;
    const Texture2D t = Shot("fog_on");
    const Color nearLow = At(t, {-1.5f, 0.5f, 3}), farLow = At(t, {1.5f, 0.5f, 20}), high = At(t, {0, 9, 20});
    // Each as GlobalFog::Amount says: red turned toward the fog's green by the amount.
    const float nearAmount = fog->Amount({0, 1, 0}, {-1.5f, 0.5f, 2.9f}),
                farAmount = fog->Amount({0, 1, 0}, {1.5f, 0.5f, 19.9f});
    EXPECT_NEAR(nearLow.g, nearAmount, 0.06f);
    EXPECT_NEAR(farLow.g, farAmount, 0.06f);
    EXPECT_GT(farLow.g, nearLow.g + 0.3f);
    // Above its top only the part of the ray inside it counts.
    EXPECT_NEAR(high.g, fog->Amount({0, 1, 0}, {0, 9, 19.9f}), 0.06f);
    EXPECT_LT(high.g, farLow.g - 0.2f);
    EXPECT_LT(Brightness(At(t, {0, 20, 90})), 0.05f) << "the background is not a mesh";
}

TEST_F(GlFogAndFocusTest, DepthOfFieldBlursTheFarStripesOnlyBehindThePostProcessingSwitch) {
    ASSERT_TRUE(offscreen);
    // White stripes on black: near ones at the focus, far ones 30 units away.
    for (int i = 0; i < 4; ++i) {
        Block(Color::white(), -1.2f + 0.3f * i, 1.0f, 2.5f, Vector3(0.12f, 1.2f, 0.05f));
        Block(Color::white(), 2.0f + 3.6f * i, 1.0f, 30.0f, Vector3(1.4f, 14.0f, 0.5f));
    }
    auto* dof = camera->gameObject()->AddComponent<DepthOfField>();
    dof->focalDistance = 2.5f;
    dof->aperture = 1.0f;
    dof->maxBlurPixels = 8.0f;
    auto* layer = camera->gameObject()->AddComponent<PostProcessLayer>();
    layer->SetEnabled(false);
    // Contrast across a far stripe's edge and a near one's, along the middle row.
    auto contrast = [&](const Texture2D& t, float x0, float x1, float z) {
        const Vector3 a = camera->WorldToScreenPoint({x0, 1, z}), b = camera->WorldToScreenPoint({x1, 1, z});
        float lo = 1, hi = 0;
        for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
            const float v = Brightness(t.GetPixel(x, static_cast<int>(a.y)));
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        return hi - lo;
    };
    const Texture2D sharp = Shot("dof_off");
    EXPECT_GT(contrast(sharp, 2.0f, 9.2f, 30.0f), 0.9f);
    layer->SetEnabled(true);
    const Texture2D blurred = Shot("dof_on");
    EXPECT_LT(contrast(blurred, 2.0f, 9.2f, 30.0f), 0.75f) << "the far stripes stayed sharp";
    EXPECT_GT(contrast(blurred, -1.2f, -0.3f, 2.5f), 0.9f) << "the stripes in focus were blurred";
    dof->aperture = 0.0f;
    const Texture2D closed = Shot("dof_closed");
    EXPECT_GT(contrast(closed, 2.0f, 9.2f, 30.0f), 0.9f);
}

}  // namespace
