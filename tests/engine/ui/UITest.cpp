/*
 * Checks how rectangles, best-fit text and layout groups arrive at their sizes and positions, by
 * building small trees under a canvas and comparing them with sums worked out by hand. Setters on
 * a rectangle are read back at once, while a new screen size, canvas scale or layout input is read
 * after a frame has run or after a forced rebuild. Text sizes rest on a fixed metric, half the
 * font size a character and one font size a line, so the expected numbers hold for that metric and
 * not for a real font.
 */
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

#include "support/UITestSupport.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// Compares the four fields one by one, so a failure shows which one is off. Screen rectangles are
// passed a wider tolerance, as their values run into the thousands, where float rounding is
// coarser.
void ExpectRect(const Rect& r, float x, float y, float w, float h, float tol = 1e-3f) {
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}

class UIRectTest : public uitest::UITest {};

TEST_F(UIRectTest, AnchoredRectanglesFollowTheScreenThroughTheScaler) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(800, 600);
    scaler->matchWidthOrHeight = 0.5f;
    Transform* root = canvas->transform();
    // Stretched over the canvas, 10 units in from the left and bottom, 30 / 40 from the right / top.
    RectTransform* panel = MakeRect("Panel", root, Vector2(0, 0), Vector2(1, 1), Vector2::zero(), Vector2::zero());
    // Offsets are measured from the anchors, here the parent's opposite corners, so a positive
    // minimum and a negative maximum both pull the panel inwards.
    panel->SetOffsetMin(Vector2(10, 20));
    panel->SetOffsetMax(Vector2(-30, -40));
    // 100 x 50, its top-right corner 10 units in from the panel's top-right corner.
    RectTransform* badge =
        MakeRect("Badge", panel, Vector2(1, 1), Vector2(1, 1), Vector2(-10, -10), Vector2(100, 50), Vector2(1, 1));

    struct Case {
        int w, h;
        float scale;  // 2 ^ mean of log2(w / 800) and log2(h / 600)
    };
    // The last case has unequal ratios: 3200 / 800 is 4 and 600 / 600 is 1, their log2 values 2
    // and 0 average to 1, and 2 ^ 1 gives 2. An arithmetic mean of the ratios would give 2.5.
    const Case cases[] = {{800, 600, 1.0f}, {1600, 1200, 2.0f}, {3200, 600, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetResolution(c.w, c.h);
        Frames(1);
        const float s = c.scale;
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
        // The canvas measures itself in scaled units around a centred pivot: 3200 x 600 at scale 2
        // is 1600 x 300 units, starting at (-800, -150).
        Vector2 units(c.w / s, c.h / s);
        ExpectRect(canvas->rectTransform()->rect(), -units.x / 2, -units.y / 2, units.x, units.y);
        ExpectRect(panel->GetScreenRect(), 10 * s, 20 * s, c.w - 40 * s, c.h - 60 * s, 1e-2f);
        // Both insets add up: the badge's right edge is 30 + 10 units from the screen's right, and
        // its top 40 + 10 from the top. Taking off its own 100 x 50 leaves the lower left corner
        // at (660, 500) on an 800 x 600 screen.
        ExpectRect(badge->GetScreenRect(), c.w - 140 * s, c.h - 100 * s, 100 * s, 50 * s, 1e-2f);
        EXPECT_EQ(panel->offsetMin(), Vector2(10, 20));
        EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -10));
        auto corners = badge->GetWorldCorners();  // overlay: world units are pixels
        EXPECT_NEAR(corners[2].x, c.w - 40 * s, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.h - 50 * s, 1e-2f);
        EXPECT_NEAR(corners[0].x, c.w - 140 * s, 1e-2f);
    }
}

