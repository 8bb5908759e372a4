#pragma once
#include <memory>
#include <string>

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
    // Width of a line in pixels, as the layout measures it.
    float Width(const std::u16string& line, int px) const;

private:
    unsigned Texture();
    std::shared_ptr<GlyphAtlas> atlas_;
    unsigned texture_ = 0;
    int uploaded_ = -1;
};

}  // namespace engine
