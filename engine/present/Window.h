#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/present/PresenterSettings.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window with an OpenGL 3.3 core context, or (the fallback) an SDL renderer: vsync
// when asked, else whatever SDL gives, falling back to the software renderer. Sizes are
// drawable pixels, which on a high-DPI display are more than the window's points.
class Window {
public:
    // Null with the reason in `error` when no window can be opened (no display).
    // With `opengl`, null (the reason in `error`) when no GL 3.3 core context can be made.
    static std::unique_ptr<Window> Open(const PresenterSettings& settings, bool opengl, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    // Null in a GL window.
    SDL_Renderer* renderer() const { return renderer_; }
    // Null in an SDL-renderer window.
    void* glContext() const { return glContext_; }
    void MakeCurrent();
    // Shows what was drawn.
    void Swap();
    std::uint32_t id() const;
    bool vsync() const { return vsync_; }

    // Re-reads the drawable size (after a resize or a move to another display).
    void Refresh();
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Drawable pixels per window point (mouse positions come in points).
    float pixelScale() const { return pixelScale_; }
    // The display's dots per inch: SDL's answer, else 96 x the pixel scale.
    float dpi() const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void* glContext_ = nullptr;
    bool vsync_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    float pixelScale_ = 1.0f;
    float dpiOverride_ = 0.0f;  // PresenterSettings::dpi
};

}  // namespace engine
