// Batching in the GL renderer: objects built as the game builds them (each with a primitive
// mesh and a material of its own) draw in few calls, and what one of them changes between
// frames is drawn the next frame, for it alone.
#include <gtest/gtest.h>

#include "engine/present/gl/GlOffscreen.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"

#include "present/ScenePixels.h"

namespace {

using namespace engine;
using presenttest::Near;

constexpr int kW = 160, kH = 120;

class GlBatchingTest : public uitest::UITest {
protected:
    void SetUp() override {
        Screen::SetResolution(kW, kH);
        GameObject* go = GameObject::Create("cam");
        go->tag = "MainCamera";
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
        camera->orthographic = true;  // 12 px a unit
        std::string why;
        offscreen = GlOffscreen::Open(kW, kH, {}, &why);
        ASSERT_NE(offscreen, nullptr) << why;
    }
    // A 2 x 2 quad at `at` with its own new quad mesh and unlit material.
    MeshRenderer* Tile(int i, Vector3 at, Color colour, int queue = 2000) {
        GameObject* go = GameObject::Create("tile" + std::to_string(i));
        go->transform()->SetPosition(at);
        go->transform()->localScale = Vector3(2, 2, 1);
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Quad();
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>("tile" + std::to_string(i), "Unlit/Color");
        m->SetColor(colour);
        m->renderQueue = queue;
        r->SetSharedMaterial(m);
        return r;
    }
    // Twelve tiles, four across and three down, three units apart, each its own colour.
    void Grid() {
        for (int i = 0; i < 12; ++i) {
            const float f = static_cast<float>(i) / 11;
            colours.push_back(Color(f, 1 - f, i % 2 ? 1.0f : 0.3f, 1));
            tiles.push_back(Tile(i, Centre(i), colours.back()));
        }
    }
    static Vector3 Centre(int i) { return Vector3(-4.5f + 3.0f * static_cast<float>(i % 4), 3.0f - 3.0f * (i / 4), 0); }
    Color At(const Texture2D& t, Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return t.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    ::testing::AssertionResult Shows(const Texture2D& t, Vector3 world, Color want) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return Near(t, static_cast<int>(s.x), static_cast<int>(s.y), want);
    }
    Texture2D Shot() {
        Frames(1);
        offscreen->DrawScene();
        return offscreen->Read();
    }
    int calls() { return offscreen->renderer().drawCalls(); }

