#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TextMetrics.h"

namespace engine {

// One FreeType face and its glyphs rendered into a single-channel atlas (1024 x 1024, rows
// packed on shelves; started again when full). It is also the metrics the engine's text
// layout uses, so the boxes measured and the ink drawn come from the same face.
// GL-free: the atlas is a byte image the painter uploads when `revision` changes.
class GlyphAtlas : public TextMetrics {
public:
    static constexpr int kSize = 1024;
    // Null (logged) when the font cannot be opened.
    static std::shared_ptr<GlyphAtlas> Open(const std::string& fontPath);
    ~GlyphAtlas() override;

    struct Glyph {
        // Atlas pixels (top-left origin) of the bitmap, and its placement from the pen on the
        // baseline, y up; `advance` to the next pen position. All in pixels.
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
        float advance = 0;
    };
    // The glyph of `codepoint` at `px` pixels, rendered into the atlas if new. Null when the
    // atlas filled up during this frame (start a new frame with Reset()).
    const Glyph* Get(char32_t codepoint, int px);
    // Forgets every glyph (the atlas is cleared; the next Get renders again).
    void Reset();

    float Advance(char32_t codepoint, float px) override;
    float Kerning(char32_t left, char32_t right, float px) override;
    float Ascender(float px) override;
    float Descender(float px) override;
    // The box Get's bitmap covers (placement and size), scaled from the whole pixel size it is
    // rendered at.
    bool GlyphBox(char32_t codepoint, float px, Rect& box) override;

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int revision() const { return revision_; }

private:
    GlyphAtlas() = default;
    bool SetSize(int px);
    struct Face;
    std::unique_ptr<Face> face_;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    std::map<std::pair<int, char32_t>, float> advances_;
    std::map<std::pair<int, char32_t>, Rect> boxes_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    int revision_ = 0;
    int sizeSet_ = -1;
};

}  // namespace engine
