// The GL renderer drawing into memory on Mesa's software rasteriser (surfaceless EGL): each
// case builds a small scene the way the game builds its own and checks pixels of the frame.
#include "engine/present/gl/GlOffscreen.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UILineRenderer.h"

#include "present/ScenePixels.h"

namespace {

using namespace engine;
using presenttest::Near;
using presenttest::PresentScene;

// The case bodies name pixels that assume this size: (80, 60) is the middle of the frame, and a
// half-height of 5 units makes 60 / 5 = 12 pixels to a unit. Changing either number moves nearly
// all the hard-coded positions.
constexpr int kW = 160, kH = 120;

// A plain mean of the three channels, not a weighted luminance, so pure red counts as 0.333 and
// falls below the 0.5 used to find white ink.
float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3; }

::testing::AssertionResult Close(const Color& c, const Color& want) {
    // The tolerance applies to each channel by itself, and alpha is not compared.
    if (std::fabs(c.r - want.r) <= 0.05f && std::fabs(c.g - want.g) <= 0.05f && std::fabs(c.b - want.b) <= 0.05f)
        return ::testing::AssertionSuccess();
    // Only the colour found goes into the message; the text a caller streams after its EXPECT_TRUE
    // has to say which spot was read.
    return ::testing::AssertionFailure() << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Each case builds its objects in the test body and then calls Shot, which opens the GL target on
// first use, steps the game one frame, draws and reads the pixels back. Further shots in a case
// reuse that target, so they also check that the renderer picks up what changed since the last
// frame. Anything the target is opened with, the resolution and the settings, has to be in place
// before the first shot.
class GlOffscreenTest : public uitest::UITest {
protected:
    // This runs before the test body, so canvases built there are laid out for the same resolution
    // at which Shot later opens its target.
    void SetUp() override { Screen::SetResolution(kW, kH); }
    // Opening can fail, in which case the reason is reported through the expectation and the
    // caller receives null.
    std::unique_ptr<GlOffscreen> Open(int w = kW, int h = kH) {
        std::string why;
        auto r = GlOffscreen::Open(w, h, settings, &why);
        EXPECT_NE(r, nullptr) << why;
        return r;
    }
    // One frame of the game, then the picture of it.
    Texture2D Shot() {
        // The size is taken from the screen at the first shot only. A case that wants another
        // resolution sets it beforehand, or opens its own target as the text case does.
        if (!offscreen) offscreen = Open(Screen::width(), Screen::height());
        Frames(1);
        offscreen->DrawScene();
        Texture2D t = offscreen->Read();
        // The variable names a directory, and the picture is saved there under the running test's
        // name. All shots of one case share that name, so a case with several shots does not get a
        // file for each.
        if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME"))
            FrameCapture::SavePng(
                t, std::string(keep) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        return t;
    }
    // The position is set before LookAt, since the direction to the target depends on where the
    // camera stands. Every camera made here carries the MainCamera tag, so a case that relies on
    // Camera::main() with more than one camera has to retag the others.
    static Camera* MakeCamera(const std::string& name, Vector3 at, Vector3 lookAt, Color background) {
        GameObject* go = GameObject::Create(name);
        go->tag = "MainCamera";
        go->transform()->SetPosition(at);
        go->transform()->LookAt(lookAt);
        auto* cam = go->AddComponent<Camera>();
        cam->clearFlags = Camera::ClearFlags::SolidColor;
        cam->backgroundColor = background;
        return cam;
    }
    // Each mesh gets a material of its own, so a case can change the shader or colour of one
    // object without touching another. The default queue is the opaque one; a see-through object
    // passes 3000 to be drawn after the opaque ones.
    static MeshRenderer* MakeMesh(const std::string& name, MeshPtr mesh, Vector3 at, Color colour, int queue = 2000) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>(name);
        m->SetColor(colour);
        m->renderQueue = queue;
        r->SetSharedMaterial(m);
        return r;
    }
    // The frame's pixel under a world point seen by `cam`.
    static Color At(const Texture2D& t, const Camera& cam, Vector3 world) {
        // Screen points and pixels both count from the lower left, so no flip is needed; the cast
        // drops the fraction. The result is whatever was drawn at that pixel, which is the named
        // point only if nothing covers it.
        Vector3 s = cam.WorldToScreenPoint(world);
        return t.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Cases without a camera compare bare pixels with the clearColor held here. Change it before
    // the target is opened, as it is handed over at that moment.
    PresenterSettings settings;
    std::unique_ptr<GlOffscreen> offscreen;
};

TEST_F(GlOffscreenTest, DrawsThePresenterSceneWhereTheEnginePlacesIt) {
    PresentScene scene;
    scene.Build();
    // The background is read from the scene's own camera, so the check needs no second copy of
    // that colour.
    presenttest::ExpectScenePixels(Shot(), Camera::main()->backgroundColor);
}

TEST_F(GlOffscreenTest, LitCubeShowsThreeFacesOfDifferentBrightness) {
    // From the left, above and in front, the camera sees exactly the +Y, -X and -Z faces, and the
    // points read below are the centres of those faces on a unit cube.
    Camera* cam = MakeCamera("cam", Vector3(-3, 3.5f, -4), Vector3::zero(), Color::black());
    MakeMesh("cube", PrimitiveMeshes::Cube(), Vector3::zero(), Color::white());
    Texture2D t = Shot();
    const float top = Brightness(At(t, *cam, Vector3(0, 0.5f, 0)));
    const float left = Brightness(At(t, *cam, Vector3(-0.5f, 0, 0)));
    const float front = Brightness(At(t, *cam, Vector3(0, 0, -0.5f)));
    EXPECT_GT(top, left + 0.08f);
    EXPECT_GT(left, front + 0.08f);
    EXPECT_GT(front, 0.2f) << "the ambient light reaches the faces turned away";
    EXPECT_TRUE(Near(t, 2, 2, Color::black())) << "background";

    // A light of the scene replaces the default one: from the front, the front face is brightest.
    GameObject* lightGo = GameObject::Create("light");
    // Shining along +Z, the light meets the front face head-on and runs parallel to the top face.
    // The first shot had the top brighter than the front, so the order of the two must turn round.
    lightGo->transform()->LookAt(Vector3(0, 0, 1));
    lightGo->AddComponent<Light>()->intensity = 1.0f;
    t = Shot();
    EXPECT_GT(Brightness(At(t, *cam, Vector3(0, 0, -0.5f))), Brightness(At(t, *cam, Vector3(0, 0.5f, 0))) + 0.1f);
}

TEST_F(GlOffscreenTest, SpriteRendererShowsItsColourAndTexture) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    cam->orthographic = true;
    auto tex = std::make_shared<Texture2D>(4, 4);
    std::vector<Color> px(16, Color::white());
    // Pixels are stored row by row, so indices y * 4 and y * 4 + 1 are the two left columns: the
    // left half of the sprite is blue and the right half stays white.
    for (int y = 0; y < 4; ++y) px[static_cast<size_t>(y * 4)] = px[static_cast<size_t>(y * 4 + 1)] = Color(0, 0, 1, 1);
    tex->SetPixels(px);
    GameObject* go = GameObject::Create("sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    // One texel to a unit at 12 pixels a unit makes the sprite 48 pixels wide, from x = 56 to 104.
    // The offsets of 12 pixels below land in the middle of each half, away from the seam, and 40
    // lands outside.
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 1.0f);  // 4 units wide
    sr->color = Color::red();
    Texture2D t = Shot();
    EXPECT_TRUE(Near(t, 80 + 12, 60, Color::red())) << "white texels tinted red";
    // The tint multiplies channel by channel: (0, 0, 1) times (1, 0, 0) leaves nothing. Adding or
    // replacing the colour would show here.
    EXPECT_TRUE(Near(t, 80 - 12, 60, Color::black())) << "blue texels tinted red are black";
    EXPECT_TRUE(Near(t, 80 + 40, 60, Color::black())) << "outside the sprite";
    sr->flipX = true;
    t = Shot();
    EXPECT_TRUE(Near(t, 80 - 12, 60, Color::red())) << "mirrored";
}

TEST_F(GlOffscreenTest, CamerasClearTheirViewportsAndHideCulledLayers) {
    Camera* left = MakeCamera("left", Vector3(0, 0, -10), Vector3::zero(), Color(0, 0.5f, 0, 1));
    // The two viewports split the frame at x = 80. Each camera looks at the same origin, which
    // therefore appears at x = 40 on the left and would appear at x = 120 on the right.
    left->rect = Rect(0, 0, 0.5f, 1);
    Camera* right = MakeCamera("right", Vector3(0, 0, -10), Vector3::zero(), Color(0.5f, 0, 0.5f, 1));
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->depth = 1;
    MeshRenderer* box = MakeMesh("box", PrimitiveMeshes::Cube(), Vector3::zero(), Color(1, 1, 0, 1));
    box->gameObject()->layer = 5;
    // The mask holds one bit for each layer; clearing bit 5 leaves every layer but the box's
    // visible to this camera.
    right->cullingMask = ~(1 << 5);
    Texture2D t = Shot();
    EXPECT_TRUE(Near(t, 5, 5, Color(0, 0.5f, 0))) << "left background";
    EXPECT_TRUE(Near(t, kW - 5, kH - 5, Color(0.5f, 0, 0.5f))) << "right background";
    // The box is lit, so its yellow is darkened by an unknown amount and only a lower bound on red
    // is checked; the green background has no red at all.
    EXPECT_GT(At(t, *left, Vector3::zero()).r, 0.4f) << "the box in the left view";
    EXPECT_TRUE(Near(t, 120, 60, Color(0.5f, 0, 0.5f))) << "the right camera does not show layer 5";

    // Depth-only clears keep what the camera before drew.
    right->clearFlags = Camera::ClearFlags::Depth;
    // Both cameras now fill the frame and the right one, with the greater depth, draws second. Had
    // it cleared colour as before, the corner would be purple instead of the left camera's green.
    right->rect = Rect(0, 0, 1, 1);
    left->rect = Rect(0, 0, 1, 1);
    t = Shot();
    EXPECT_TRUE(Near(t, kW - 5, kH - 5, Color(0, 0.5f, 0)));
}

TEST_F(GlOffscreenTest, ACameraWithATargetDrawsIntoAPictureAUIImageShows) {
    Camera* main = MakeCamera("main", Vector3(0, 0, -10), Vector3::zero(), Color(0, 0, 0.5f, 1));
    // A stage far off the main view, seen only by the target camera.
    Camera* stage = MakeCamera("stage", Vector3(100, 0, -5), Vector3(100, 0, 0), Color(0, 0.5f, 0, 1));
    // MakeCamera tagged both cameras as the main one; without this, Camera::main() could return
    // the stage camera.
    stage->gameObject()->tag = "Untagged";
    auto target = std::make_shared<RenderTexture>(64, 48);
    stage->targetTexture = target;
    MakeMesh("box", PrimitiveMeshes::Cube(), Vector3(100, 0, 0), Color(1, 0, 0, 1));
    Canvas* canvas = uitest::MakeCanvas();
    // The box has the size of the target, so one texel falls on one pixel. It covers 8..72 by
    // 36..84, which leaves the middle of the screen at x = 80 free for the main view.
    RectTransform* r = uitest::MakeBox("preview", canvas->transform(), Vector2(40, 60), Vector2(64, 48));
    auto* image = r->gameObject()->AddComponent<RawImage>();
    // The image gets the picture before anything has been drawn into it. With a single shot below,
    // the check on screen holds only if the target camera is drawn before the canvas in the same
    // frame.
    image->texture = target->picture();
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    EXPECT_EQ(Camera::main(), main);
    // The picture itself: the box in the middle, the stage's background at the corner.
    EXPECT_GT(target->picture()->GetPixel(32, 24).r, 0.4f);
    EXPECT_TRUE(Near(*target->picture(), 2, 2, Color(0, 0.5f, 0)));
    // On screen: the picture where the image is, the main camera's background elsewhere.
    // Centred 40, 60 from the lower left, at one unit a pixel.
    const int cx = 40, cy = 60;
    EXPECT_GT(t.GetPixel(cx, cy).r, 0.4f) << "the box in the image";
    // This is pixel (11, 39), three pixels in from the image's lower-left corner, where the stage
    // shows only its background.
    EXPECT_TRUE(Near(t, cx - 29, cy - 21, Color(0, 0.5f, 0))) << "the stage's background in the image";
    EXPECT_TRUE(Near(t, kW - 5, kH - 5, Color(0, 0, 0.5f))) << "the screen keeps the main view";
    // The red box stands 100 units away, so red in the middle of the main view would mean the
    // target camera's drawing had leaked onto the screen.
    EXPECT_LT(At(t, *main, Vector3::zero()).r, 0.1f);
}

// A material's second texture "_MainTex2" lies over the first by its alpha (a dirt overlay);
// "_Grayscale" draws a mesh or a UI image as its luminance.
TEST_F(GlOffscreenTest, ASecondTextureOverlaysTheFirstAndGrayscaleDrawsLuminance) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    cam->orthographic = true;
    // A half-height of 2 units gives 30 pixels a unit, and the quad, scaled to 4 units, spans
    // -2..2. World x = -1 is a quarter of the way across and x = 1 three quarters.
    cam->orthographicSize = 2;
    MeshRenderer* quad = MakeMesh("quad", PrimitiveMeshes::Quad(), Vector3::zero(), Color(0.2f, 0.4f, 1.0f, 1));
    quad->transform()->localScale = Vector3(4, 4, 1);
    const MaterialPtr m = quad->sharedMaterial();
    // An unlit shader keeps the light out of the result, so the exact colours can be compared.
    m->shaderName = "Unlit/Texture";
    // Opaque mud on the left half of the overlay, nothing on the right.
    auto mud = std::make_shared<Texture2D>(8, 1);
    // The points read later fall at 2 and 6 of the 8 texels, well away from the change at 4, so
    // blending between neighbouring texels cannot mix mud with clear.
    for (int x = 0; x < 8; ++x) mud->SetPixel(x, 0, x < 4 ? Color(0.5f, 0.3f, 0.1f, 1) : Color(0, 0, 0, 0));
    mud->Apply();
    m->SetTexture("_MainTex2", mud);
    Texture2D t = Shot();
    EXPECT_TRUE(Close(At(t, *cam, Vector3(-1, 0, 0)), Color(0.5f, 0.3f, 0.1f))) << "the mud over the colour";
    EXPECT_TRUE(Close(At(t, *cam, Vector3(1, 0, 0)), Color(0.2f, 0.4f, 1.0f))) << "the colour where the overlay is clear";

    // The quad shares this material and has already been drawn once with it, so the second shot
    // also checks that a changed value reaches the renderer.
    m->SetFloat("_Grayscale", 1.0f);
    Canvas* canvas = uitest::MakeCanvas();
    auto grey = std::make_shared<Material>("grey", "UI/Greyscale");
    grey->SetFloat("_Grayscale", 1.0f);
    auto* greyed = uitest::MakeBox("greyed", canvas->transform(), Vector2(20, 100), Vector2(20, 20))
                       ->gameObject()
                       ->AddComponent<Image>();
    greyed->color = Color::red();
    greyed->material = grey;
    auto* plain = uitest::MakeBox("plain", canvas->transform(), Vector2(140, 100), Vector2(20, 20))
                      ->gameObject()
                      ->AddComponent<Image>();
    plain->color = Color::red();
    Canvas::ForceUpdateCanvases();
    t = Shot();
    // The weights are 0.299, 0.587 and 0.114. The mud gives 0.5 * 0.299 + 0.3 * 0.587 + 0.1 *
    // 0.114 = 0.337, which shows that the overlay is laid on before the picture turns grey. The
    // bare colour gives 0.060 + 0.235 + 0.114 = 0.409.
    EXPECT_TRUE(Close(At(t, *cam, Vector3(-1, 0, 0)), Color(0.337f, 0.337f, 0.337f))) << "the mud in grey";
    EXPECT_TRUE(Close(At(t, *cam, Vector3(1, 0, 0)), Color(0.409f, 0.409f, 0.409f))) << "the colour in grey";
    EXPECT_TRUE(Near(t, 20, 100, Color(0.299f, 0.299f, 0.299f))) << "the red image in grey";
    EXPECT_TRUE(Near(t, 140, 100, Color::red())) << "an image without the material keeps its colour";
}

