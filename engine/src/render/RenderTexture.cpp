#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
int Depth(int d) { return d <= 0 ? 0 : d <= 16 ? 16 : d <= 24 ? 24 : 32; }
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(0, width)), height_(std::max(0, height)), depth_(Depth(depth)) {}

bool RenderTexture::Create() {
    created_ = width_ > 0 && height_ > 0;
    return created_;
}

bool RenderTexture::SetSize(int width, int height) {
    if (created_) return false;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    return true;
}

}  // namespace engine
