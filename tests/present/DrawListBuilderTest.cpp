/*
 * Checks the flat list of draw commands that DrawListBuilder makes from a scene: which commands
 * come out, in what order, and with which rectangles, colours and clips. The first fixture builds
 * a shared scene, runs one frame and lists it; its tests then change components and list again.
 * The other fixtures set up their own canvases to pin sorting, scaling, camera projection and rich
 * text. Expected rectangles are in screen pixels with y growing upwards. Many checks use positions
 * in the list, so an extra command in the scene shifts them.
 */
#include "engine/present/DrawListBuilder.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Utf.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/GUI.h"

#include "present/PresentScene.h"

namespace {

using namespace engine;
using Kind = DrawCommand::Kind;

class DrawListBuilderTest : public uitest::UITest {
protected:
    // The frame runs before the listing, so the scene has been through an update when its state is
    // read. Tests that change a component afterwards must call Build again, because the list does
    // not follow the scene.
    void SetUp() override {
        scene.Build();
        Frames(1);
        DrawListBuilder::Build(list);
    }
    // The first command of `kind` whose rectangle centre is `at`.
    const DrawCommand* At(Kind kind, Vector2 at) const {
        // Matches by centre within half a pixel and returns the earliest hit. The pointer leads
        // into list.commands, so it must not be kept across another Build.
        for (const auto& c : list.commands)
            if (c.kind == kind && Vector2::Distance(c.rect.center(), at) < 0.5f) return &c;
        return nullptr;
    }
    presenttest::PresentScene scene;
    DrawList list;
};

TEST_F(DrawListBuilderTest, ListsBoxesFirstThenGraphicsInHierarchyOrder) {
    ASSERT_FALSE(list.commands.empty());
    // Three boxes seen face on from the front: one face each, in their material colours.
    ASSERT_GE(list.commands.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const DrawCommand& c = list.commands[i];
        EXPECT_EQ(c.kind, Kind::Triangles);
        // Six points are two triangles, which make one square face; a second visible face would
        // add more.
        EXPECT_EQ(c.points.size(), 6u);
    }
    // Each box is known by its strong channel alone, so the exact shade is left open.
    EXPECT_GT(list.commands[0].color.r, 0.3f);
    EXPECT_GT(list.commands[1].color.g, 0.3f);
    EXPECT_GT(list.commands[2].color.b, 0.3f);
    EXPECT_EQ(list.commands[3].kind, Kind::Fill);  // the red image, first on the canvas
}

TEST_F(DrawListBuilderTest, ImagesCarryTheirColourSpriteAndGroupAlpha) {
    const DrawCommand* red = At(Kind::Fill, {40, 200});
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->color, Color::red());
    EXPECT_EQ(red->rect, Rect(20, 180, 40, 40));

    const DrawCommand* sprite = At(Kind::Sprite, {100, 200});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, scene.sprite->sprite->texture);
    EXPECT_EQ(sprite->source, Rect(0, 0, 2, 2));

    const DrawCommand* faded = nullptr;
    // There is no break, so the last pure white fill in the list is the one checked.
    for (const auto& c : list.commands)
        if (c.kind == Kind::Fill && c.color.r == 1 && c.color.g == 1 && c.color.b == 1) faded = &c;
    ASSERT_NE(faded, nullptr);
    EXPECT_FLOAT_EQ(faded->color.a, 0.5f);
}

TEST_F(DrawListBuilderTest, MasksClipTheirChildren) {
    const DrawCommand* viewport = At(Kind::Fill, {110, 140});
    ASSERT_NE(viewport, nullptr);
    const DrawCommand* child = At(Kind::Fill, {130, 140});
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->clipped);
    // The clip is the viewport's own rectangle, not the child's: 80 + 60 / 2 = 110 and 120 + 40 /
    // 2 = 140, the centre at which the viewport was found.
    EXPECT_EQ(child->clip, Rect(80, 120, 60, 40));

    // Hiding the mask's graphic must remove only the viewport's fill. Both commands are looked up
    // afresh because the rebuild makes the earlier pointers stale.
    scene.viewport->GetComponent<Mask>()->showMaskGraphic = false;
    DrawListBuilder::Build(list);
    EXPECT_EQ(At(Kind::Fill, {110, 140}), nullptr);
    EXPECT_NE(At(Kind::Fill, {130, 140}), nullptr);
}

