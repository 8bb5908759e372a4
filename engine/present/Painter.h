#pragma once
#include "engine/present/DrawList.h"
#include "engine/present/TextCache.h"
#include "engine/present/TextureCache.h"

struct SDL_Renderer;

namespace engine {

// Draws a DrawList on an SDL renderer: fills, sprites, text lines and triangles, each
// clipped as listed. A sprite that cannot be uploaded and a text without a font are drawn
// as boxes of their colour (texts faintly).
class Painter {
public:
    Painter(SDL_Renderer* renderer, const std::string& fontPath);

    // Clears to `clear` and draws the list on a target `height` pixels high.
    void Draw(const DrawList& list, int height, const Color& clear);
    // Ends a frame: frees cached textures whose assets are gone and lines not drawn lately.
    void EndFrame();

    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }

private:
    void Fill(const DrawCommand& c, const Color& color);
    void Triangles(const DrawCommand& c, SDL_Texture* texture);
    void Glyphs(const DrawCommand& c);

    SDL_Renderer* renderer_;
    int height_ = 0;
    TextureCache textures_;
    TextCache texts_;
};

}  // namespace engine