TEST_F(GlOffscreenTest, ParticlesLinesAndTextAreDrawnWhereTheyAre) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    cam->orthographic = true;  // 5 units half-height: 12 px a unit

    GameObject* burst = GameObject::Create("burst");
    burst->transform()->SetPosition(Vector3(-4, 2, 0));
    auto* ps = burst->AddComponent<ParticleSystem>();
    // With no speed and no steady emission, the five particles from Emit stay on the emitter, so
    // the pixel under its position must show them.
    ps->main.startSpeed = 0;
    ps->main.startSize = 1.5f;
    ps->main.startColor = Color(0, 1, 0, 1);
    ps->emission.rateOverTime = 0;
    ps->Emit(5);

    GameObject* lineGo = GameObject::Create("line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions({Vector3(-5, -3, 0), Vector3(5, -3, 0)});
    // Half a unit is 6 pixels, so the line covers about three pixels to each side of y = -3; the
    // second check, a whole unit higher, is clear of it.
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = Color(1, 0, 0, 1);

    GameObject* textGo = GameObject::Create("text");
    textGo->transform()->SetPosition(Vector3(2, 2, 0));
    auto* tm = textGo->AddComponent<TextMesh>();
    tm->text = "HI";
    tm->fontSize = 40;
    tm->characterSize = 0.5f;
    tm->anchor = TextMesh::Anchor::MiddleCenter;
    tm->color = Color::white();

    Texture2D t = Shot();
    const Color burstColour = At(t, *cam, Vector3(-4, 2, 0));
    EXPECT_GT(burstColour.g, 0.6f) << "particles";
    EXPECT_LT(burstColour.r, 0.1f) << "particles";
    EXPECT_TRUE(Near(t, 80, static_cast<int>(cam->WorldToScreenPoint(Vector3(0, -3, 0)).y), Color::red())) << "line";
    EXPECT_TRUE(Near(t, 80, static_cast<int>(cam->WorldToScreenPoint(Vector3(0, -2, 0)).y), Color::black()))
        << "beside the line";
    int ink = 0;
    const Vector3 c = cam->WorldToScreenPoint(Vector3(2, 2, 0));
    // The window is 30 by 24 pixels around the anchor. Each bright pixel adds one, and only a
    // lower bound on the count is checked, so the case does not depend on the exact shape of the
    // glyphs.
    for (int y = static_cast<int>(c.y) - 12; y < c.y + 12; ++y)
        for (int x = static_cast<int>(c.x) - 15; x < c.x + 15; ++x) ink += Brightness(t.GetPixel(x, y)) > 0.5f;
    EXPECT_GT(ink, 40) << "text around its anchor";
    EXPECT_TRUE(Near(t, static_cast<int>(c.x) + 30, static_cast<int>(c.y), Color::black())) << "past the text";
}