TEST_F(DrawListBuilderTest, TextLinesFollowTheGeneratorMetric) {
    std::vector<const DrawCommand*> lines;
    for (const auto& c : list.commands)
        if (c.kind == Kind::Text) lines.push_back(&c);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text, "Hello");
    EXPECT_EQ(lines[0]->fontPx, 20);
    // Five characters at half the font size each, centred in the 120 x 30 box at (230, 200).
    EXPECT_EQ(lines[0]->rect, Rect(205, 190, 50, 20));
    EXPECT_EQ(lines[1]->text, scene.arabic->text);
    EXPECT_EQ(lines[0]->color, Color::black());

    // Two lines, upper-left, wrapped by the generator: drawn one under the other.
    scene.latin->text = "Hello\nyou";
    scene.latin->alignment = TextAnchor::UpperLeft;
    DrawListBuilder::Build(list);
    // The collected pointers refer to the previous contents of the list, so they are dropped
    // before the new commands are gathered.
    lines.clear();
    for (const auto& c : list.commands)
        if (c.kind == Kind::Text) lines.push_back(&c);
    ASSERT_EQ(lines.size(), 3u);
    // The 120 x 30 box at (230, 200) has its left edge at 170 and its top at 215, so the first 20
    // px line starts at y = 195 and the next at 175. That second line reaches below the box's
    // bottom at 185 and is still listed in full.
    EXPECT_EQ(lines[0]->rect, Rect(170, 195, 50, 20));
    EXPECT_EQ(lines[1]->rect, Rect(170, 175, 30, 20));
}

TEST_F(DrawListBuilderTest, FilledImagesShowTheirFillAmount) {
    scene.colour->type = Image::Type::Filled;
    // One linear fill: the side it grows from and the part of the 40 x 40 square at (20, 180) that
    // stays. A quarter of 40 is 10, so origin 0 keeps the left or bottom strip, while origin 1
    // starts at 20 + 40 - 10 = 50 across or 180 + 40 - 10 = 210 up.
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect rect;
    };
    for (const Case& c : {Case{Image::FillMethod::Horizontal, 0, Rect(20, 180, 10, 40)},
                          Case{Image::FillMethod::Horizontal, 1, Rect(50, 180, 10, 40)},
                          Case{Image::FillMethod::Vertical, 0, Rect(20, 180, 40, 10)},
                          Case{Image::FillMethod::Vertical, 1, Rect(20, 210, 40, 10)}}) {
        scene.colour->fillMethod = c.method;
        scene.colour->fillOrigin = c.origin;
        scene.colour->SetFillAmount(0.25f);
        DrawListBuilder::Build(list);
        // Index 3 is the red image, since the three boxes before it give one command each.
        EXPECT_EQ(list.commands[3].rect, c.rect) << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // A radial quarter: triangles over a quarter of the square's area.
    scene.colour->fillMethod = Image::FillMethod::Radial360;
    // The fill amount is still 0.25 from the loop, and so is its last origin; the area does not
    // depend on which corner or side the sweep starts from.
    DrawListBuilder::Build(list);
    const DrawCommand& pie = list.commands[3];
    ASSERT_EQ(pie.kind, Kind::Triangles);
    float area = 0;
    for (size_t i = 0; i + 2 < pie.points.size(); i += 3) {
        Vector2 a = pie.points[i], b = pie.points[i + 1], c = pie.points[i + 2];
        // Half the absolute cross product is a triangle's area, whichever way its points wind. A
        // quarter of 40 x 40 is 400.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 400.0f, 1.0f);
    scene.colour->SetFillAmount(0);
    DrawListBuilder::Build(list);
    EXPECT_EQ(At(Kind::Fill, {40, 200}), nullptr);
}

TEST_F(DrawListBuilderTest, BoxesAreOrderedFarToNearAndHiddenBehindTheCamera) {
    // Move the green box nearer and the red one behind the camera.
    scene.boxes[1]->transform()->SetPosition(Vector3(0, -3, -5));
    scene.boxes[0]->transform()->SetPosition(Vector3(-3, -3, -20));
    DrawListBuilder::Build(list);
    std::vector<const DrawCommand*> boxes;
    for (const auto& c : list.commands)
        if (c.kind == Kind::Triangles) boxes.push_back(&c);
    // The red box behind the camera gives no command. The blue one is now the farther of the two
    // left, so it comes first and the green one is painted over it.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GT(boxes[0]->color.b, 0.3f);
    EXPECT_GT(boxes[1]->color.g, 0.3f);
}

}  // namespace

