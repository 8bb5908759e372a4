// The rich text drawn by the GL renderer offscreen: marks, tag colours, per-character alpha and
// mirrored quads show as the vertex data says. Black background, white text, overlay canvas.
#include <gtest/gtest.h>

#include "engine/core/Utf.h"
#include "engine/present/DrawListBuilder.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/OffscreenRenderer.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

#include "support/UITestSupport.h"

using namespace engine;

namespace {

// Lays out RichText on a canvas, edits the resulting vertex data by hand, draws it offscreen and
// counts pixels of a wanted colour in boxes taken from the text's own character info. The GL tests
// share a fixture that opens the renderer and hands its glyph atlas to TextMetrics before a text
// is made, so layout and drawing use the same glyphs. Edits to colours or corners come after the
// layout and need UpdateVertexData before the shot. The last test sends the same kinds of edit
// through OffscreenRenderer instead.
constexpr int kW = 480, kH = 160;

// Pixels in a local box of the text (whose rectangle is centred at the screen's centre) that
// `pick` accepts.
template <class Pick>
int Count(const Texture2D& t, Vector2 bl, Vector2 tr, Pick pick) {
    int n = 0;
    // Local x 0 is column 240, so -220 becomes column 20. The ends are sorted and rounded
    // outwards, so a mirrored box may give them in either order and partly covered columns still
    // count.
    const int x0 = static_cast<int>(std::floor(kW / 2 + std::min(bl.x, tr.x)));
    const int x1 = static_cast<int>(std::ceil(kW / 2 + std::max(bl.x, tr.x)));
    // Rows are not sorted as the columns are: bl.y has to be the lower end. With the ends
    // exchanged the loop counts nothing, and a check for zero pixels would pass without looking.
    for (int y = static_cast<int>(kH / 2 + bl.y); y < static_cast<int>(kH / 2 + tr.y); ++y)
        for (int x = x0; x < x1; ++x)
            if (x >= 0 && y >= 0 && x < kW && y < kH && pick(t.GetPixel(x, y))) ++n;
    return n;
}

// White sums to 3, pure blue or red only to 1, so a mark or a coloured letter is not ink. A white
// edge half blended over the blue mark, (0.5, 0.5, 1), sums to 2 and still counts.
bool Ink(const Color& c) { return c.r + c.g + c.b > 1.5f; }
bool Red(const Color& c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; }
bool Blue(const Color& c) { return c.b > 0.8f && c.r < 0.2f && c.g < 0.2f; }
// Looser than the others on purpose of use: it backs the checks that expect zero, where even a
// faint trace of any colour on the black background has to count.
bool Lit(const Color& c) { return c.r + c.g + c.b > 0.1f; }

class RichTextDrawTest : public uitest::UITest {
protected:
    void SetUp() override {
        Screen::SetResolution(kW, kH);
        settings.clearColor = Color::black();
        std::string why;
        offscreen = GlOffscreen::Open(kW, kH, settings, &why);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // offscreen without a null check.
        ASSERT_NE(offscreen, nullptr) << why;
        // Has to follow Open, since the atlas belongs to the renderer just made, and come before
        // the first text is laid out.
        TextMetrics::Set(offscreen->renderer().atlas());
        canvas = uitest::MakeCanvas();
    }
    // Runs before the fixture's members are destroyed, so TextMetrics has let go of the atlas by
    // the time offscreen goes.
    void TearDown() override { TextMetrics::Set(nullptr); }
    RichText* MakeText(const std::string& s, float size) {
        RectTransform* rt = uitest::MakeBox("text", canvas->transform(), Vector2(kW / 2, kH / 2), Vector2(440, 140));
        auto* t = rt->gameObject()->AddComponent<RichText>();
        t->text = s;
        t->fontSize = size;
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
    // Runs one frame, draws the scene and reads the pixels back. With the environment variable
    // set, the image is also saved under the running test's name, and the counter keeps several
    // shots of one test from overwriting each other.
    Texture2D Shot() {
        Frames(1);
        offscreen->DrawScene();
        Texture2D t = offscreen->Read();
        if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME"))
            FrameCapture::SavePng(t, std::string(keep) + "/" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                                         std::to_string(shots++) + ".png");
        return t;
    }
    // The pen box of character i across its line.
    static std::pair<Vector2, Vector2> Cell(const RichTextInfo& info, int i) {
        const RichCharacterInfo& c = info.characterInfo[i];
        const RichLineInfo& l = info.lineInfo[c.lineNumber];
        return {Vector2(c.origin.x, l.descender), Vector2(c.origin.x + c.advance, l.ascender)};
    }
    PresenterSettings settings;
    std::unique_ptr<GlOffscreen> offscreen;
    Canvas* canvas = nullptr;
    int shots = 0;
};

TEST_F(RichTextDrawTest, MarksTagColoursAndHiddenCharactersShowAsTheVertexDataSays) {
    RichText* t = MakeText("<mark=#0000FFFF>Mark</mark> <#FF0000>Red</color> hidden", 40);
    t->color = Color::white();
    // The reveal has reached "Mark Re": the rest stays at alpha 0.
    RichTextInfo& info = t->textInfo();
    // Tags take no index: "Mark" is 0 to 3, the space 4, "Red" 5 to 7, another space 8 and
    // "hidden" 9 to 14. The indices below depend on this.
    ASSERT_EQ(info.characterCount, 15);
    // Each character owns four consecutive colours starting at its vertexIndex, and all four must
    // go to 0, or the letter would fade across its quad instead of vanishing.
    for (int i = 7; i < info.characterCount; ++i)
        for (int v = 0; v < 4; ++v) info.colors32[info.characterInfo[i].vertexIndex + v].a = 0;
    t->UpdateVertexData();
    const Texture2D shot = Shot();

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto [bl, tr] = Cell(info, i);
        const RichCharacterInfo& c = info.characterInfo[i];
        // The mark fills the whole pen box, so blue is looked for there, while the letter's ink is
        // looked for in its tighter glyph box.
        EXPECT_GT(Count(shot, bl, tr, Blue), 20) << "the mark behind its letter";
        EXPECT_GT(Count(shot, c.bottomLeft, c.topRight, Ink), 10) << "the white letter over the mark";
    }
    for (int i : {5, 6}) {
        const RichCharacterInfo& c = info.characterInfo[i];
        EXPECT_GT(Count(shot, c.bottomLeft, c.topRight, Red), 10) << "tag colour, character " << i;
        EXPECT_EQ(Count(shot, c.bottomLeft, c.topRight, Blue), 0) << "no mark outside it";
    }
    // One box from the start of "d" to the end of the last "n" covers the gaps between the letters
    // too. It works because the text stands on a single line.
    const auto [from, unused] = Cell(info, 7);
    const auto [unused2, to] = Cell(info, info.characterCount - 1);
    EXPECT_EQ(Count(shot, from, to, Lit), 0) << "characters at alpha 0 draw nothing";