TEST_F(GlOffscreenTest, ALinesCapPointsRoundItsEndsAndNoneLeavesThemSquare) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    cam->orthographic = true;  // 12 px a unit
    // Two units wide: a cap reaches one unit past each end.
    auto line = [](const char* name, float y, int caps) {
        auto* l = GameObject::Create(name)->AddComponent<LineRenderer>();
        l->SetPositions({Vector3(-3, y, 0), Vector3(3, y, 0)});
        l->startWidth = l->endWidth = 2.0f;
        l->startColor = l->endColor = Color(1, 0, 0, 1);
        // This is the only setting besides the height in which the two lines differ, so any
        // difference at their ends comes from the caps.
        l->numCapVertices = caps;
    };
    line("round", 2.0f, 8);
    line("square", -2.0f, 0);
    Texture2D t = Shot();
    auto px = [&](float x, float y) {
        const Vector3 p = cam->WorldToScreenPoint(Vector3(x, y, 0));
        return t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The round line ends at x = 3 and its cap has radius 1. The point 0.7 past the end on the
    // axis is inside; the one at 0.7 and 0.85 lies about 1.10 from the end's centre, outside the
    // circle but inside the square a plain extension would fill.
    for (float x : {-3.7f, 3.7f}) {
        EXPECT_TRUE(Close(px(x, 2.0f), Color::red())) << "no round cap at " << x;
        EXPECT_TRUE(Close(px(x, 2.85f), Color::black())) << "the cap's corner is square at " << x;
        EXPECT_TRUE(Close(px(x, -2.0f), Color::black())) << "a cap without cap points at " << x;
    }
    EXPECT_TRUE(Close(px(0.0f, 2.0f), Color::red()));
    // The point is 0.1 short of the end and 0.8 off the axis, so it would be lost if the end were
    // rounded inwards instead of left square.
    EXPECT_TRUE(Close(px(2.9f, -2.8f), Color::red())) << "the square end's corner";
}

