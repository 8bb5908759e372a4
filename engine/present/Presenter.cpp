/*
 * Opens the desktop window, its drawing and its sound, then carries each frame between them and
 * the engine. Open builds in order of dependence: the SDL session, the window, one of the two ways
 * to draw, the sound, the clipboard; the destructor takes them down with the drawing before the
 * window. In a frame, PumpEvents turns window events into input and screen size, and Present
 * draws, swaps and outputs sound. The flag minimised_, set by FollowWindow, decides whether
 * Present and Capture draw at all. Exactly one of gl_ and painter_ is set once Open succeeds, and
 * the other methods branch on gl_.
 */
#include "engine/present/Presenter.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/present/DrawListBuilder.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/InputPump.h"
#include "engine/present/SensorSimulator.h"
#include "engine/present/Painter.h"
#include "engine/present/SdlAudioOutput.h"
#include "engine/present/SdlClipboard.h"
#include "engine/present/SdlMicrophoneCapture.h"
#include "engine/present/SdlSession.h"
#include "engine/present/SoundPresenter.h"
#include "engine/present/WavFileAudioOutput.h"
#include "engine/present/Window.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

std::unique_ptr<Presenter> Presenter::Open(const PresenterSettings& settings) {
    std::unique_ptr<Presenter> p(new Presenter());
    p->settings_ = settings;
    std::string error;
    p->sdl_ = SdlSession::Start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, &error);
    const char* forced = std::getenv("VANDORIA_RENDERER");
    // Only the exact value "sdl" skips OpenGL; an unset variable or any other value still tries
    // it.
    const bool tryGl = !(forced && std::strcmp(forced, "sdl") == 0);
    if (p->sdl_ && tryGl) {
        std::string why;
        p->window_ = Window::Open(settings, true, &why);
        if (p->window_) {
            p->window_->MakeCurrent();
            p->gl_ = GlRenderer::Create(settings.fontPath);
            if (!p->gl_) why = "the shaders do not build";
        }
        // A null gl_ covers both failures, no GL window and no renderer. The window is dropped so
        // that the next step opens a fresh one for SDL's renderer.
        if (!p->gl_) {
            p->window_.reset();
            Debug::LogWarning("[present] no OpenGL 3.3 context (" + why + "); drawing with SDL");
        }
    }
    if (p->sdl_ && !p->window_) p->window_ = Window::Open(settings, false, &error);
    if (!p->window_) {
        Debug::LogWarning("[present] no window (" + error + "); running headless");
        // Returning null destroys the half-built presenter; the destructor copes because it
        // touches window_ only when gl_ is set.
        return nullptr;
    }
    if (p->gl_) {
        // Layout measures with the face the glyphs are drawn from.
        if (p->gl_->atlas()) TextMetrics::Set(p->gl_->atlas());
    } else {
        p->painter_ = std::make_unique<Painter>(p->window_->renderer(), settings.fontPath);
    }
    std::unique_ptr<AudioOutput> out;
    if (!settings.soundFile.empty()) {
        out = WavFileAudioOutput::Open(settings.soundFile, MixFormat{settings.audioRate, 2}, &error);
        if (out)
            Debug::Log("[present] sound written to " + settings.soundFile);
        else
            Debug::LogWarning("[present] no sound file (" + error + "); sound is silent");
    } else if (settings.audio) {
        out = SdlAudioOutput::Open(settings.audioRate, &error);
        if (!out) Debug::LogWarning("[present] no audio device (" + error + "); sound is silent");
    }
    // sound_ thus gets an output on every path, so Present can call it without a check.
    if (!out) out = std::make_unique<NullAudioOutput>(MixFormat{settings.audioRate, 2});
    p->sound_ = std::make_unique<SoundPresenter>(std::move(out));
    // The desktop's microphones, unless the game chose its own sound (a file, none).
    if (settings.audio && settings.soundFile.empty()) SdlMicrophoneCapture::InstallUnlessSet();
    // SDL sends typed characters as text events only while text input is on.
    SDL_StartTextInput();
    p->clipboard_ = std::make_shared<SdlClipboard>();
    Clipboard::SetBackend(p->clipboard_);
    // Gives Screen the window's size and dpi before the first frame, without waiting for a resize
    // event.
    p->FollowWindow();
    Debug::Log("[present] window " + std::to_string(p->window_->pixelWidth()) + "x" +
               std::to_string(p->window_->pixelHeight()) + (p->window_->vsync() ? " with vsync" : "") +
               (p->gl_ ? ", OpenGL" : ", SDL renderer"));
    return p;
}

