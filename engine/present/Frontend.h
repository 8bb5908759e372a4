#pragma once
// The desktop presenter as the game's executable sees it: an interface with no SDL or GL in
// it, implemented in the presenter module (libvandoria_present.so) that the executable loads
// only when a window or a frame is needed (FrontendLoader), so headless runs map neither.
#include <string>

namespace engine {

class Frontend {
public:
    virtual ~Frontend() = default;
    // Called before a frame: window events become input for it.
    virtual void PumpEvents() = 0;
    // Called after a frame: draws and shows it, and outputs its sound.
    virtual void Present() = 0;
    // The display paces the frames.
    virtual bool vsync() const = 0;
    // The current state drawn and written as a PNG; false (logged) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// The module's entry points, looked up by these names.
using OpenWindowFunction = Frontend* (*)();
using SaveFrameFunction = bool (*)(const char* path, int width, int height);
using UseFontMetricsFunction = bool (*)();
inline constexpr const char* kOpenWindowSymbol = "vandoria_present_open_window";
inline constexpr const char* kSaveFrameSymbol = "vandoria_present_save_frame";
inline constexpr const char* kUseFontMetricsSymbol = "vandoria_present_use_font_metrics";

}  // namespace engine
