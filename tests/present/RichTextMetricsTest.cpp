// The rich text laid out with the presenter's FreeType face: pens, glyph boxes and lines come
// from the same metrics the glyphs are drawn with.
#include <gtest/gtest.h>

#include "engine/core/Utf.h"
#include "engine/present/PresenterSettings.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

#include "support/UITestSupport.h"

using namespace engine;

namespace {

// Checks a RichText's layout against the glyph atlas that supplies its metrics. The fixture opens
// the atlas from the default font path and sets it in TextMetrics before a text is made, then
// clears it afterwards. Each case lays out one line and compares its width, pen positions and
// quads with what TextMetrics and the atlas report.
class RichTextMetricsTest : public uitest::UITest {
protected:
    void SetUp() override {
        atlas = GlyphAtlas::Open(PresenterSettings().fontPath);
        ASSERT_NE(atlas, nullptr);
        TextMetrics::Set(atlas);
    }
    void TearDown() override { TextMetrics::Set(nullptr); }
    std::shared_ptr<GlyphAtlas> atlas;
};

TEST_F(RichTextMetricsTest, PensAndQuadsAreTheFacesAdvancesKerningAndBitmaps) {
    Canvas* canvas = uitest::MakeCanvas();
    struct Case {
        const char* text;
        float size;
    };
    // The Latin line has pairs such as "AV" that fonts commonly kern, and is tried at two sizes.
    // The Arabic one is twelve bytes of UTF-8 but four characters.
    const Case cases[] = {{"AVATAR Wavy, To", 36},
                          {"AVATAR Wavy, To", 17},
                          {"\xef\xba\x8e\xef\xba\x92\xef\xba\xa3\xef\xbb\xa3", 40}};  // shaped Arabic, visual order
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        RectTransform* rt = uitest::MakeBox("t", canvas->transform(), Vector2(400, 300), Vector2(780, 400));
        auto* t = rt->gameObject()->AddComponent<RichText>();
        t->text = k.text;
        t->fontSize = k.size;
        const RichTextInfo& info = t->textInfo();
        const std::u16string line = Utf::ToUtf16(k.text);
        // Holds because every character here is a single UTF-16 unit; one needing a surrogate pair
        // would count as two in line.
        ASSERT_EQ(info.characterCount, static_cast<int>(line.size()));
        ASSERT_EQ(info.lineCount, 1);
        // The line is as wide as a plain Text measures it.
        EXPECT_NEAR(info.lineInfo[0].width, TextMetrics::LineWidth(line, k.size), 1e-3f);
        EXPECT_NEAR(info.lineInfo[0].ascender - info.lineInfo[0].descender,
                    atlas->Ascender(k.size) - atlas->Descender(k.size), 1e-3f);
        // The box is 780 by 400 around its centre, so its left edge is -390 and its top 200. The
        // first pen stands on the baseline, one ascender below the top.
        EXPECT_NEAR(info.characterInfo[0].origin.x, -390, 1e-3f);
        EXPECT_NEAR(info.characterInfo[0].origin.y, 200 - atlas->Ascender(k.size), 1e-3f);
        for (int i = 0; i < info.characterCount; ++i) {
            const RichCharacterInfo& c = info.characterInfo[i];
            // The last character has no successor, so there is no pen distance to check. For the
            // others kerning is added to the advance, and a negative value pulls the next pen
            // closer.
            if (i + 1 < info.characterCount)
                EXPECT_NEAR(info.characterInfo[i + 1].origin.x - c.origin.x,
                            c.advance + atlas->Kerning(c.codepoint, info.characterInfo[i + 1].codepoint, k.size), 1e-3f)
                    << i;
            if (!c.isVisible) continue;
            // The quad is the bitmap the atlas draws, placed from the pen.
            const GlyphAtlas::Glyph* g = atlas->Get(c.codepoint, static_cast<int>(k.size));
            ASSERT_NE(g, nullptr);
            EXPECT_NEAR(c.bottomLeft.x - c.origin.x, static_cast<float>(g->left), 1e-3f) << i;
            EXPECT_NEAR(c.topRight.y - c.origin.y, static_cast<float>(g->top), 1e-3f) << i;
            EXPECT_NEAR(c.topRight.x - c.bottomLeft.x, static_cast<float>(g->width), 1e-3f) << i;
            EXPECT_NEAR(c.topRight.y - c.bottomLeft.y, static_cast<float>(g->height), 1e-3f) << i;
        }
        DestroyImmediate(rt->gameObject());
    }
}

}  // namespace
