#include "engine/present/Presenter.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/present/DrawListBuilder.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/InputPump.h"
#include "engine/present/Painter.h"
#include "engine/present/SdlAudioOutput.h"
#include "engine/present/SdlSession.h"
#include "engine/present/SoundPresenter.h"
#include "engine/present/Window.h"
#include "engine/scene/Time.h"

namespace engine {

std::unique_ptr<Presenter> Presenter::Open(const PresenterSettings& settings) {
    std::unique_ptr<Presenter> p(new Presenter());
    p->settings_ = settings;
    std::string error;
    p->sdl_ = SdlSession::Start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, &error);
    if (p->sdl_) p->window_ = Window::Open(settings, &error);
    if (!p->window_) {
        Debug::LogWarning("[present] no window (" + error + "); running headless");
        return nullptr;
    }
    p->painter_ = std::make_unique<Painter>(p->window_->renderer(), settings.fontPath);
    std::unique_ptr<AudioOutput> out;
    if (settings.audio) {
        out = SdlAudioOutput::Open(settings.audioRate, &error);
        if (!out) Debug::LogWarning("[present] no audio device (" + error + "); sound is silent");
    }
    if (!out) out = std::make_unique<NullAudioOutput>(MixFormat{settings.audioRate, 2});
    p->sound_ = std::make_unique<SoundPresenter>(std::move(out));
    SDL_StartTextInput();
    p->FollowWindow();
    Debug::Log("[present] window " + std::to_string(p->window_->pixelWidth()) + "x" +
               std::to_string(p->window_->pixelHeight()) + (p->window_->vsync() ? " with vsync" : ""));
    return p;
}

Presenter::~Presenter() {
    sound_.reset();
    painter_.reset();  // its textures belong to the window's renderer
    window_.reset();
}

bool Presenter::vsync() const { return window_->vsync(); }

void Presenter::FollowWindow() {
    window_->Refresh();
    if (Screen::width() != window_->pixelWidth() || Screen::height() != window_->pixelHeight())
        Screen::SetResolution(window_->pixelWidth(), window_->pixelHeight());
    if (Screen::dpi() != window_->dpi()) Screen::SetDpi(window_->dpi());
}

void Presenter::PumpEvents() {
    SDL_Event e;
    bool resized = false;
    while (SDL_PollEvent(&e)) resized = InputPump::Handle(e, window_->pixelScale(), window_->pixelHeight()) || resized;
    if (resized) FollowWindow();
}

void Presenter::Draw() {
    DrawListBuilder::Build(list_);
    painter_->Draw(list_, window_->pixelHeight(), settings_.clearColor);
}

void Presenter::Present() {
    Draw();
    SDL_RenderPresent(window_->renderer());
    painter_->EndFrame();
    sound_->Frame(Time::deltaTime());
}

Texture2D Presenter::Capture() {
    Draw();
    return FrameCapture::Read(window_->renderer(), window_->pixelWidth(), window_->pixelHeight());
}

}  // namespace engine
