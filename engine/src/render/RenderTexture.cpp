/*
 * Tracks the state of a render target: its size, depth bits, background and the world-space lines
 * drawn into it. Create must succeed before DrawLines accepts anything, and SetSize works only
 * while the texture is not created.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
// Moves a depth request up to the next of 16, 24 or 32, with 32 as the ceiling: 20 becomes 24 and
// 40 becomes 32.
int Depth(int d) { return d <= 0 ? 0 : d <= 16 ? 16 : d <= 24 ? 24 : 32; }
Vector3 Apply(const glm::mat4& m, const Vector3& p) { return Vector3(glm::vec3(m * glm::vec4(glm::vec3(p), 1.0f))); }
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(0, width)), height_(std::max(0, height)), depth_(Depth(depth)) {}

bool RenderTexture::Create() {
    created_ = width_ > 0 && height_ > 0;
    return created_;
}

void RenderTexture::Release() {
    created_ = false;
    lines_.clear();
}

bool RenderTexture::SetSize(int width, int height) {
    if (created_) return false;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    return true;
}

// SetSize leaves the picture alone; a mismatch is noticed here at the next call, which blanks the
// pixels.
const std::shared_ptr<Texture2D>& RenderTexture::picture() {
    if (!picture_)
        picture_ = std::make_shared<Texture2D>(width_, height_);
    else if (picture_->width() != width_ || picture_->height() != height_)
        picture_->Reinitialize(width_, height_);
    return picture_;
}

void RenderTexture::Clear(bool depth, bool color, const Color& background) {
    if (depth) ++depthClears_;
    if (color) {
        lines_.clear();
        background_ = background;
    }
}

bool RenderTexture::DrawLines(const std::vector<Line>& lines, const std::shared_ptr<Material>& material,
                              const glm::mat4& localToWorld) {
    if (!created_) return false;
    lineMaterial_ = material;
    for (const Line& l : lines) lines_.push_back({Apply(localToWorld, l.from), Apply(localToWorld, l.to), l.color});
    // Over the limit the oldest lines go first, so the newest kMaxLines remain.
    if (lines_.size() > kMaxLines)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - kMaxLines));
    return true;
}

}  // namespace engine