    // The text colour's alpha at 0 keeps what the vertices say; a new layout resets them.
    t->color = Color(1, 1, 1, 0);
    t->ForceMeshUpdate();
    // Only "R" is raised to 255 after the layout, so it alone should show, although the text's own
    // alpha is 0.
    for (int v = 0; v < 4; ++v) t->textInfo().colors32[t->textInfo().characterInfo[5].vertexIndex + v].a = 255;
    t->UpdateVertexData();
    const Texture2D faded = Shot();
    const RichCharacterInfo& r = t->textInfo().characterInfo[5];
    EXPECT_GT(Count(faded, r.bottomLeft, r.topRight, Red), 10) << "a revealed letter of a transparent text";
    // The box stops one unit short of "R", which keeps the columns of its own left edge out of the
    // count.
    EXPECT_EQ(Count(faded, Vector2(-220, -70), Vector2(r.bottomLeft.x - 1, 70), Lit), 0)
        << "the hidden letters and their mark before it";
}

TEST_F(RichTextDrawTest, MirroredQuadsAndANegativeScaleMirrorTheGlyphs) {
    // "L": its stem on the left of its quad, its foot to the right. Mirrored once it reads
    // backwards; mirrored twice (quads and the object's scale) it reads right at the mirrored place.
    struct Case {
        bool quads, scale;
    };
    for (const Case k : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(k.quads ? "quads " : "") + (k.scale ? "scale" : ""));
        RichText* t = MakeText("L", 100);
        t->alignment = TextAnchor::MiddleLeft;
        if (k.scale) t->transform()->localScale = Vector3(-1, 1, 1);
        RichTextInfo& info = t->textInfo();
        if (k.quads) {
            t->ForceMeshUpdate();
            const int v = info.characterInfo[0].vertexIndex;
            // Exchanging corners 0 with 3 and 1 with 2 turns the quad left to right and keeps top
            // and bottom. The layout is brought up to date first, so that the swap is applied to
            // current corners.
            std::swap(info.vertices[v], info.vertices[v + 3]);
            std::swap(info.vertices[v + 1], info.vertices[v + 2]);
            t->UpdateVertexData();
        }
        const Texture2D shot = Shot();
        RichCharacterInfo c = info.characterInfo[0];
        const float sign = k.scale ? -1.0f : 1.0f;
        Vector2 bl(c.bottomLeft.x * sign, c.bottomLeft.y), tr(c.topRight.x * sign, c.topRight.y);
        // A scale of -1 reverses the order of the ends: a glyph from -210 to -160 lands at 210 and
        // 160, and the swap makes that 160 to 210.
        if (bl.x > tr.x) std::swap(bl.x, tr.x);
        const float mid = (bl.x + tr.x) / 2;
        // The upper half of the box holds only the stem.
        const Vector2 upper(bl.x, (bl.y + tr.y) / 2);
        const int left = Count(shot, upper, Vector2(mid, tr.y), Ink),
                  right = Count(shot, Vector2(mid, upper.y), tr, Ink);
        EXPECT_GT(left + right, 50) << "drawn where the quad is";
        // Two mirrorings cancel, so the stem is on the left when both or neither apply, and on the
        // right when exactly one does.
        if (k.quads == k.scale)
            EXPECT_GT(left, right * 3) << "the stem on the left";
        else
            EXPECT_GT(right, left * 3) << "the stem on the right";
        // Nothing may be drawn left of the expected box. For a scaled case this strip includes the
        // place where the unmirrored letter would have stood.
        EXPECT_EQ(Count(shot, Vector2(-kW / 2, -kH / 2), Vector2(std::min(bl.x, tr.x) - 2, kH / 2), Ink), 0);
        // The next case makes its own text on the same canvas, so this one must be gone before the
        // next shot.
        DestroyImmediate(t->gameObject());
    }
}

