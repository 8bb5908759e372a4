#pragma once
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material;

// A texture a camera draws into, kept as state: its size, depth bits and whether it is
// created. Headless, its pixels are never filled; lines drawn into it are kept as a list.
// A presenter copies what its camera drew into `picture()`, which a UI image can show.
class RenderTexture : public Texture {
public:
    // One line drawn into it, its ends in world space.
    struct Line {
        Vector3 from, to;
        Color color;
    };
    // At most this many lines are kept; the oldest go first, as newer ones cover them.
    static constexpr size_t kMaxLines = 16384;

    // Negative sizes count as 0; depth is 0, 16, 24 or 32 bits.
    RenderTexture(int width, int height, int depth = 24);
    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    // Allocates it (true when the size is not zero); Release frees it. Resizing needs a release.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    // Sets a new size; false while created.
    bool SetSize(int width, int height);

    // Clears its depth (counted) and, with `color`, its colour, which drops its lines.
    void Clear(bool depth, bool color, const Color& background = Color::clear());
    // Draws lines with `material`, their ends in the object space of `localToWorld`; false
    // (nothing drawn) while it is not created.
    bool DrawLines(const std::vector<Line>& lines, const std::shared_ptr<Material>& material,
                   const glm::mat4& localToWorld);
    const std::vector<Line>& lines() const { return lines_; }
    // The material of the latest lines, the colour of the latest colour clear.
    const std::shared_ptr<Material>& lineMaterial() const { return lineMaterial_; }
    const Color& background() const { return background_; }
    // The drawn pixels as a plain texture of the same size (clear until a presenter draws
    // into it); made on first use, resized in place.
    const std::shared_ptr<Texture2D>& picture();
    int depthClears() const { return depthClears_; }

private:
    int width_ = 0, height_ = 0, depth_ = 24;
    bool created_ = false;
    std::vector<Line> lines_;
    std::shared_ptr<Material> lineMaterial_;
    Color background_ = Color::clear();
    int depthClears_ = 0;
    std::shared_ptr<Texture2D> picture_;
};

}  // namespace engine