namespace {

using namespace engine;

class CanvasOrderTest : public uitest::UITest {};

TEST_F(CanvasOrderTest, CanvasesDrawBySortingOrderAndNestedOverridesBySorting) {
    Canvas* front = uitest::MakeCanvas("front", 5);
    Canvas* back = uitest::MakeCanvas("back", -1);
    // The images all cover the same spot and differ only in colour, so the colours in the list
    // tell the drawing order.
    auto colourAt = [](Transform* parent, Color c) {
        auto* img = uitest::MakeBox("img", parent, {50, 50}, {10, 10})->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    };
    colourAt(front->transform(), Color::red());
    colourAt(back->transform(), Color::green());
    // A nested canvas under the back one that sorts itself above everything.
    RectTransform* nested = uitest::MakeBox("nested", back->transform(), {50, 50}, {100, 100});
    Canvas* top = nested->gameObject()->AddComponent<Canvas>();
    // With its override on, the nested canvas competes by its own order, 9 against the front
    // canvas's 5, although its parent sorts at -1.
    top->overrideSorting = true;
    top->sortingOrder = 9;
    colourAt(nested, Color::blue());
    // And one that does not: it draws with the back canvas.
    RectTransform* plain = uitest::MakeBox("plain", back->transform(), {50, 50}, {100, 100});
    plain->gameObject()->AddComponent<Canvas>();
    colourAt(plain, Color::yellow());
    Frames(1);

    DrawList list;
    DrawListBuilder::Build(list);
    std::vector<Color> order;
    for (const auto& c : list.commands) order.push_back(c.color);
    // Back (-1) gives green and then its plain nested canvas's yellow, front (5) gives red, and
    // the override (9) gives blue. Comparing the whole vector also proves that nothing else was
    // drawn.
    EXPECT_EQ(order, (std::vector<Color>{Color::green(), Color::yellow(), Color::red(), Color::blue()}));
}

}  // namespace