    Camera* camera = nullptr;
    std::unique_ptr<GlOffscreen> offscreen;
    std::vector<MeshRenderer*> tiles;
    std::vector<Color> colours;
};

TEST_F(GlBatchingTest, CopiesWithMeshesAndMaterialsOfTheirOwnDrawInOneCallEachInItsColour) {
    Grid();
    // A glow on one of them goes with it alone.
    tiles[5]->sharedMaterial()->SetColor("_EmissionColor", Color(0, 0, 1, 1));
    Texture2D t = Shot();
    EXPECT_EQ(calls(), 1);
    for (int i = 0; i < 12; ++i) {
        Color want = colours[static_cast<size_t>(i)];
        if (i == 5) want.b = 1;
        EXPECT_TRUE(Shows(t, Centre(i), want)) << "tile " << i;
    }
    EXPECT_TRUE(Shows(t, Vector3(-3, 1.5f, 0), Color::black())) << "between the tiles";

    // A mesh unlike the others (a textured material, another queue) draws in a call of its own.
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixel(0, 0, Color::white());
    tex->Apply();
    tiles[2]->sharedMaterial()->SetMainTexture(tex);
    tiles[3]->GetComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cube();
    t = Shot();
    EXPECT_EQ(calls(), 3);
    EXPECT_TRUE(Shows(t, Centre(2), colours[2]));
    EXPECT_TRUE(Shows(t, Centre(3), colours[3]));
}

TEST_F(GlBatchingTest, AMemberChangedBetweenFramesIsDrawnChangedAndTheOthersAsTheyWere) {
    Grid();
    Shot();
    // Moved into the empty middle; renderer switched off; object switched off; destroyed;
    // recoloured; its own mesh shrunk to half (the others keep theirs, equal as they were).
    tiles[0]->transform()->SetPosition(Vector3(0, 1.5f, 0));
    tiles[1]->enabled = false;
    tiles[2]->gameObject()->SetActive(false);
    Destroy(tiles[3]->gameObject());
    tiles[4]->sharedMaterial()->SetColor(Color::white());
    const MeshPtr& mesh = tiles[6]->GetComponent<MeshFilter>()->sharedMesh;
    for (Vector3& v : mesh->vertices) v = v * 0.5f;
    mesh->MarkChanged();
    Texture2D t = Shot();
    EXPECT_TRUE(Shows(t, Vector3(0, 1.5f, 0), colours[0])) << "moved";
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(Shows(t, Centre(i), Color::black())) << "tile " << i << " gone";
    EXPECT_TRUE(Shows(t, Centre(4), Color::white())) << "recoloured";
    EXPECT_TRUE(Shows(t, Centre(6), colours[6])) << "shrunk, its middle still drawn";
    EXPECT_TRUE(Shows(t, Centre(6) + Vector3(0.75f, 0.75f, 0), Color::black())) << "shrunk";
    EXPECT_TRUE(Shows(t, Centre(7) + Vector3(0.75f, 0.75f, 0), colours[7])) << "an equal mesh keeps its size";
    EXPECT_EQ(calls(), 2) << "the shrunk mesh apart, the rest together";

    // Back on, and a camera that hides a layer hides it though the rest share its call.
    tiles[1]->enabled = true;
    tiles[5]->gameObject()->layer = 5;
    camera->cullingMask = ~(1 << 5);
    t = Shot();
    EXPECT_TRUE(Shows(t, Centre(1), colours[1]));
    EXPECT_TRUE(Shows(t, Centre(5), Color::black())) << "culled";
    EXPECT_TRUE(Shows(t, Centre(8), colours[8]));
}

// A drawn model over its object's stand-in box of the same size, as the world's tiles are
// built: where the surfaces coincide the child, later in the hierarchy, shows.
TEST_F(GlBatchingTest, AChildCoincidingWithItsParentsBoxShowsOverIt) {
    for (int i = 0; i < 6; ++i) {
        MeshRenderer* box = Tile(i, Centre(i), Color(1, 0.8f, 0, 1));
        GameObject* drawn = GameObject::Create("drawn", box->gameObject());
        auto mesh = PrimitiveMeshes::Quad();
        mesh->uv.assign(mesh->vertices.size(), Vector2());  // equal in shape, not in content
        drawn->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* r = drawn->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>("drawn", "Unlit/Color");
        m->SetColor(Color::red());
        r->SetSharedMaterial(m);
    }
    Texture2D t = Shot();
    EXPECT_EQ(calls(), 2);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Shows(t, Centre(i), Color::red())) << "tile " << i;
}

TEST_F(GlBatchingTest, SeeThroughCopiesStillBlendFarToNear) {
    // Alike but for their colours; the blue one nearer, over the red one's right half.
    Tile(0, Vector3(0, 0, 2), Color(1, 0, 0, 0.5f), 3000);
    Tile(1, Vector3(1, 0, 0), Color(0, 0, 1, 0.5f), 3000);
    Texture2D t = Shot();
    EXPECT_TRUE(Shows(t, Vector3(0.5f, 0, 0), Color(0.25f, 0, 0.5f))) << "blue at half over red at half";
    EXPECT_TRUE(Shows(t, Vector3(-0.5f, 0, 0), Color(0.5f, 0, 0))) << "red alone";
    // Swapped in depth, the red one is over the blue.
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        Vector3 p = r->transform()->position();
        p.z = 2 - p.z;
        r->transform()->SetPosition(p);
    }
    t = Shot();
    EXPECT_TRUE(Shows(t, Vector3(0.5f, 0, 0), Color(0.5f, 0, 0.25f))) << "red at half over blue at half";
}

}  // namespace