TEST_F(GlOffscreenTest, BlendShapesMoveTheDrawnMesh) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    cam->orthographic = true;  // 12 px a unit
    MeshPtr quad = PrimitiveMeshes::Quad();
    // "Open" lifts the quad's top edge by 2 units.
    std::vector<Vector3> lift(quad->vertices.size());
    for (size_t i = 0; i < lift.size(); ++i)
        if (quad->vertices[i].y > 0) lift[i] = Vector3(0, 2, 0);
    // A frame holds one offset for each vertex, in the mesh's own units, so the transform's scale
    // applies to the offset as well: 2 becomes 4 units in the world.
    quad->AddBlendShapeFrame("Open", lift);
    GameObject* go = GameObject::Create("Mouth");
    go->transform()->localScale = Vector3(2, 2, 2);
    auto* r = go->AddComponent<SkinnedMeshRenderer>();
    r->sharedMesh = quad;
    auto m = std::make_shared<Material>("mouth", "Unlit/Color");
    m->SetColor(Color::red());
    r->SetSharedMaterial(m);
    // Two units up is pixel row 84. The closed quad ends one unit above the middle, at row 72,
    // while the open one reaches (0.5 + 2) * 2 = 5 units.
    const int above = static_cast<int>(cam->WorldToScreenPoint(Vector3(0, 2, 0)).y);
    Texture2D t = Shot();
    EXPECT_TRUE(Near(t, 80, 60, Color::red()));
    EXPECT_TRUE(Near(t, 80, above, Color::black())) << "closed";
    // A weight of 100 applies the whole offset.
    r->SetBlendShapeWeight(quad->GetBlendShapeIndex("Open"), 100);
    t = Shot();
    EXPECT_TRUE(Near(t, 80, above, Color::red())) << "open: the top edge is 4 units higher (scaled by 2)";
    // Going back to zero must bring the original shape back, so a renderer that added offsets onto
    // vertices it had already moved would fail the last check.
    r->SetBlendShapeWeight(0, 0);
    t = Shot();
    EXPECT_TRUE(Near(t, 80, above, Color::black())) << "closed again";
}

