#pragma once
#include <memory>
#include <string>

#include "engine/present/PresenterSettings.h"
#include "engine/render/Texture2D.h"

namespace engine {

class GlRenderer;

// The GL renderer without a window: a surfaceless EGL context on Mesa drawing into a
// framebuffer in memory. For screenshots of headless runs, tests and the bench.
class GlOffscreen {
public:
    // Null (logged once, with the reason in `error`) when no EGL context can be made.
    static std::unique_ptr<GlOffscreen> Open(int width, int height, const PresenterSettings& settings = {},
                                             std::string* error = nullptr);
    ~GlOffscreen();
    GlOffscreen(const GlOffscreen&) = delete;
    GlOffscreen& operator=(const GlOffscreen&) = delete;

    // Draws the current player's scene as it stands.
    void DrawScene();
    // What was drawn last.
    Texture2D Read() const;
    GlRenderer& renderer() { return *renderer_; }
    // Makes this context current (another may have been made current since).
    void MakeCurrent();
    // Waits until the GPU has drawn everything asked (the bench's frame end).
    static void Finish();

private:
    GlOffscreen() = default;
    struct Egl;
    std::unique_ptr<Egl> egl_;
    std::unique_ptr<GlRenderer> renderer_;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    Color clear_;
};

}  // namespace engine