TEST_F(UIRectTest, RectangleSettersKeepWhatTheyPromise) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeBox("Parent", canvas->transform(), Vector2(400, 300), Vector2(400, 200));
    RectTransform* r = MakeRect("R", parent, Vector2(0.25f, 0), Vector2(0.75f, 1), Vector2(5, 0), Vector2(-20, -10));
    // The anchors span half of the parent's 400 and all of its 200, and the size delta is added to
    // that span: 200 - 20 and 200 - 10.
    EXPECT_EQ(r->rect().size(), Vector2(180, 190));
    // Offsets move one edge and leave the other.
    Vector2 maxBefore = r->offsetMax();
    r->SetOffsetMin(Vector2(0, 0));
    EXPECT_EQ(r->offsetMax(), maxBefore);
    EXPECT_EQ(r->offsetMin(), Vector2(0, 0));
    // A new pivot keeps the anchored position and the size, so the rectangle moves.
    RectTransform* q =
        MakeRect("Q", parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(10, 0), Vector2(100, 60));
    float leftBefore = q->localPosition.x + q->rect().xMin();
    q->SetPivot(Vector2(0, 0));
    EXPECT_EQ(q->anchoredPosition(), Vector2(10, 0));
    EXPECT_EQ(q->rect().size(), Vector2(100, 60));
    // The pivot moves from the middle to the lower left corner while staying at x 10, so the left
    // edge goes from 10 - 50 to 10.
    EXPECT_FLOAT_EQ(q->localPosition.x + q->rect().xMin(), leftBefore + 50);
    // Writing localPosition moves the anchored position by the same amount.
    Vector2 ap = r->anchoredPosition();
    r->localPosition += Vector3(7, 0, 0);
    EXPECT_EQ(r->anchoredPosition(), ap + Vector2(7, 0));
    // A parent that grows carries stretched children and keeps their offsets.
    Vector2 offMin = r->offsetMin(), offMax = r->offsetMax();
    parent->SetSizeDelta(Vector2(800, 400));
    EXPECT_EQ(r->offsetMin(), offMin);
    EXPECT_EQ(r->offsetMax(), offMax);
    // The anchor span doubles to 400 and the offsets, 7 and 2 after the shift above, take off 5,
    // which leaves 395.
    EXPECT_NEAR(r->rect().width, 800 * 0.5f - (offMin.x - offMax.x), 1e-3f);
    // Edge insets.
    RectTransform* e = RectTransform::Create("E", parent);
    e->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 60);
    // This call works on the other axis, so the inset from the right set just before has to
    // survive it.
    e->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
    Rect pr = parent->rect();
    auto c = e->GetLocalCorners();
    // Corners are relative to the rectangle's own pivot. Adding the local position brings them
    // into the parent's space, where its rect can be compared.
    Vector3 topRight = Vector3(e->localPosition) + c[2];
    EXPECT_NEAR(topRight.x, pr.xMax() - 15, 1e-3f);
    EXPECT_NEAR(topRight.y, pr.yMax() - 5, 1e-3f);
    EXPECT_EQ(e->rect().size(), Vector2(60, 30));
    e->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 90);
    EXPECT_EQ(e->rect().width, 90);
}

TEST_F(UIRectTest, ChildrenStayOnTheirAnchorsWhateverTheParentsPivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeBox("Parent", canvas->transform(), Vector2(400, 300), Vector2(200, 200));
    // With the pivot in the top right corner the parent's rect runs from -200 to 0 on both axes,
    // so a child on the middle anchor belongs at (-100, -100), not at the local origin.
    parent->SetPivot(Vector2(1, 1));
    RectTransform* middle = MakeRect("Middle", parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                     Vector2(50, 50));
    RectTransform* left = MakeRect("Left", parent, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0), Vector2(40, 40));
    left->SetPivot(Vector2(0, 0.5f));
    auto centreIn = [&](RectTransform* r) {
        return Vector2(r->localPosition.x + r->rect().center().x, r->localPosition.y + r->rect().center().y);
    };
    // The first size is the one the parent already has, and the second changes both sides by
    // different amounts, so a mix-up of the axes would show.
    for (const Vector2 size : {Vector2(200, 200), Vector2(300, 120)}) {
        parent->SetSizeDelta(size);
        EXPECT_EQ(centreIn(middle), parent->rect().center()) << size.x;
        EXPECT_NEAR(left->localPosition.x + left->rect().xMin(), parent->rect().xMin(), 1e-3f) << size.x;
        // The child's pivot lies on its left edge, so a new width may move only its right edge.
        left->SetSizeDelta(Vector2(size.y, size.y));
        EXPECT_NEAR(left->localPosition.x + left->rect().xMin(), parent->rect().xMin(), 1e-3f) << size.x;
        EXPECT_NEAR(centreIn(left).y, parent->rect().center().y, 1e-3f) << size.x;
    }
}