TEST_F(GlOffscreenTest, TransparentSphereBlendsOverAnOpaqueCube) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    cam->orthographic = true;
    auto unlit = [](MeshRenderer* r) { r->sharedMaterial()->shaderName = "Unlit/Color"; };
    unlit(MakeMesh("cube", PrimitiveMeshes::Cube(), Vector3(0, 0, 2), Color(0, 0, 1, 1)));
    // The sphere is nearer than the cube and wider. Its later queue puts the blue into the frame
    // first; drawn the other way round, there would be nothing behind it to blend with.
    MeshRenderer* sphere = MakeMesh("sphere", PrimitiveMeshes::Sphere(), Vector3(0, 0, 0), Color(1, 0, 0, 0.5f), 3000);
    sphere->transform()->localScale = Vector3(3, 3, 3);
    unlit(sphere);
    Texture2D t = Shot();
    EXPECT_TRUE(Near(t, 80, 60, Color(0.5f, 0, 0.5f))) << "red at half over blue";
    // Half red over black gives 0.5 only when a single layer is blended. If the sphere's far side
    // were drawn too, red would come to 0.75.
    EXPECT_TRUE(Near(t, 80 + 12, 60, Color(0.5f, 0, 0))) << "red at half over black, beside the cube";
}

TEST_F(GlOffscreenTest, UILinesAndRoundedImagesAreDrawnAsTheirShapes) {
    Canvas* canvas = uitest::MakeCanvas();
    // A 40 x 40 disc centred at (40, 60) and a ring of the same size at (120, 60).
    auto* disc = uitest::MakeBox("disc", canvas->transform(), Vector2(40, 60), Vector2(40, 40))
                     ->gameObject()
                     ->AddComponent<RoundedImage>();
    disc->color = Color::red();
    auto* ring = uitest::MakeBox("ring", canvas->transform(), Vector2(120, 60), Vector2(40, 40))
                     ->gameObject()
                     ->AddComponent<RoundedImage>();
    ring->color = Color::blue();
    // The outer radius is 20, so the ring is the band from 14 to 20 pixels from its centre: the
    // check at 18 is on it and the one at 10 is in the hole.
    ring->borderWidth = 6;
    // A line 8 px thick from the disc's centre 80 px to the right, drawn over both.
    auto* line = uitest::MakeBox("line", canvas->transform(), Vector2(40, 60), Vector2(0, 0))
                     ->gameObject()
                     ->AddComponent<UILineRenderer>();
    line->color = Color::green();
    line->lineThickness = 8;
    // The points are relative to the box, which has no size of its own; the shape comes from the
    // points and the thickness alone. Here the line covers rows 56 to 64.
    line->points = {Vector2(0, 0), Vector2(80, 0)};
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    EXPECT_TRUE(Near(t, 40, 75, Color::red())) << "inside the disc";
    // The corner pixel is 17 across and 17 down from the centre, about 24 away, so it is inside
    // the box but outside the radius of 20.
    EXPECT_TRUE(Near(t, 23, 43, settings.clearColor)) << "the square's corner is cut away";
    EXPECT_TRUE(Near(t, 120, 42, Color::blue())) << "on the ring";
    EXPECT_TRUE(Near(t, 120, 70, settings.clearColor)) << "the ring's hole";
    EXPECT_TRUE(Near(t, 80, 60, Color::green())) << "along the line";
    EXPECT_TRUE(Near(t, 80, 66, settings.clearColor)) << "the line is 8 px thick";
    // No canvas update is forced this time, so the frame stepped by Shot has to notice the new
    // points. Row 38 is below the disc, which ends at 40, so green there can only come from the
    // line.
    line->points = {Vector2(0, 0), Vector2(0, -30)};
    t = Shot();
    EXPECT_TRUE(Near(t, 40, 38, Color::green())) << "moved with its points";
    EXPECT_TRUE(Near(t, 80, 60, settings.clearColor));
}