TEST_F(RichTextDrawTest, RightToLeftTextMirroredTwiceDrawsItsLettersUpright) {
    // Shaped letters in logical order (the shaper's visual order reversed back), mirrored by the
    // object's scale with every quad mirrored back, as a story page shows Arabic.
    const std::u16string visual = u"\uFEAA\uFEE4\uFEA4\uFEE3 \uFEAA\uFEE8\uFEB3";
    const std::u16string logical(visual.rbegin(), visual.rend());
    // Each glyph's ink against its atlas bitmap as it is and flipped, at the place its quad
    // shows on the screen: which way round the letters stand.
    GlyphAtlas& atlas = *offscreen->renderer().atlas();
    auto draw = [&](bool mirrorQuads) {
        RichText* t = MakeText(Utf::ToUtf8(logical), 56);
        t->transform()->localScale = Vector3(-1, 1, 1);
        t->ForceMeshUpdate();
        RichTextInfo& info = t->textInfo();
        if (mirrorQuads)
            for (const RichCharacterInfo& c : info.characterInfo) {
                if (!c.isVisible) continue;
                std::swap(info.vertices[c.vertexIndex], info.vertices[c.vertexIndex + 3]);
                std::swap(info.vertices[c.vertexIndex + 1], info.vertices[c.vertexIndex + 2]);
            }
        t->UpdateVertexData();
        const Texture2D shot = Shot();
        float upright = 0, flipped = 0;
        for (const RichCharacterInfo& c : info.characterInfo) {
            if (!c.isVisible) continue;
            const GlyphAtlas::Glyph* g = atlas.Get(c.codepoint, 56);
            if (!g) continue;
            // The object's scale negates x, so the quad's right end becomes its left edge on the
            // screen: a topRight.x of 30 gives column 210. Bitmap rows run downwards from top,
            // hence the minus on r below.
            const float left = kW / 2 - c.topRight.x, top = kH / 2 + c.topRight.y;
            for (int r = 0; r < g->height; ++r)
                for (int u = 0; u < g->width; ++u) {
                    const Color p = shot.GetPixel(static_cast<int>(left + u + 0.5f), static_cast<int>(top - r - 0.5f));
                    const float ink = (p.r + p.g + p.b) / 3;
                    auto bitmap = [&](int col) {
                        return atlas.pixels()[static_cast<size_t>(g->y + r) * GlyphAtlas::kSize + g->x + col] / 255.0f;
                    };
                    // Each sum grows where screen ink and bitmap ink coincide, so the larger one
                    // tells the direction. Strokes overlap partly either way, which is why the
                    // checks ask for a ratio of 1.3 and not for zero.
                    upright += ink * bitmap(u);
                    flipped += ink * bitmap(g->width - 1 - u);
                }
        }
        DestroyImmediate(t->gameObject());
        return std::make_pair(upright, flipped);
    };
    const auto [storyUpright, storyFlipped] = draw(true);
    EXPECT_GT(storyUpright, storyFlipped * 1.3f) << "mirrored twice: the letters read right";

    const auto [onceUpright, onceFlipped] = draw(false);
    EXPECT_GT(onceFlipped, onceUpright * 1.3f) << "mirrored once: backwards";
}