TEST_F(UIRectTest, BestFitReportsThePixelSizeItUsed) {
    struct Case {
        const char* name;
        std::string text;
        Vector2 box;
        int minSize, maxSize;
        float scale;
        // In font pixels. "hello world" at 18 is 99 wide and fits in 100; at 19 it is 104.5,
        // wraps, and two lines need 38 of the 20 available. In the 60 x 50 box "hello" is exactly
        // 60 wide at 24 and two lines take 48. At scale 2 the first box is 200 x 40 pixels, where
        // 36 gives 198. The accented word is three units but five bytes: counting bytes would give
        // 12 instead of 20.
        int expected;
    };
    // Each UTF-16 unit is half the font size wide, each line one font size high.
    const Case cases[] = {
        {"one line limited by the height", "hello world", {100, 20}, 10, 40, 1, 18},
        {"two lines at the blank", "hello world", {60, 50}, 10, 40, 1, 24},
        {"reported in pixels on a scaled canvas", "hello world", {100, 20}, 10, 40, 2, 36},
        {"never below the minimum", "a very long sentence that cannot fit", {20, 10}, 10, 40, 1, 10},
        {"empty text takes the maximum", "", {50, 50}, 10, 40, 1, 40},
        {"accented letters count once each", "\xC3\xA9t\xC3\xA9", {30, 100}, 1, 40, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Screen::SetResolution(800, 600);
        Canvas* canvas = MakeCanvas();
        canvas->SetScaleFactor(c.scale);
        Frames(1);
        RectTransform* rt = MakeBox("T", canvas->transform(), Vector2(100, 100), c.box);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = c.text;
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = c.minSize;
        t->resizeTextMaxSize = c.maxSize;
        EXPECT_EQ(t->fontSizeUsedForBestFit(), c.expected);
    }
}

TEST_F(UIRectTest, TextWithoutBestFitUsesItsFontSizeAndReportsPreferredSize) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2);
    Frames(1);
    RectTransform* rt = MakeBox("T", canvas->transform(), Vector2(100, 100), Vector2(40, 100));
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->text = "<b>abcd</b> efgh";
    t->fontSize = 10;
    // The size used is in pixels, 10 x the scale of 2, whereas the preferred sizes below are in
    // canvas units and leave the scale out.
    EXPECT_EQ(t->fontSizeUsedForBestFit(), 20);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 45.0f) << "nine characters, tags take no room";
    EXPECT_FLOAT_EQ(t->preferredHeight(), 20.0f) << "wraps into two lines in 40 units";
    t->supportRichText = false;
    // With rich text off the tags are plain characters: 16 of them at 5 units each.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 80.0f);
}

class LayoutTest : public uitest::UITest {};

// Gives a child its size through a layout element, so the group decides the rectangle. The default
// flexible width of -1 stands for no value, so such a child claims no spare width.
RectTransform* Child(const std::string& name, Transform* parent, float prefW, float prefH, float flexW = -1) {
    RectTransform* rt = RectTransform::Create(name, parent);
    auto* le = rt->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(prefW);
    le->SetPreferredHeight(prefH);
    le->SetFlexibleWidth(flexW);
    return rt;
}

TEST_F(LayoutTest, HorizontalGroupPlacesAndSizesChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* row = MakeBox("Row", canvas->transform(), Vector2(400, 300), Vector2(400, 100));
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = RectOffset{10, 10, 5, 5};
    h->spacing = 20;
    // With forced expansion off, spare width goes just to children that ask for it, here C.
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    RectTransform* a = Child("A", row, 50, 40);
    RectTransform* b = Child("B", row, 80, 200);
    RectTransform* c = Child("C", row, 30, 20, 1);  // takes the spare width
    // Lays the row out at once, so the positions can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // Row rect spans x -200..200, y -50..50; children are placed from the top-left inside padding.
    auto left = [](RectTransform* r) { return r->localPosition.x + r->rect().xMin(); };
    auto top = [](RectTransform* r) { return r->localPosition.y + r->rect().yMax(); };
    EXPECT_FLOAT_EQ(left(a), -190);
    EXPECT_EQ(a->rect().size(), Vector2(50, 40));
    EXPECT_FLOAT_EQ(left(b), -190 + 50 + 20);
    EXPECT_EQ(b->rect().size(), Vector2(80, 90)) << "height clamped to the inner height";
    EXPECT_FLOAT_EQ(left(c), -190 + 50 + 20 + 80 + 20);
    // The inner width is 400 less 20 of padding. A, B and the two gaps take 170 of those 380, and
    // C gets the remaining 210 instead of its preferred 30.
    EXPECT_FLOAT_EQ(c->rect().width, 380 - 50 - 80 - 40);
    EXPECT_FLOAT_EQ(top(a), 45);
    // The group reports C's preferred 30, not the 210 it was given, so the result does not depend
    // on the row's current width.
    EXPECT_FLOAT_EQ(h->preferredWidth(), 20 + 50 + 80 + 30 + 40);

    // Middle-centre alignment without flexible children centres the row.
    c->GetComponent<LayoutElement>()->SetFlexibleWidth(-1);
    h->childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    float used = 50 + 80 + 30 + 40;
    // The content takes 200 of the inner 380, so 90 is left on each side and A starts at -100.
    EXPECT_FLOAT_EQ(left(a), -190 + (380 - used) / 2);
    EXPECT_FLOAT_EQ(a->localPosition.y, 0);
}

