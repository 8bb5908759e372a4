#pragma once
#include <memory>
#include <string>

#include "engine/present/DrawList.h"
#include "engine/present/Painter.h"
#include "engine/present/PresenterSettings.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlSession;

// Draws frames into memory with SDL's software renderer: no display needed. Used for
// screenshots of headless runs, by tests and by the bench.
class OffscreenRenderer {
public:
    // Null (logged) when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenRenderer> Open(int width, int height, const PresenterSettings& settings = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the current player's scene as it stands.
    void DrawScene();
    // Draws a prepared list.
    void Draw(const DrawList& list);
    // What was drawn last.
    Texture2D Read() const;
    Painter& painter() { return *painter_; }

private:
    OffscreenRenderer() = default;
    std::unique_ptr<SdlSession> sdl_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    DrawList list_;
    Color clear_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