namespace {

using namespace engine;

class CanvasScalingTest : public uitest::UITest {
protected:
    // One image of 100 x 50 units centred 100, 100 units from the canvas's lower-left corner.
    Image* ImageOn(Canvas* c) {
        auto* img = uitest::MakeBox("img", c->transform(), {100, 100}, {100, 50})->gameObject()->AddComponent<Image>();
        // The label shares the image's box and is aligned to its lower left, so both commands
        // should start at the same corner.
        Text* t = uitest::MakeBox("label", c->transform(), {100, 100}, {100, 50})->gameObject()->AddComponent<Text>();
        t->text = "ab";
        t->fontSize = 10;
        t->alignment = TextAnchor::LowerLeft;
        return img;
    }
    // Runs a frame first, so that the canvas and components a test has just added are updated
    // before they are listed.
    DrawList Build() {
        Frames(1);
        DrawList list;
        DrawListBuilder::Build(list);
        return list;
    }
};

TEST_F(CanvasScalingTest, ScreenSpaceCanvasesFollowTheirScaler) {
    Canvas* c = uitest::MakeCanvas();
    auto* scaler = c->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(400, 300);  // the 800 x 600 screen: factor 2
    ImageOn(c);
    DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    // The centre (100, 100) doubles to (200, 200) and the size to 200 x 100, which puts the corner
    // at (200 - 100, 200 - 50).
    EXPECT_EQ(list.commands[0].rect, Rect(100, 150, 200, 100));
    // Text at the generator's pixel size: 20 px, two characters of 10 px, from the lower left.
    EXPECT_EQ(list.commands[1].fontPx, 20);
    EXPECT_EQ(list.commands[1].rect, Rect(100, 150, 20, 20));
}

TEST_F(CanvasScalingTest, CameraCanvasesAreDrawnWhereTheCameraShowsThem) {
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    Canvas* c = uitest::MakeCanvas();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = cam;
    c->planeDistance = 5;
    ImageOn(c);
    DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    // The same rectangle an unscaled overlay canvas would give: centre (100, 100) less half of 100
    // x 50. It passes through the camera's projection, hence the small tolerance.
    const Rect r = list.commands[0].rect;
    EXPECT_NEAR(r.x, 50, 0.01f);
    EXPECT_NEAR(r.y, 75, 0.01f);
    EXPECT_NEAR(r.width, 100, 0.01f);
    EXPECT_NEAR(r.height, 50, 0.01f);
    EXPECT_EQ(list.commands[1].fontPx, 10);
}

class RichTextListTest : public uitest::UITest {};

TEST_F(RichTextListTest, MarksThenGlyphsAsTheVertexDataStandsOnOverlayAndCameraCanvases) {
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // The same text is checked on both kinds of canvas, which must differ only in how a vertex
    // becomes a screen point.
    for (bool onCamera : {false, true}) {
        SCOPED_TRACE(onCamera ? "camera canvas" : "overlay");
        Canvas* c = uitest::MakeCanvas();
        if (onCamera) {
            c->renderMode = RenderMode::ScreenSpaceCamera;
            c->worldCamera = cam;
            c->planeDistance = 5;
        }
        RectTransform* rt = uitest::MakeBox("t", c->transform(), Vector2(400, 300), Vector2(200, 100));
        auto* t = rt->gameObject()->AddComponent<RichText>();
        t->text = "<mark=#00FF0080>ab</mark>c";
        t->fontSize = 20;
        t->color = Color(1, 1, 1, 0);  // revealed by its vertices alone
        rt->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
        // The text needs its frame before its vertex data is edited below.
        Frames(1);
        RichTextInfo& info = t->textInfo();
        // Vertices 0 to 3 are the quad of the first letter. Only "a" becomes opaque; "b" and "c"
        // keep the text colour's zero alpha and must be left out, together with the mark behind
        // "b".
        for (int v = 0; v < 4; ++v) info.colors32[v] = Color32(255, 0, 0, 255);
        info.vertices[0].x -= 3;  // an edited vertex is drawn where it was moved
        t->UpdateVertexData();
        DrawList list;
        DrawListBuilder::AddCanvases(list);
        ASSERT_EQ(list.commands.size(), 2u);
        const DrawCommand& marks = list.commands[0];
        EXPECT_EQ(marks.kind, Kind::Triangles);
        ASSERT_EQ(marks.points.size(), 6u) << "only behind the revealed letter";
        ASSERT_EQ(marks.colors.size(), 6u);
        // The mark's alpha 80 in hexadecimal is 128 of 255, halved by the canvas group to about
        // 0.25.
        EXPECT_FLOAT_EQ(marks.colors[0].a, 128 / 255.0f * 0.5f);
        const DrawCommand& glyphs = list.commands[1];
        EXPECT_EQ(glyphs.kind, Kind::Glyphs);
        EXPECT_EQ(glyphs.glyphs, U"a");
        EXPECT_EQ(glyphs.text, "a");
        ASSERT_EQ(glyphs.points.size(), 4u);
        for (int v = 0; v < 4; ++v) {
            // The vertices are local to the text's rectangle. On the overlay, world coordinates
            // already are screen pixels; on the camera canvas they still have to be projected.
            const Vector3 world = rt->TransformPoint(info.vertices[v]);
            const Vector3 s = onCamera ? cam->WorldToScreenPoint(world) : world;
            const Vector2 want(s.x, s.y);
            EXPECT_NEAR(glyphs.points[v].x, want.x, 1e-2f) << v;
            EXPECT_NEAR(glyphs.points[v].y, want.y, 1e-2f) << v;
            // The vertex colour stands in place of the text's own, whose alpha is zero, and only
            // the group's 0.5 is multiplied in.
            EXPECT_EQ(glyphs.colors[v], Color(1, 0, 0, 0.5f));
        }
        const float height = glyphs.points[1].y - glyphs.points[0].y;
        EXPECT_EQ(glyphs.glyphPx[0], static_cast<int>(std::lround(height))) << "rendered at the size shown";
        // Bold letters are drawn twice, the second a twentieth of the size to the right.
        t->text = "<b>a</b>b";
        t->color = Color::white();
        // Emptied by hand before AddCanvases runs again, so the count and indices below refer to
        // this pass alone.
        list.Clear();
        DrawListBuilder::AddCanvases(list);
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].glyphs, U"aab");
        // The text holds each letter once, while the glyphs hold the bold "a" twice. With four
        // points to a glyph, point 4 is the first corner of the second copy.
        EXPECT_EQ(list.commands[0].text, "ab");
        EXPECT_NEAR(list.commands[0].points[4].x - list.commands[0].points[0].x, height / 20, 1e-2f);
        // Destroyed at once, so the next round lists only its own canvas.
        DestroyImmediate(c->gameObject());
    }
}

