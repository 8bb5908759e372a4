// Arabic on a rich text as a story page shows it: shaped (display order), reversed back to
// reading order so lines wrap in it, the object mirrored by its scale and every glyph's quad
// mirrored back. On the screen the letters stand in the shaper's order, each upright.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Utf.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"

#include "core/text/ArabicShaper.h"
#include "support/UITestSupport.h"

using namespace engine;

namespace {

class ArabicRichTextTest : public uitest::UITest {};

TEST_F(ArabicRichTextTest, ShapedReversedAndMirroredTwiceReadsInTheShapersOrder) {
    vandoria::ArabicShaper::Options options;
    options.showDiacritics = true;
    options.hinduDigits = false;
    // "The dinosaurs lived 65 million years ago", on two lines.
    const std::u16string shaped =
        Utf::ToUtf16(vandoria::ArabicShaper::Shape("عاشت الديناصورات قبل 65 مليون سنة", options));
    const std::u16string logical(shaped.rbegin(), shaped.rend());
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rt = uitest::MakeBox("page", canvas->transform(), Vector2(400, 300), Vector2(300, 200));
    rt->localScale = Vector3(-1, 1, 1);
    auto* text = rt->gameObject()->AddComponent<RichText>();
    text->text = Utf::ToUtf8(logical);
    text->fontSize = 20;
    text->ForceMeshUpdate();
    RichTextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, static_cast<int>(logical.size()));
    EXPECT_EQ(info.lineCount, 2) << "30 characters a line";
    for (const RichCharacterInfo& c : info.characterInfo) {
        if (!c.isVisible) continue;
        std::swap(info.vertices[c.vertexIndex], info.vertices[c.vertexIndex + 3]);
        std::swap(info.vertices[c.vertexIndex + 1], info.vertices[c.vertexIndex + 2]);
    }
    text->UpdateVertexData();

    // The first line read, right to left on the screen, is the start of the text.
    auto screen = [&](const Vector3& local) {
        return RectTransformUtility::WorldToScreenPoint(nullptr, rt->TransformPoint(local));
    };
    std::vector<std::pair<float, char16_t>> firstLine;
    for (const RichCharacterInfo& c : info.characterInfo) {
        if (c.lineNumber != 0 || c.character == u' ') continue;
        const Vector3* v = &text->drawInfo().vertices[c.vertexIndex];
        EXPECT_LT(screen(v[0]).x, screen(v[3]).x) << "upright: " << static_cast<int>(c.character);
        firstLine.emplace_back(screen(v[0]).x, c.character);
    }
    std::sort(firstLine.begin(), firstLine.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::u16string read;
    for (const auto& [x, ch] : firstLine) read.push_back(ch);
    std::u16string start = logical.substr(0, info.lineInfo[0].characterCount);
    start.erase(std::remove(start.begin(), start.end(), u' '), start.end());
    EXPECT_EQ(read, start) << "read from the right";
    EXPECT_NEAR(screen(Vector3(info.characterInfo[0].origin)).x, 550, 1e-3f) << "the first letter at the right edge";
}

}  // namespace