// The session sdl_ is not reset here: members are destroyed after this body, so SDL is still
// running while the sound, drawing and window close.
Presenter::~Presenter() {
    // A backend that something else has set since Open is left in place.
    if (clipboard_ && Clipboard::backend() == clipboard_.get()) Clipboard::SetBackend(nullptr);
    sound_.reset();
    painter_.reset();  // its textures belong to the window's renderer
    if (gl_) {
        // Withdraws the atlas as text metrics before gl_ goes, but only if it is still the current
        // one.
        if (TextMetrics::Current() == gl_->atlas().get()) TextMetrics::Set(nullptr);
        window_->MakeCurrent();
        gl_.reset();  // its GL objects belong to the window's context
    }
    window_.reset();
}

bool Presenter::vsync() const { return window_->vsync(); }

void Presenter::FollowWindow() {
    window_->Refresh();
    // A minimised window has no area: the screen keeps its last size.
    minimised_ = hidden_ || window_->pixelWidth() <= 0 || window_->pixelHeight() <= 0;
    if (minimised_) return;
    // Screen is written only when a value differs, so an unchanged window causes no resolution or
    // dpi change.
    if (Screen::width() != window_->pixelWidth() || Screen::height() != window_->pixelHeight())
        Screen::SetResolution(window_->pixelWidth(), window_->pixelHeight());
    if (Screen::dpi() != window_->dpi()) Screen::SetDpi(window_->dpi());
}

void Presenter::PumpEvents() {
    SDL_Event e;
    bool resized = false;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            const auto w = e.window.event;
            // A minimised window, or one sized to nothing, shows nothing until it is restored.
            if (w == SDL_WINDOWEVENT_MINIMIZED || w == SDL_WINDOWEVENT_HIDDEN ||
                (w == SDL_WINDOWEVENT_SIZE_CHANGED && (e.window.data1 <= 0 || e.window.data2 <= 0)))
                hidden_ = true, resized = true;
            else if (w == SDL_WINDOWEVENT_RESTORED || w == SDL_WINDOWEVENT_MAXIMIZED || w == SDL_WINDOWEVENT_SHOWN ||
                     (w == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0))
                hidden_ = false, resized = true;
        }
        // Handle stands first in the || so that it runs for each event; with resized first, input
        // that follows a resize in the queue would be skipped.
        resized = InputPump::Handle(e, window_->pixelScale(), window_->pixelHeight()) || resized;
    }
    // Done once after the queue is empty, so ten resize events in one frame cost a single update.
    if (resized) FollowWindow();
    // The simulated device's tilt, once a frame, by the real time since the last.
    const uint64_t now = SDL_GetTicks64();
    // The first pump has no earlier time and steps by 0. Later, ticks 1000 and 1016 give a step of
    // 0.016 seconds.
    SensorSimulator::Get().Step(lastPump_ ? static_cast<float>(now - lastPump_) / 1000.0f : 0.0f);
    lastPump_ = now;
}

void Presenter::Draw() {
    if (gl_) {
        window_->MakeCurrent();
        gl_->Draw(window_->pixelWidth(), window_->pixelHeight(), settings_.clearColor);
        return;
    }
    // Only this path uses list_, which is rebuilt for each draw; the GL renderer is handed just
    // the size and clear colour.
    DrawListBuilder::Build(list_);
    painter_->Draw(list_, window_->pixelHeight(), settings_.clearColor);
}

void Presenter::Present() {
    if (!minimised_) {
        Draw();
        window_->Swap();
        if (gl_)
            gl_->EndFrame();
        else
            painter_->EndFrame();
    }
    // Outside the minimised check, so sound goes on while nothing is drawn. It is fed game time,
    // unlike the sensor step, which uses real time.
    sound_->Frame(Time::deltaTime());
}

Texture2D Presenter::Capture() {
    const int w = window_->pixelWidth(), h = window_->pixelHeight();
    if (minimised_) return Texture2D();
    // Draws again because a back buffer's content is not defined after a swap. Nothing is swapped
    // or ended here, so the picture never reaches the display.
    Draw();
    if (!gl_) return FrameCapture::Read(window_->renderer(), w, h);
    // Four bytes a pixel: 1280 x 720 needs 3,686,400 bytes. The casts come before the products, so
    // they are not computed in int.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    GlRenderer::ReadPixels(w, h, rgba.data());
    return FrameCapture::FromRgba(rgba, w, h);
}

}  // namespace engine