TEST_F(LayoutTest, GridFillsRowsAndAFitterSizesItsContent) {
    Canvas* canvas = MakeCanvas();
    // Anchored and pivoted at the top left, so the content grows downwards when the fitter sets
    // its height. The width of 250 holds four columns: 4 x 50 + 3 x 10 is 230.
    RectTransform* content = MakeRect("Content", canvas->transform(), Vector2(0, 1), Vector2(0, 1), Vector2(0, 0),
                                      Vector2(250, 0), Vector2(0, 1));
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(50, 40);
    grid->spacing = Vector2(10, 5);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(RectTransform::Create("Cell" + std::to_string(i), content));
    Frames(1);  // laid out by the frame's canvas update
    EXPECT_FLOAT_EQ(content->rect().height, 40 * 2 + 5);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        RectTransform* cell = cells[static_cast<size_t>(i)];
        EXPECT_EQ(cell->rect().size(), Vector2(50, 40));
        // Positions are those of the cell centres from the content's top left corner. Cell 5 is in
        // column 1 of row 1, so it stands at (60 + 25, -(45 + 20)), which is (85, -65).
        EXPECT_FLOAT_EQ(cell->anchoredPosition().x, (i % 4) * 60 + 25);
        EXPECT_FLOAT_EQ(cell->anchoredPosition().y, -((i / 4) * 45 + 20));
    }
    // A cell moved by code (a drag) stays until the layout's inputs change...
    cells[1]->SetAnchoredPosition(Vector2(500, -500));
    // This frame must not lay the grid out again, or the moved cell would snap back to its slot.
    Frames(1);
    EXPECT_EQ(cells[1]->anchoredPosition(), Vector2(500, -500));
    // ...such as a cell switched off: the grid closes the gap and the fitter shrinks it.
    cells[0]->gameObject()->SetActive(false);
    cells[4]->gameObject()->SetActive(false);
    cells[5]->gameObject()->SetActive(false);
    Frames(1);
    // Cells 1, 2 and 3 are left. Cell 1 takes the first slot, which also overrides the position
    // set by hand, and a single row is 40 high.
    EXPECT_EQ(cells[1]->anchoredPosition(), Vector2(25, -20));
    EXPECT_FLOAT_EQ(content->rect().height, 40);
}

TEST_F(LayoutTest, VerticalGroupStacksTextsByTheirPreferredHeight) {
    Canvas* canvas = MakeCanvas();
    RectTransform* column = MakeRect("Column", canvas->transform(), Vector2(0, 1), Vector2(0, 1), Vector2(0, 0),
                                     Vector2(100, 0), Vector2(0, 1));
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childForceExpandHeight = false;
    // Only the height is fitted, so the column keeps its width of 100, which is what makes the
    // longer text wrap.
    column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto addText = [&](const std::string& s) {
        RectTransform* rt = RectTransform::Create("T", column);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = 10;
        return t;
    };
    addText("short");                                 // one line
    Text* second = addText("twenty one characters");  // 105 units wide unwrapped: two lines in 100
    Frames(1);
    // The second text's height depends on the width it is given, so the widths have to be settled
    // before the heights are added up.
    EXPECT_FLOAT_EQ(column->rect().height, 10 + 4 + 20);
    // Nothing asks for a rebuild here: the change of text alone has to reach the group and the
    // fitter by the next frame.
    second->text = "tiny";
    Frames(1);
    EXPECT_FLOAT_EQ(column->rect().height, 10 + 4 + 10);
}

}  // namespace
