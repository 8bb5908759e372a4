// The growing stem's material on the GL renderer: a tube of zero width (every vertex on its
// centre line, normals outward, texture v the arc length) drawn as thick as "_Siz" and only
// up to the arc length "_Pos".
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "present/OffscreenTest.h"

namespace {

using namespace engine;

constexpr int kW = 160, kH = 120;
constexpr float kPixelsPerUnit = kH / 4.0f;  // orthographic size 2

// A straight tube up the y axis from 0 to `length`, rings of `around` vertices every 0.1.
MeshPtr ZeroWidthTube(float length, int around) {
    auto mesh = std::make_shared<Mesh>();
    const int rings = static_cast<int>(std::lround(length / 0.1f)) + 1;
    for (int k = 0; k < rings; ++k)
        for (int j = 0; j < around; ++j) {
            const float a = 2 * Mathf::PI * j / around, y = 0.1f * k;
            mesh->vertices.emplace_back(0, y, 0);
            mesh->normals.emplace_back(std::sin(a), 0, std::cos(a));
            mesh->uv.emplace_back(static_cast<float>(j) / around, y);
        }
    for (int k = 0; k + 1 < rings; ++k)
        for (int j = 0; j < around; ++j) {
            const int j2 = (j + 1) % around;
            mesh->triangles.insert(mesh->triangles.end(),
                                   {j + k * around, j2 + k * around, j2 + (k + 1) * around, j + k * around,
                                    j2 + (k + 1) * around, j + (k + 1) * around});
        }
    mesh->RecalculateBounds();
    return mesh;
}

class GlStemMaterialTest : public presenttest::OffscreenTest {
protected:
    GlStemMaterialTest() : OffscreenTest(kW, kH, Vector3(0, 1, -10)) {
        camera->orthographic = true;
        camera->orthographicSize = 2;
        GameObject* stem = GameObject::Create("stem");
        stem->AddComponent<MeshFilter>()->sharedMesh = ZeroWidthTube(2.0f, 10);
        material = std::make_shared<Material>("stem", "Plant/Stem");
        material->SetColor(Color(0.2f, 0.8f, 0.3f, 1));
        stem->AddComponent<MeshRenderer>()->sharedMaterials = {material};
    }
    Texture2D Shot() { return OffscreenTest::Shot("stem"); }
    // Whether the stem's green shows at the world point (x, y).
    static bool Drawn(const Texture2D& t, float x, float y) {
        const Color c = t.GetPixel(static_cast<int>(kW / 2 + x * kPixelsPerUnit),
                                   static_cast<int>(kH / 2 + (y - 1) * kPixelsPerUnit));
        return c.g > 0.1f;
    }
    MaterialPtr material;
};

TEST_F(GlStemMaterialTest, ThicknessComesFromSizAndTheGrownLengthFromPos) {
    if (!offscreen) GTEST_SKIP();
    material->SetFloat("_Siz", 0.3f);
    material->SetFloat("_Pos", 1.0f);
    Texture2D t = Shot();
    EXPECT_TRUE(Drawn(t, 0, 0.5f)) << "the grown part";
    EXPECT_TRUE(Drawn(t, 0.2f, 0.5f)) << "within the thickness";
    EXPECT_TRUE(Drawn(t, -0.2f, 0.5f));
    EXPECT_FALSE(Drawn(t, 0.45f, 0.5f)) << "beyond the thickness";
    EXPECT_FALSE(Drawn(t, 0, 1.5f)) << "past _Pos";

    material->SetFloat("_Pos", 2.5f);  // past the end: the whole stem
    t = Shot();
    EXPECT_TRUE(Drawn(t, 0, 1.5f));
    material->SetFloat("_Pos", 0.0f);  // nothing grown yet
    t = Shot();
    EXPECT_FALSE(Drawn(t, 0, 0.5f));
    material->SetFloat("_Pos", 2.5f);
    material->SetFloat("_Siz", 0.0f);  // no thickness: nothing to see
    t = Shot();
    int green = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) green += t.GetPixel(x, y).g > 0.1f;
    EXPECT_LT(green, 8);
}

}  // namespace
