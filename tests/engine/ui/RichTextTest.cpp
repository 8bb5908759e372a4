// The rich text's markup, layout and vertex data with the fixed metric (0.5 x size per
// character, ascender 0.8, descender -0.2), on an overlay canvas of scale 1.
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "support/UITestSupport.h"

using namespace engine;

namespace {

// Builds texts on one shared canvas. The tests set fields and then read textInfo(), which lays out
// anew when something has changed.
class RichTextTest : public uitest::UITest {
protected:
    // A 400 x 200 text whose rectangle's pivot is its centre, at (400, 300) on the screen.
    RichText* MakeText(const std::string& s, float size = 20, Vector2 box = Vector2(400, 200)) {
        // The canvas is made on first use and kept for later texts of the same test, so a test
        // that destroys it has to set the pointer back to null.
        if (!canvas) canvas = uitest::MakeCanvas();
        RectTransform* rt = uitest::MakeBox("text", canvas->transform(), Vector2(400, 300), box);
        auto* t = rt->gameObject()->AddComponent<RichText>();
        t->text = s;
        t->fontSize = size;
        return t;
    }
    // Joins the characters that were laid out, blanks and line breaks included, so a tag that was
    // understood leaves no trace in the result.
    static std::u16string Shown(const RichTextInfo& info) {
        std::u16string s;
        for (const auto& c : info.characterInfo) s.push_back(c.character);
        return s;
    }
    Canvas* canvas = nullptr;
};

TEST_F(RichTextTest, TagsBecomeLinksMarksAndColoursAndTakeNoCharacter) {
    // Positions in links and marks count shown characters, not bytes of the markup. In "Un dino
    // come" the word starts at 3 and has 4 characters, however many tags stand before it.
    struct Case {
        const char* text;
        const char16_t* shown;
        std::vector<std::pair<std::string, std::pair<int, int>>> links;  // id, first, length
        std::vector<std::pair<int, int>> marks;                          // first, length
    };
    const Case cases[] = {
        // The story's markup of a keyword.
        {"Un <link=\"3\"><mark=#FFEE0080><#FF0000>dino</color></mark></link> come",
         u"Un dino come",
         {{"3", {3, 4}}},
         {{3, 4}}},
        {"<link=7>a</link> <link='x y'>b c</link>", u"a b c", {{"7", {0, 1}}, {"x y", {2, 3}}}, {}},
        // Left open: to the end.
        {"ab<link=\"1\">cd<mark>ef", u"abcdef", {{"1", {2, 4}}}, {{4, 2}}},
        // Not tags: shown as they are.
        {"a<b c<unknown>d<#GGHHII>e<size=x>f<", u"a<b c<unknown>d<#GGHHII>e<size=x>f<", {}, {}},
        {"<b>bold</b> <i>it</i> <size=40>big</size> <color=red>r</color>", u"bold it big r", {}, {}},
        {"", u"", {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        RichText* t = MakeText(k.text);
        const RichTextInfo& info = t->textInfo();
        EXPECT_EQ(Shown(info), k.shown);
        EXPECT_EQ(info.characterCount, static_cast<int>(std::u16string(k.shown).size()));
        // Stops the test on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(info.linkInfo.size(), k.links.size());
        for (size_t i = 0; i < k.links.size(); ++i) {
            EXPECT_EQ(info.linkInfo[i].GetLinkID(), k.links[i].first);
            EXPECT_EQ(info.linkInfo[i].linkTextfirstCharacterIndex, k.links[i].second.first);
            EXPECT_EQ(info.linkInfo[i].linkTextLength, k.links[i].second.second);
            for (int c = 0; c < info.characterCount; ++c) {
                const int first = k.links[i].second.first, end = first + k.links[i].second.second;
                // Checks the way back from a character to its link, for the half-open range
                // first..end. Characters outside a link are not looked at here.
                if (c >= first && c < end) EXPECT_EQ(info.characterInfo[c].linkIndex, static_cast<int>(i)) << c;
            }
        }
        ASSERT_EQ(info.markInfo.size(), k.marks.size());
        for (size_t i = 0; i < k.marks.size(); ++i) {
            EXPECT_EQ(info.markInfo[i].firstCharacterIndex, k.marks[i].first);
            EXPECT_EQ(info.markInfo[i].length, k.marks[i].second);
        }
        // Removes this case's text, so that texts do not pile up on the shared canvas.
        DestroyImmediate(t->gameObject());
    }
    // Without rich text the tags are characters.
    RichText* plain = MakeText("<b>x</b>");
    // Set before the first textInfo(), so the one layout that is checked already treats tags as
    // plain characters.
    plain->richText = false;
    EXPECT_EQ(Shown(plain->textInfo()), u"<b>x</b>");
}

TEST_F(RichTextTest, VertexColoursComeFromTheTagOrTheColourWithTheColoursAlpha) {
    RichText* t = MakeText("a<#FF0000>b</color><mark=#00FF0080>c</mark><color=#0000FF80>d</color>");
    t->color = Color(1, 1, 1, 0.5f);
    const RichTextInfo& info = t->textInfo();
    // Four characters with four vertices each.
    ASSERT_EQ(info.colors32.size(), 16u);
    // The text's alpha of 0.5 becomes 128 and multiplies that of a tag: red without alpha gives
    // 128, blue with 0x80 gives 128 x 0.5 = 64. The third is white, because a mark does not tint
    // its characters and the red has been closed.
    const Color32 expected[] = {{255, 255, 255, 128}, {255, 0, 0, 128}, {255, 255, 255, 128}, {0, 0, 255, 64}};
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 4; ++v) EXPECT_EQ(info.colors32[c * 4 + v], expected[c]) << c << " " << v;
    EXPECT_EQ(info.markInfo.at(0).color, Color::FromBytes(0, 255, 0, 128)) << "the mark keeps its own colour";
    EXPECT_EQ(info.characterInfo[2].markIndex, 0);
}

// Compares line breaks, the first pen position and the first quad with values worked out by hand
// from the fixed metric.
TEST_F(RichTextTest, QuadsFollowThePenLinesAndAlignment) {
    // Size 20: 10 units per character, lines 20 high; the rectangle spans x -200..200, y -100..100.
    struct Case {
        TextAnchor anchor;
        float lineSpacing;
        const char* text;
        std::vector<std::u16string> lines;
        float firstX, firstBaseline;  // pen of the first character
    };
    // The baseline lies 0.8 x 20 = 16 below the top of a line. In the middle case two lines make a
    // block 40 high, so its top is at 20 and the baseline at 4. In the lower case the spacing of
    // 50 adds 10 units between the lines, and the descender 4, which gives -66. In the long text
    // 10 + 1 + 20 + 1 = 32 characters leave room for 8, so the 16 c's go down together.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, "ab cd", {u"ab cd"}, -200, 100 - 16},
        {TextAnchor::UpperRight, 0, "ab", {u"ab"}, 200 - 20, 100 - 16},
        {TextAnchor::MiddleCenter, 0, "ab\ncd", {u"ab\n", u"cd"}, -10, 20 - 16},
        {TextAnchor::LowerLeft, 50, "ab\ncd", {u"ab\n", u"cd"}, -200, -100 + 20 + 10 + 4},
        // 40 characters a line: the word that passes the width goes down, blanks stay behind.
        {TextAnchor::UpperLeft,
         0,
         "aaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccc",
         {u"aaaaaaaaaa bbbbbbbbbbbbbbbbbbbb ", u"cccccccccccccccc"},
         -200,
         84},
        // A word longer than the line breaks where it overflows.
        {TextAnchor::UpperLeft,
         0,
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         {std::u16string(40, u'x'), std::u16string(10, u'x')},
         -200,
         84},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        RichText* t = MakeText(k.text);
        t->alignment = k.anchor;
        t->lineSpacing = k.lineSpacing;
        const RichTextInfo& info = t->textInfo();
        ASSERT_EQ(info.lineCount, static_cast<int>(k.lines.size()));
        for (size_t l = 0; l < k.lines.size(); ++l) {
            std::u16string line;
            for (const auto& c : info.characterInfo)
                if (c.lineNumber == static_cast<int>(l)) line.push_back(c.character);
            EXPECT_EQ(line, k.lines[l]) << l;
        }
        const RichCharacterInfo& first = info.characterInfo[0];
        EXPECT_NEAR(first.origin.x, k.firstX, 1e-3f);
        EXPECT_NEAR(first.origin.y, k.firstBaseline, 1e-3f);
        // The quad: the advance across the font's height; vertices BL, TL, TR, BR.
        EXPECT_NEAR(first.bottomLeft.x, first.origin.x, 1e-3f);
        EXPECT_NEAR(first.bottomLeft.y, first.origin.y - 4, 1e-3f);
        EXPECT_NEAR(first.topRight.x, first.origin.x + 10, 1e-3f);
        EXPECT_NEAR(first.topRight.y, first.origin.y + 16, 1e-3f);
        // vertexIndex is the first of a character's four consecutive vertices.
        const Vector3* v = &info.vertices[first.vertexIndex];
        EXPECT_EQ(Vector2(v[0].x, v[0].y), first.bottomLeft);
        EXPECT_EQ(Vector2(v[1].x, v[1].y), Vector2(first.bottomLeft.x, first.topRight.y));
        EXPECT_EQ(Vector2(v[2].x, v[2].y), first.topRight);
        EXPECT_EQ(Vector2(v[3].x, v[3].y), Vector2(first.topRight.x, first.bottomLeft.y));
        // Blanks and line breaks take part in the layout but are flagged as not visible.
        for (const auto& c : info.characterInfo)
            EXPECT_EQ(c.isVisible, c.character != u' ' && c.character != u'\n') << static_cast<int>(c.character);
        DestroyImmediate(t->gameObject());
    }
}

// The text holds two sets of vertex data: textInfo() is for reading and editing, drawInfo() is
// what gets drawn. UpdateVertexData carries edits across, and a new layout replaces them.
TEST_F(RichTextTest, EditedVertexDataIsDrawnOnceKeptUntilTheNextLayout) {
    RichText* t = MakeText("abc");
    t->color = Color(1, 1, 1, 0);
    RichTextInfo& info = t->textInfo();
    EXPECT_EQ(info.colors32[0].a, 0);
    // The reveal: the first character at full alpha, its quad mirrored.
    for (int v = 0; v < 4; ++v) info.colors32[v].a = 255;
    // Swapping bottom left with bottom right, and top left with top right, mirrors the quad from
    // side to side.
    std::swap(info.vertices[0], info.vertices[3]);
    std::swap(info.vertices[1], info.vertices[2]);
    EXPECT_EQ(t->drawInfo().colors32[0].a, 0) << "not drawn before it is pushed";
    t->UpdateVertexData();
    EXPECT_EQ(t->drawInfo().colors32[0].a, 255);
    EXPECT_EQ(t->drawInfo().vertices[0], info.vertices[0]);
    EXPECT_EQ(t->textInfo().colors32[0].a, 255) << "the edit stays while nothing changed";
    EXPECT_GT(t->drawInfo().vertices[0].x, t->drawInfo().vertices[3].x) << "mirrored";

    // A change of colour, text, size or rectangle lays out again from the new state.
    t->color = Color(1, 1, 1, 1);
    // Vertex 4 is the first of the second character, whose alpha was 0 and never edited, so 255
    // can only come from the new layout.
    EXPECT_EQ(t->drawInfo().colors32[4].a, 255);
    EXPECT_LT(t->textInfo().vertices[0].x, t->textInfo().vertices[3].x) << "unmirrored by the layout";
    t->textInfo().colors32[0].a = 7;
    // Nothing has changed since the last layout, so without the forced one the 7 would stay.
    t->ForceMeshUpdate();
    EXPECT_EQ(t->textInfo().colors32[0].a, 255) << "a forced layout resets the colours";
    // A width of 20 holds two characters of 10, so "abc" breaks into "ab" and "c".
    t->rectTransform()->SetSizeDelta(Vector2(20, 200));
    EXPECT_EQ(t->textInfo().lineCount, 2);
    t->text = "a";
    EXPECT_EQ(t->textInfo().characterCount, 1);
}

TEST_F(RichTextTest, AutoSizingPicksTheLargestWholeSizeThatFits) {
    // 400 x 40: "abcd efgh" on one line needs 4.5 x size <= 400 and size <= 40.
    RichText* t = MakeText("abcd efgh", 20, Vector2(400, 40));
    t->enableAutoSizing = true;
    t->fontSizeMin = 5;
    t->fontSizeMax = 72;
    // The width alone would allow 400 / 4.5 = 88, so the height of 40 decides. The fontSize of 20
    // given at creation sets no limit.
    EXPECT_FLOAT_EQ(t->textInfo().fontSize, 40);
    t->rectTransform()->SetSizeDelta(Vector2(90, 100));  // one word a line: 2 x size <= 90, 2 lines <= 100
    // At 45 a word is 4 x 22.5 = 90 wide, exactly the width, and two lines are 90 high. The blank
    // after the first word does not count towards the width.
    EXPECT_FLOAT_EQ(t->textInfo().fontSize, 45);
    EXPECT_EQ(t->textInfo().lineCount, 2);
    t->rectTransform()->SetSizeDelta(Vector2(10, 10));
    EXPECT_FLOAT_EQ(t->textInfo().fontSize, 5) << "none fits: the smallest";
}

// Feeds in extreme sizes, closing tags without an opening one, invalid UTF-8, a very long word and
// a long run of brackets. The layout must return, with finite positions.
TEST_F(RichTextTest, DamagedTextLaysOutWithoutThrowing) {
    const std::string big(100000, 'w');
    const std::string cases[] = {"<size=1e30>x",
                                 "<size=+99999999>y</size>",
                                 "<size=-50>z",
                                 "<link=\"\">",
                                 "</link></mark></color></size></b></i>",
                                 std::string("\xff\xfe<\xc3"),
                                 big,
                                 std::string(300, '<') + "b>"};
    for (const std::string& s : cases) {
        RichText* t = MakeText(s);
        EXPECT_NO_THROW(t->textInfo());
        const RichTextInfo& info = t->textInfo();
        // Four vertices belong to every character, visible or not, so vertex and character indices
        // stay in step.
        EXPECT_EQ(info.vertices.size(), static_cast<size_t>(info.characterCount) * 4);
        // Stops at the first bad vertex and prints just the start of the text, since one case is
        // 100000 characters long.
        for (const auto& v : info.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << s.substr(0, 20);
        DestroyImmediate(t->gameObject());
    }
    RichText* nan = MakeText("abc");
    // Even a font size that is not a number must leave the characters in place; their positions
    // are not checked.
    nan->fontSize = std::nanf("");
    EXPECT_EQ(nan->textInfo().characterCount, 3);
}

// Looks up the link under a new press of the first finger, as a story page does.
class LinkProbe : public Behaviour {
public:
    Ref<RichText> text;
    // One entry for each tap: the index of the link, or -1 where there is none.
    std::vector<int> found;
    void Update() override {
        // The count is tested before touch 0 is read. The phase is Began just in the first frame
        // of a touch, so a finger that stays down is not looked up again.
        if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
        Canvas* c = text->canvas();
        found.push_back(RichText::FindIntersectingLink(*text, Input::GetTouch(0).position, c->eventCamera()));
    }
};

// Taps the centres of chosen characters and compares the links found, for overlay and camera
// canvases, plain and mirrored.
TEST_F(RichTextTest, ATapFindsTheLinkUnderTheFingerOnOverlayAndCameraCanvases) {
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto* cam = camGo->AddComponent<Camera>();
    struct Case {
        bool onCamera, mirrored;
    };
    for (const Case k : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(k.onCamera ? "camera" : "overlay") + (k.mirrored ? " mirrored" : ""));
        canvas = uitest::MakeCanvas();
        if (k.onCamera) {
            canvas->renderMode = RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = cam;
            // The plain camera case is orthographic and the mirrored one is in perspective, so
            // both projections are covered.
            cam->orthographic = !k.mirrored;  // a perspective view as well
        }
        // Two lines of 40 characters; "bb" (link 0) at characters 3..4, "cc dd" (link 1) wraps.
        RichText* t = MakeText("aa <link=\"0\">bb</link> " + std::string(29, 'x') + " <link=1>cc dd</link>");
        // Flips the text about its centre pivot. The points tapped go through the same transform,
        // so they follow the characters to the other side.
        if (k.mirrored) t->transform()->localScale = Vector3(-1, 1, 1);
        auto* probe = GameObject::Create("probe")->AddComponent<LinkProbe>();
        probe->text = t;
        // One frame settles canvas and text before positions are read from them.
        Frames(1);
        const RichTextInfo& info = t->textInfo();
        ASSERT_EQ(info.lineCount, 2);
        // The screen point of a character's centre.
        auto at = [&](int i) {
            const RichCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
            const Vector2 mid = (c.bottomLeft + c.topRight) * 0.5f;
            return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(),
                                                            t->transform()->TransformPoint(Vector3(mid)));
        };
        const int dd = static_cast<int>(info.characterCount) - 1;
        // In order: both letters of link 0, a character before it, both letters of the wrapped
        // "dd", and the blank just before link 0.
        for (int i : {3, 4, 0, dd - 1, dd, 2}) Tap(0, at(i));
        EXPECT_EQ(probe->found, (std::vector<int>{0, 0, -1, 1, 1, -1}));
        // Between the lines and beyond the text nothing is found.
        probe->found.clear();
        // The text's rectangle is 200 high, so 200 px above one of its characters is outside it.
        Tap(0, at(3) + Vector2(0, 200));
        EXPECT_EQ(probe->found, std::vector<int>{-1});
        // The probe is not a child of the canvas and would go on reading the destroyed text in
        // later frames, so it goes first.
        DestroyImmediate(probe->gameObject());
        DestroyImmediate(canvas->gameObject());
        canvas = nullptr;
    }
}

// The copy carries over text and colour, and its own layout then finds the link again from the
// markup.
TEST_F(RichTextTest, CopiesLikeOtherGraphics) {
    RichText* t = MakeText("<link=1>hi</link>");
    t->color = Color::red();
    GameObject* copy = Object::Instantiate(t->gameObject(), canvas->transform());
    auto* c = copy->GetComponent<RichText>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text, t->text);
    EXPECT_EQ(c->color, Color::red());
    EXPECT_EQ(c->textInfo().linkInfo.size(), 1u);
}

}  // namespace
