#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/present/gl/GlyphAtlas.h"

namespace engine {

class FlatBatch;

// Lines of text as glyph quads from the atlas, in any plane: `right` and `up` are one pixel
// of the text in the target's space. Keeps the atlas's GL texture in step with it.
class TextInk {
public:
    explicit TextInk(std::shared_ptr<GlyphAtlas> atlas);
    ~TextInk();
    TextInk(const TextInk&) = delete;
    TextInk& operator=(const TextInk&) = delete;

    bool available() const { return atlas_ != nullptr; }
    GlyphAtlas* atlas() const { return atlas_.get(); }
    // Adds `line` with its pen starting at `origin` on the baseline.
    void Line(FlatBatch& batch, const std::u16string& line, int px, const Vector3& origin, const Vector3& right,
              const Vector3& up, const Color& color);
    // Glyphs each drawn into its own four corners (bottom-left, top-left, top-right,
    // bottom-right of its bitmap; swapped corners mirror it) with a colour per corner.
    void Glyphs(FlatBatch& batch, const std::u32string& glyphs, const std::vector<int>& px,
                const std::vector<Vector2>& corners, const std::vector<Color>& colors);
    // Width of a line in pixels, as the layout measures it.
    float Width(const std::u16string& line, int px) const;

private:
    unsigned Texture();
    std::shared_ptr<GlyphAtlas> atlas_;
    unsigned texture_ = 0;
    int uploaded_ = -1;
};

}  // namespace engine
