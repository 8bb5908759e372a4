#pragma once
#include "engine/render/Texture.h"

namespace engine {

// A texture a camera draws into, kept as state: its size, depth bits and whether it is
// created. Headless, its pixels are never filled.
class RenderTexture : public Texture {
public:
    // Negative sizes count as 0; depth is 0, 16, 24 or 32 bits.
    RenderTexture(int width, int height, int depth = 24);
    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    // Allocates it (true when the size is not zero); Release frees it. Resizing needs a release.
    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }
    // Sets a new size; false while created.
    bool SetSize(int width, int height);

private:
    int width_ = 0, height_ = 0, depth_ = 24;
    bool created_ = false;
};

}  // namespace engine