// Where no GL context can be made the SDL painter draws whole characters into their pen boxes,
// with the same colours, marks and mirroring.
class RichTextFallbackTest : public uitest::UITest {
protected:
    void SetUp() override { Screen::SetResolution(kW, kH); }
};

TEST_F(RichTextFallbackTest, TheSoftwarePainterShowsColoursMarksHiddenAndMirroredCharacters) {
    PresenterSettings settings;
    settings.clearColor = Color::black();
    auto r = OffscreenRenderer::Open(kW, kH, settings);
    ASSERT_NE(r, nullptr);
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rt = uitest::MakeBox("text", canvas->transform(), Vector2(kW / 2, kH / 2), Vector2(440, 140));
    auto* t = rt->gameObject()->AddComponent<RichText>();
    t->text = "<mark=#0000FFFF>Mark</mark> <#FF0000>Red</color> L hidden";
    t->fontSize = 40;
    t->alignment = TextAnchor::MiddleCenter;
    // Lays the text out before its vertex data is edited. No further frame runs before DrawScene.
    Frames(1);
    RichTextInfo& info = t->textInfo();
    // In "Mark Red L hidden" the "L" is character 9 and the "h" is 11, so everything from "hidden"
    // on is made transparent.
    for (int i = 11; i < info.characterCount; ++i)
        for (int v = 0; v < 4; ++v) info.colors32[info.characterInfo[i].vertexIndex + v].a = 0;
    const int l = info.characterInfo[9].vertexIndex;  // "L", mirrored
    std::swap(info.vertices[l], info.vertices[l + 3]);
    std::swap(info.vertices[l + 1], info.vertices[l + 2]);
    t->UpdateVertexData();
    r->DrawScene();
    const Texture2D shot = r->Read();
    if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME"))
        FrameCapture::SavePng(shot, std::string(keep) + "/fallback.png");
    auto cell = [&](int i) {
        const RichCharacterInfo& c = info.characterInfo[i];
        return std::make_pair(Vector2(c.origin.x, c.origin.y + c.descender),
                              Vector2(c.origin.x + c.advance, c.origin.y + c.ascender));
    };
    const auto [m0, m1] = cell(0);
    EXPECT_GT(Count(shot, m0, m1, Blue), 20) << "the mark";
    EXPECT_GT(Count(shot, m0, m1, Ink), 10) << "a white letter over it";
    const auto [r0, r1] = cell(5);
    EXPECT_GT(Count(shot, r0, r1, Red), 10) << "the tag colour";
    const auto [h0, unused] = cell(11);
    EXPECT_EQ(Count(shot, h0, Vector2(220, 70), Lit), 0) << "hidden characters";
    const auto [l0, l1] = cell(9);
    const float mid = (l0.x + l1.x) / 2, half = (l0.y + l1.y) / 2;
    // Compares the upper halves only, where the foot of the "L" does not reach. The strict
    // comparison also fails if neither side has ink.
    EXPECT_GT(Count(shot, Vector2(mid, half), l1, Ink), 3 * Count(shot, Vector2(l0.x, half), Vector2(mid, l1.y), Ink))
        << "the mirrored L has its stem on the right";
}

}  // namespace
