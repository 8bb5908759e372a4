/*
 * Renders into a surface in memory that can be read back as a texture. Opening builds a chain of
 * SDL session, surface, renderer and painter, each needing the one before, and the destructor
 * takes it down in reverse. Draw before reading, since reading takes whatever the renderer's
 * target holds.
 */
#include "engine/present/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/present/DrawListBuilder.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/SdlSession.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Open(int width, int height, const PresenterSettings& s) {
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    std::string error;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Debug::LogError("[present] no offscreen frame of " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // Each step runs only if the one before succeeded, so the single renderer check below covers
    // all three; whatever was made is released with r.
    r->sdl_ = SdlSession::Start(0, &error);
    if (r->sdl_) r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        Debug::LogError("[present] no offscreen renderer: " + (error.empty() ? std::string(SDL_GetError()) : error));
        return nullptr;
    }
    r->painter_ = std::make_unique<Painter>(r->renderer_, s.fontPath);
    r->clear_ = s.clearColor;
    r->width_ = width;
    r->height_ = height;
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::DrawScene() {
    DrawListBuilder::Build(list_);
    Draw(list_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    painter_->Draw(list, height_, clear_);
    // Presenting runs the queued drawing before EndFrame frees textures.
    SDL_RenderPresent(renderer_);
    painter_->EndFrame();
}

Texture2D OffscreenRenderer::Read() const { return FrameCapture::Read(renderer_, width_, height_); }

}  // namespace engine