TEST_F(RichTextListTest, RightToLeftTextMirroredTwiceReadsInVisualOrderWithUprightGlyphs) {
    // Shaped letters in logical order (the shaper's visual order reversed back), laid out left to
    // right so lines wrap in reading order, then shown mirrored by the object's scale with each
    // quad mirrored back.
    const std::u16string visual = u"\uFE8E\uFE92\uFEA3\uFEE3 \uFEE3\uFEA3";
    const std::u16string logical(visual.rbegin(), visual.rend());
    Canvas* c = uitest::MakeCanvas();
    // The box is 300 wide around x = 400, so its right edge is at 550, where the mirrored line has
    // to begin.
    RectTransform* rt = uitest::MakeBox("t", c->transform(), Vector2(400, 300), Vector2(300, 100));
    rt->localScale = Vector3(-1, 1, 1);
    auto* t = rt->gameObject()->AddComponent<RichText>();
    t->text = Utf::ToUtf8(logical);
    t->fontSize = 30;
    t->ForceMeshUpdate();
    RichTextInfo& info = t->textInfo();
    for (const RichCharacterInfo& ci : info.characterInfo) {
        // Spaces have no quad of their own to turn.
        if (!ci.isVisible) continue;
        // Corners run bottom left, top left, top right, bottom right. Exchanging 0 with 3 and 1
        // with 2 swaps left and right, which cancels the mirroring by the negative scale for each
        // letter while their order along the line stays reversed.
        std::swap(info.vertices[ci.vertexIndex], info.vertices[ci.vertexIndex + 3]);
        std::swap(info.vertices[ci.vertexIndex + 1], info.vertices[ci.vertexIndex + 2]);
    }
    t->UpdateVertexData();
    DrawList list;
    DrawListBuilder::AddCanvases(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& g = list.commands[0];
    // Seven characters less the space.
    ASSERT_EQ(g.glyphs.size(), 6u);
    std::vector<std::pair<float, char16_t>> byX;
    for (size_t i = 0; i < g.glyphs.size(); ++i) {
        const Vector2* p = &g.points[i * 4];
        EXPECT_LT(p[0].x, p[3].x) << "upright: the bitmap's left on the left, glyph " << i;
        EXPECT_LT(p[1].x, p[2].x) << i;
        EXPECT_LT(p[0].y, p[1].y) << i;
        byX.emplace_back(p[0].x, static_cast<char16_t>(g.glyphs[i]));
    }
    // Sorting by the left edge gives the letters as they are met from left to right on the screen,
    // whatever their order in the command.
    std::sort(byX.begin(), byX.end());
    std::u16string shown;
    for (const auto& [x, ch] : byX) shown.push_back(ch);
    std::u16string visualLetters = visual;
    visualLetters.erase(std::remove(visualLetters.begin(), visualLetters.end(), u' '), visualLetters.end());
    EXPECT_EQ(shown, visualLetters) << "left to right on the screen";
    // The first letter read stands at the right edge of the box.
    EXPECT_NEAR(std::max(g.points[2].x, g.points[3].x), 550, 3.0f);
}

}  // namespace

