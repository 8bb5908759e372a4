#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/present/DrawList.h"
#include "engine/present/PresenterSettings.h"
#include "engine/render/Texture2D.h"

namespace engine {

class GlRenderer;
class Painter;
class SdlClipboard;
class SdlSession;
class SoundPresenter;
class Window;

// The desktop form of the platform: a window that shows the current player's scene after
// each frame, feeds the window's input to the engine before it, and plays its sound. It
// reads the engine's state and changes it only through input, the screen's size and quit.
//
// It draws with OpenGL 3.3 (GlRenderer), sets the engine's text metrics to the face it draws
// with and the engine's clipboard to the desktop's; where no GL context can be made, or
// VANDORIA_RENDERER=sdl asks for it, it logs that once and draws with SDL's renderer (Painter).
// A minimised (0 x 0) window keeps the last screen size and draws nothing until it is restored.
//
// A frame of the game: PumpEvents(), Player::Tick(dt), Present().
class Presenter {
public:
    // Null (logged) when there is no display; the caller then runs headless.
    static std::unique_ptr<Presenter> Open(const PresenterSettings& settings = {});
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Called before a frame: window events become input for it, the screen follows the window.
    void PumpEvents();
    // Called after a frame: draws and shows it, and outputs the frame's sound.
    void Present();
    // Draws the current state (unshown) and reads it back: a screenshot of the last frame.
    Texture2D Capture();

    Window& window() { return *window_; }
    // The drawing in use: one of the two is null.
    Painter* painter() { return painter_.get(); }
    GlRenderer* gl() { return gl_.get(); }
    // The window has no area (minimised): nothing is drawn.
    bool minimised() const { return minimised_; }
    SoundPresenter& sound() { return *sound_; }
    // The display paces the frames (vsync); without it the caller caps the rate.
    bool vsync() const;

private:
    Presenter() = default;
    void FollowWindow();
    void Draw();

    PresenterSettings settings_;
    uint64_t lastPump_ = 0;  // SDL ticks of the last PumpEvents
    std::unique_ptr<SdlSession> sdl_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<GlRenderer> gl_;
    bool minimised_ = false;
    bool hidden_ = false;  // minimised or sized to nothing, as the window's events said
    std::unique_ptr<SoundPresenter> sound_;
    std::shared_ptr<SdlClipboard> clipboard_;  // the engine's clipboard while the window is open
    DrawList list_;
};

}  // namespace engine