TEST_F(GlOffscreenTest, ARoundedEdgeAndPerCornerRadiiAreDrawn) {
    Canvas* canvas = uitest::MakeCanvas();
    // A 60 x 40 tab at (40, 60) rounded on its top edge only, and a 40 x 40 box at (120, 60)
    // with only its bottom-right corner rounded.
    auto* tab = uitest::MakeBox("tab", canvas->transform(), Vector2(40, 60), Vector2(60, 40))
                    ->gameObject()
                    ->AddComponent<RoundedImage>();
    // The full rounding that made the disc in the case above is switched off so that the edge
    // setting decides the shape.
    tab->round = false;
    tab->singleEdge = true;
    tab->edgeRadius = 18;
    tab->color = Color::red();
    auto* box = uitest::MakeBox("box", canvas->transform(), Vector2(120, 60), Vector2(40, 40))
                    ->gameObject()
                    ->AddComponent<RoundedImage>();
    box->round = false;
    box->perCorner = true;
    // The third component is the bottom-right corner.
    box->cornerRadii = Vector4(0, 0, 18, 0);
    box->color = Color::blue();
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    // The tab covers 10..70 by 40..80, so the corner's arc is centred on (28, 62). Pixel (12, 78)
    // is 16 away in both directions, about 22.6, beyond the radius of 18. The box's cut corner is
    // checked at the same offset.
    EXPECT_TRUE(Near(t, 12, 78, settings.clearColor)) << "the tab's top-left corner is cut away";
    EXPECT_TRUE(Near(t, 12, 42, Color::red())) << "its bottom-left corner is square";
    EXPECT_TRUE(Near(t, 40, 60, Color::red())) << "inside the tab";
    EXPECT_TRUE(Near(t, 138, 42, settings.clearColor)) << "the box's bottom-right corner is cut away";
    EXPECT_TRUE(Near(t, 102, 42, Color::blue())) << "its other corners are square";
    EXPECT_TRUE(Near(t, 138, 78, Color::blue()));
}

TEST_F(GlOffscreenTest, AShapeTurnedAboutYIsDrawnInPerspective) {
    Canvas* canvas = uitest::MakeCanvas();
    // A 60 x 60 square in the middle of the screen, turned 60 degrees about Y: its right edge
    // comes towards the viewer, its left edge goes away.
    RectTransform* r = uitest::MakeBox("card", canvas->transform(), Vector2(80, 60), Vector2(60, 60));
    auto* card = r->gameObject()->AddComponent<RoundedImage>();
    card->round = false;
    card->color = Color::red();
    // The turn narrows the card to 60 * cos 60 = 30 pixels, from x = 65 to 95, and moves its side
    // edges about 26 pixels nearer and farther. Without perspective both would still end at row
    // 90.
    r->localRotation = Quaternion::Euler(0, 60, 0);
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    // Seen flat it would be 30 wide and 60 high on both sides.
    EXPECT_TRUE(Near(t, 93, 91, Color::red())) << "the near edge stands taller";
    // Row 89 is just inside the flat card's top and row 91 just outside it, so the pair tells a
    // growing near edge and a shrinking far edge from a merely squeezed card.
    EXPECT_TRUE(Near(t, 68, 89, settings.clearColor)) << "the far edge stands shorter";
    EXPECT_TRUE(Near(t, 80, 60, Color::red())) << "the middle stays";
    r->localRotation = Quaternion::identity();
    t = Shot();
    EXPECT_TRUE(Near(t, 68, 89, Color::red())) << "flat again";
    EXPECT_TRUE(Near(t, 80, 92, settings.clearColor));
}

