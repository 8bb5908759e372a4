/*
 * Opens an SDL window and gives it either an OpenGL context or an SDL renderer. glContext_ marks
 * which of the two it has, and MakeCurrent, Swap and Refresh branch on it. Open ends with Refresh,
 * which measures the drawable area and derives the pixel scale that dpi() also uses, so it has to
 * run again when the window's size or display changes.
 */
#include "engine/present/Window.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const PresenterSettings& s, bool opengl, std::string* error) {
    // Owned from the start, so each early return lets ~Window free whatever has been made so far.
    std::unique_ptr<Window> w(new Window());
    w->dpiOverride_ = s.dpi;
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opengl) {
        // SDL reads these attributes when the window and context are created, so they are set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        windowFlags |= SDL_WINDOW_OPENGL;
    }
    w->window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                  windowFlags);
    if (!w->window_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (opengl) {
        w->glContext_ = SDL_GL_CreateContext(w->window_);
        if (!w->glContext_) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        w->vsync_ = s.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!s.vsync) SDL_GL_SetSwapInterval(0);
        w->Refresh();
        return w;
    }
    // The hint only counts for renderers created after it.
    if (!s.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, s.renderDriver.c_str());
    Uint32 flags = s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
    if (!w->renderer_) {
        Debug::LogWarning(std::string("[present] no accelerated renderer (") + SDL_GetError() +
                          "); drawing in software");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Records what the renderer reports, which may differ from what was asked.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->Refresh();
    return w;
}

Window::~Window() {
    // The renderer and context were made for the window, so they go before it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

void Window::MakeCurrent() {
    if (glContext_) SDL_GL_MakeCurrent(window_, glContext_);
}

void Window::Swap() {
    if (glContext_)
        SDL_GL_SwapWindow(window_);
    else
        SDL_RenderPresent(renderer_);
}

void Window::Refresh() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (glContext_)
        SDL_GL_GetDrawableSize(window_, &pw, &ph);
    else
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelWidth_ = pw;
    pixelHeight_ = ph;
    // 2880 pixels across 1440 points give 2; a width of zero falls back to 1.
    pixelScale_ = ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

float Window::dpi() const {
    // An override is taken as it is, without the pixel scale.
    if (dpiOverride_ > 0.0f) return dpiOverride_;
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi * pixelScale_;
    return 96.0f * pixelScale_;
}

}  // namespace engine
