// A plain text's character quads from its generator (fixed metric: 0.5 x size a character,
// lines 1 x size), where the word under a finger is found.
#include <gtest/gtest.h>

#include "support/UITestSupport.h"

using namespace engine;

namespace {

class TextCharacterQuadsTest : public uitest::UITest {};

TEST_F(TextCharacterQuadsTest, QuadsFollowTheDrawnLinesFromThePivot) {
    Canvas* canvas = uitest::MakeCanvas();
    struct Case {
        const char* text;
        TextAnchor anchor;
        Vector2 pivot;
        float boxWidth;
        const char16_t* characters;
        int index;  // a character to look at
        Rect quad;  // its quad, from the pivot
    };
    // Size 20: 10 a character, lines 20 high, in a box 100 high.
    const Case cases[] = {
        {"ab cd\nef", TextAnchor::UpperLeft, Vector2(0.5f, 0.5f), 200, u"ab cd\nef", 0, Rect(-100, 30, 10, 20)},
        {"ab cd\nef", TextAnchor::UpperLeft, Vector2(0.5f, 0.5f), 200, u"ab cd\nef", 7, Rect(-90, 10, 10, 20)},
        {"ab", TextAnchor::MiddleCenter, Vector2(0, 0), 200, u"ab", 1, Rect(100, 40, 10, 20)},
        {"ab", TextAnchor::LowerRight, Vector2(1, 1), 200, u"ab", 0, Rect(-20, -100, 10, 20)},
        // Wrapped: the blank at the break is gone, a line break closes the first line.
        {"aaaa bbbb", TextAnchor::UpperLeft, Vector2(0, 1), 60, u"aaaa\nbbbb", 5, Rect(0, -40, 10, 20)},
        {"aaaa bbbb", TextAnchor::UpperLeft, Vector2(0, 1), 60, u"aaaa\nbbbb", 4, Rect(40, -20, 0, 20)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " " + std::to_string(k.index));
        RectTransform* rt = uitest::MakeRect("t", canvas->transform(), Vector2::zero(), Vector2::zero(),
                                             Vector2(400, 300), Vector2(k.boxWidth, 100), k.pivot);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->text = k.text;
        text->fontSize = 20;
        text->alignment = k.anchor;
        const TextGenerator gen = text->cachedTextGenerator();
        EXPECT_EQ(gen.characters, k.characters);
        ASSERT_EQ(gen.verts.size(), gen.characters.size() * 4);
        const Vector3* v = &gen.verts[static_cast<size_t>(k.index) * 4];
        EXPECT_NEAR(v[0].x, k.quad.xMin(), 1e-3f);
        EXPECT_NEAR(v[0].y, k.quad.yMin(), 1e-3f);
        EXPECT_NEAR(v[2].x, k.quad.xMax(), 1e-3f);
        EXPECT_NEAR(v[2].y, k.quad.yMax(), 1e-3f);
        EXPECT_EQ(Vector2(v[1].x, v[1].y), Vector2(v[0].x, v[2].y));
        EXPECT_EQ(Vector2(v[3].x, v[3].y), Vector2(v[2].x, v[0].y));
        DestroyImmediate(rt->gameObject());
    }
}

}  // namespace