TEST_F(GlOffscreenTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    Canvas* canvas = uitest::MakeCanvas();
    // 30 x 30: a red frame 10 px wide around blue.
    auto tex = std::make_shared<Texture2D>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            tex->SetPixel(x, y, (x >= 10 && x < 20 && y >= 10 && y < 20) ? Color::blue() : Color::red());
    auto* img = uitest::MakeBox("panel", canvas->transform(), Vector2(80, 60), Vector2(120, 80))
                    ->gameObject()
                    ->AddComponent<Image>();
    img->sprite = Sprite::Create(tex);
    // The four borders are equal, so the case does not depend on their order.
    img->sprite->border = Vector4(glm::vec4(10, 10, 10, 10));
    img->type = Image::Type::Sliced;
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    // The panel covers 20..140 x 20..100.
    EXPECT_TRUE(Near(t, 25, 25, Color::red())) << "corner";
    EXPECT_TRUE(Near(t, 80, 24, Color::red())) << "bottom edge, 10 px thick";
    // Slicing leaves the blue at 30..130 by 30..90. Stretching the whole sprite would make the
    // frame 40 pixels wide at the sides and about 27 at the bottom, and both this point and (125,
    // 60) would be red.
    EXPECT_TRUE(Near(t, 80, 33, Color::blue())) << "centre, stretched";
    EXPECT_TRUE(Near(t, 134, 60, Color::red())) << "right edge";
    EXPECT_TRUE(Near(t, 125, 60, Color::blue()));
    img->fillCenter = false;
    t = Shot();
    EXPECT_TRUE(Near(t, 80, 60, settings.clearColor)) << "no centre";
}

