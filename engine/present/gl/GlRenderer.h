#pragma once
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/present/DrawList.h"

namespace engine {

class CanvasPainter;
class FlatBatch;
class GlMeshes;
class GlProgram;
class GlTextures;
class GlyphAtlas;
class SceneRenderer;
class TextInk;

// Draws the current player's scene with OpenGL 3.3 into the bound framebuffer: each camera
// in depth order (its clear, viewport, culling mask and projection; opaque meshes batched by
// mesh and material, then transparent meshes and the 2D renderers back to front), then the
// canvases on top. Needs a current GL context for its whole life.
class GlRenderer {
public:
    // Null (logged) when the shaders cannot be built. The font gives text its glyphs and,
    // once set as the engine's text metrics, the layout its advances.
    static std::unique_ptr<GlRenderer> Create(const std::string& fontPath);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws a frame of `width` x `height` pixels; `clear` shows where no camera draws.
    void Draw(int width, int height, const Color& clear);
    // Frees GL copies whose meshes and textures are gone.
    void EndFrame();
    // Draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::shared_ptr<GlyphAtlas> atlas() const { return atlas_; }
    // The RGBA pixels of the bound framebuffer, bottom row first.
    static void ReadPixels(int width, int height, std::uint8_t* rgba);

private:
    GlRenderer() = default;
    // The immediate-mode controls, over the canvases.
    void DrawImmediateGui(int width, int height);
    std::shared_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<GlProgram> lit_, flat_;
    std::unique_ptr<GlTextures> textures_;
    std::unique_ptr<FlatBatch> batch_;
    std::unique_ptr<TextInk> ink_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<CanvasPainter> canvases_;
    DrawList list_;
    int drawCalls_ = 0;
};

}  // namespace engine