namespace {

class ImmediateButtons : public engine::Behaviour {
public:
    void OnGUI() override {
        engine::GUI::Button(engine::Rect(50, 10, 150, 50), "Put Object Cam, a long label");
        engine::GUI::Button(engine::Rect(50, 60, 150, 50), "");
    }
};
ENGINE_COPYABLE(ImmediateButtons);

TEST_F(DrawListBuilderTest, ImmediateButtonsComeLastAsAPanelWithItsLabel) {
    GameObject::Create("Buttons")->AddComponent<ImmediateButtons>();
    // The component is added after SetUp's frame, so another frame is run before the list is built
    // again.
    Frames(1);
    DrawListBuilder::Build(list);
    // Rectangles from the top: the first button's bottom is 60 under the screen's top.
    const float top = static_cast<float>(Screen::height());
    ASSERT_GE(list.commands.size(), 5u);
    // Indices count back from the end: edge, face and label of the first button, then edge and
    // face of the second, whose label is empty.
    const size_t n = list.commands.size();
    const DrawCommand& edge = list.commands[n - 5];
    const DrawCommand& panel = list.commands[n - 4];
    const DrawCommand& label = list.commands[n - 3];
    EXPECT_EQ(edge.kind, Kind::Fill);
    EXPECT_EQ(edge.rect, Rect(50, top - 60, 150, 50));
    // The face is inset by 2 on each side: 150 - 4 = 146 wide and 50 - 4 = 46 high.
    EXPECT_EQ(panel.rect, Rect(52, top - 58, 146, 46)) << "a dark face inside a light edge";
    EXPECT_LT(panel.color.r, edge.color.r);
    EXPECT_GT(panel.color.a, 0.5f);
    EXPECT_EQ(label.kind, Kind::Text);
    EXPECT_EQ(label.text, "Put Object Cam, a long label");
    EXPECT_EQ(label.color, Color::white());
    // The label is centred on the button: 50 + 150 / 2 = 125 across, and 10 + 50 / 2 = 35 below
    // the top of the screen.
    EXPECT_NEAR(label.rect.center().x, 125, 0.5f);
    EXPECT_NEAR(label.rect.center().y, top - 35, 0.5f);
    EXPECT_LE(label.rect.width, 146 - 8) << "the label fits its button";
    // This button starts at 60 and is 50 high, so its lower edge is 110 below the top.
    EXPECT_EQ(list.commands[n - 2].rect, Rect(50, top - 110, 150, 50)) << "an empty label draws its panel only";
    EXPECT_EQ(list.commands[n - 1].kind, Kind::Fill);
}

}  // namespace