TEST_F(GlOffscreenTest, CameraCanvasesDrawWithTheirCameraAndOverlaysOnTop) {
    Camera* back = MakeCamera("back", Vector3(0, 0, -10), Vector3::zero(), Color(0.5f, 0, 0, 1));
    Camera* front = MakeCamera("front", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    front->depth = 1;
    front->clearFlags = Camera::ClearFlags::Depth;
    // The masks are complements: the front camera sees only the box's layer and the back camera
    // everything else, so the box can reach the frame through the front camera alone.
    front->cullingMask = 1 << 3;
    MeshRenderer* box = MakeMesh("box", PrimitiveMeshes::Cube(), Vector3::zero(), Color::green());
    box->sharedMaterial()->shaderName = "Unlit/Color";
    box->gameObject()->layer = 3;
    back->cullingMask = ~(1 << 3);

    Canvas* behind = uitest::MakeCanvas("behind");
    behind->renderMode = RenderMode::ScreenSpaceCamera;
    behind->worldCamera = back;
    // The canvas stands 5 units from the camera and the box 10, so by depth the canvas would hide
    // the box. The box shows because the front camera draws later and clears the depth first.
    behind->planeDistance = 5;
    uitest::MakeBox("wide", behind->transform(), Vector2(80, 60), Vector2(100, 40))
        ->gameObject()
        ->AddComponent<Image>()
        ->color = Color::blue();
    Canvas* overlay = uitest::MakeCanvas("overlay");
    uitest::MakeBox("dot", overlay->transform(), Vector2(80, 60), Vector2(6, 6))
        ->gameObject()
        ->AddComponent<Image>()
        ->color = Color::yellow();
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    EXPECT_TRUE(Near(t, 5, 5, Color(0.5f, 0, 0))) << "the back camera's background";
    EXPECT_TRUE(Near(t, 40, 60, Color::blue())) << "its canvas over its view";
    // The overlay's dot covers x = 77 to 83, so this pixel is beside it and still on the box.
    EXPECT_TRUE(Near(t, 76, 60, Color::green())) << "the front camera draws over the back camera's canvas";
    EXPECT_TRUE(Near(t, 80, 60, Color::yellow())) << "the overlay on top of every camera";
}

// A world-space canvas stands in the scene: what is in front of it hides it, what is behind
// it is hidden, and a turned canvas is hidden only where it lies behind.
TEST_F(GlOffscreenTest, AWorldCanvasIsHiddenByWhatStandsInFrontOfIt) {
    Camera* cam = MakeCamera("cam", Vector3(0, 0, -10), Vector3::zero(), Color::black());
    auto unlit = [](MeshRenderer* r) { r->sharedMaterial()->shaderName = "Unlit/Color"; };
    MeshRenderer* front = MakeMesh("front", PrimitiveMeshes::Cube(), Vector3(1, 0, -2), Color::red());
    MeshRenderer* back = MakeMesh("back", PrimitiveMeshes::Cube(), Vector3(-1, 0, 2), Color::blue());
    unlit(front);
    unlit(back);
    Canvas* canvas = uitest::MakeCanvas("sign");
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    auto* rt = canvas->rectTransform();
    rt->SetSizeDelta(Vector2(800, 300));
    rt->localPosition = Vector3::zero();
    // At a hundredth of a unit per canvas unit, the 800 by 300 canvas is 8 by 3 units in the plane
    // z = 0, between the cubes at z = -2 and z = 2.
    rt->localScale = Vector3(0.01f, 0.01f, 0.01f);
    uitest::MakeRect("face", rt, Vector2::zero(), Vector2::one(), Vector2::zero(), Vector2::zero())
        ->gameObject()
        ->AddComponent<Image>()
        ->color = Color::green();
    Canvas::ForceUpdateCanvases();
    Texture2D t = Shot();
    EXPECT_TRUE(Close(At(t, *cam, Vector3(1, 0, -2.5f)), Color::red())) << "the cube in front hides the canvas";
    EXPECT_TRUE(Close(At(t, *cam, Vector3(-1, 0, 0)), Color::green())) << "the canvas hides the cube behind";
    EXPECT_TRUE(Close(At(t, *cam, Vector3(0, 1, 0)), Color::green()));

    // Turned about the vertical: one half stands in front of a bar through its middle, the
    // other behind it.
    DestroyImmediate(front->gameObject());
    DestroyImmediate(back->gameObject());
    MeshRenderer* bar = MakeMesh("bar", PrimitiveMeshes::Cube(), Vector3::zero(), Color::red());
    unlit(bar);
    bar->transform()->localScale = Vector3(6, 0.5f, 0.5f);
    // At 60 degrees the canvas is about 1.7 units in front of or behind the axis one unit to the
    // side, well clear of the bar's half-depth of 0.25. A renderer that sorted whole objects would
    // get one of the two sides wrong.
    rt->localRotation = Quaternion::Euler(Vector3(0, 60, 0));
    Canvas::ForceUpdateCanvases();
    t = Shot();
    // The transform is asked which side came nearer, so the case does not rely on the sign of the
    // rotation. The camera looks along +Z, so a smaller z is nearer.
    const bool rightNearer = rt->TransformPoint(Vector3(100, 0, 0)).z < 0;
    const Color right = At(t, *cam, Vector3(1, 0, -0.25f)), left = At(t, *cam, Vector3(-1, 0, -0.25f));
    EXPECT_TRUE(Close(right, rightNearer ? Color::green() : Color::red())) << "right of the middle";
    EXPECT_TRUE(Close(left, rightNearer ? Color::red() : Color::green())) << "left of the middle";
    EXPECT_TRUE(Close(At(t, *cam, Vector3(0, 1, 0)), Color::green())) << "above the bar";
}

TEST_F(GlOffscreenTest, TextInkLiesInTheBoxTheLayoutMeasured) {
    // This replaces the size from SetUp and has to come before the canvas is made and the target
    // opened, so that layout and picture agree.
    Screen::SetResolution(640, 160);
    // White text on black lets a brightness threshold alone tell ink from background.
    settings.clearColor = Color::black();
    offscreen = Open(640, 160);
    ASSERT_TRUE(offscreen);
    // The layout measures with the face the renderer draws.
    TextMetrics::Set(offscreen->renderer().atlas());
    Canvas* canvas = uitest::MakeCanvas();
    struct Case {
        const char* text;
        int px;
    };
    const Case cases[] = {{"Hello, Wavy", 16},
                          {"Hello, Wavy", 48},
                          {"\xef\xba\x8e\xef\xba\x92\xef\xba\xa3\xef\xbb\xa3", 16},
                          {"\xef\xba\x8e\xef\xba\x92\xef\xba\xa3\xef\xbb\xa3", 48}};  // shaped, in visual order
    for (const Case& k : cases) {
        RectTransform* box = uitest::MakeBox("text", canvas->transform(), Vector2(320, 80), Vector2(600, 120));
        auto* text = box->gameObject()->AddComponent<Text>();
        text->text = k.text;
        text->fontSize = k.px;
        text->color = Color::white();
        text->alignment = TextAnchor::MiddleLeft;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        Canvas::ForceUpdateCanvases();
        Texture2D t = Shot();
        const TextGenerator gen = text->cachedTextGenerator();
        ASSERT_EQ(gen.lines.size(), 1u) << k.text;
        const float left = 20, right = left + gen.size.x;  // box 20..620; the line starts at its left edge
        // The limits start outside any possible pixel so that the first ink found replaces them.
        // If nothing is drawn, inkRight stays -1 and the assertion after the scan stops the case.
        int inkLeft = 1 << 20, inkRight = -1, inkTop = -1, inkBottom = 1 << 20;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (Brightness(t.GetPixel(x, y)) > 0.5f) {
                    inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
                    inkBottom = std::min(inkBottom, y), inkTop = std::max(inkTop, y);
                }
        ASSERT_GE(inkRight, 0) << k.text << " drawn";
        // Faint edge pixels may miss the threshold or spill over, hence one pixel of slack. The +
        // 1 on inkRight turns the index of the last pixel into the position of its right edge.
        EXPECT_GE(inkLeft, left - 1) << k.text << " " << k.px;
        EXPECT_LE(inkRight + 1, right + 1) << k.text << " " << k.px;
        EXPECT_GT(inkBottom, 20) << k.text << " " << k.px;
        EXPECT_LT(inkTop, 140) << k.text << " " << k.px;
        // The measured right edge is the ink's right edge plus the last glyph's right bearing.
        const std::u16string line = gen.lines[0];
        // The strings are in visual order, so the last character of the line is the rightmost
        // glyph. It is fetched at the size drawn, as its measures are in pixels of that size.
        const GlyphAtlas::Glyph* last = offscreen->renderer().atlas()->Get(line.back(), k.px);
        ASSERT_NE(last, nullptr);
        // The bearing is the blank part of the advance after the glyph's picture: an advance of 10
        // with a left offset of 1 and a width of 8 leaves 1.
        const float bearing = last->advance - static_cast<float>(last->left + last->width);
        EXPECT_NEAR(right, static_cast<float>(inkRight + 1) + bearing, 2.0f) << k.text << " " << k.px;
        // The next pass scans the whole frame for ink, so this text has to be gone by then.
        DestroyImmediate(box->gameObject());
    }
    // The atlas belongs to this fixture's renderer, while the metrics setting is global; it is
    // cleared so that later tests do not measure with an atlas that is gone.
    TextMetrics::Set(nullptr);
}

}  // namespace
