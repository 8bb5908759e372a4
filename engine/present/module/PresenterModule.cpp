// The entry points of the presenter module: a window presenter behind the Frontend interface,
// and headless screenshots (GL on surfaceless EGL, else SDL's software renderer).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/Frontend.h"
#include "engine/present/OffscreenRenderer.h"
#include "engine/present/SensorSimulator.h"
#include "engine/present/Presenter.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/ui/TextMetrics.h"

namespace {

class WindowFrontend : public engine::Frontend {
public:
    explicit WindowFrontend(std::unique_ptr<engine::Presenter> p) : presenter_(std::move(p)) {}
    void PumpEvents() override { presenter_->PumpEvents(); }
    void Present() override { presenter_->Present(); }
    bool vsync() const override { return presenter_->vsync(); }
    bool SaveScreenshot(const std::string& path) override {
        return engine::FrameCapture::SavePng(presenter_->Capture(), path);
    }

private:
    std::unique_ptr<engine::Presenter> presenter_;
};

}  // namespace

// The window is VANDORIA_WINDOW_SIZE ("1920x1080") large and reports VANDORIA_WINDOW_DPI dots
// per inch, when set; its sound goes to the WAV file VANDORIA_SOUND_FILE names, when it names
// one; VANDORIA_SENSORS "gyro" gives the simulated device a gyroscope.
extern "C" __attribute__((visibility("default"))) engine::Frontend* vandoria_present_open_window() {
    if (const char* sensors = std::getenv("VANDORIA_SENSORS"); sensors && std::string(sensors) == "gyro") {
        engine::SensorSimulator::Get().gyro = true;
        engine::SystemInfo::SetSupportsGyroscope(true);
    }
    engine::PresenterSettings settings;
    if (const char* file = std::getenv("VANDORIA_SOUND_FILE"); file && *file) settings.soundFile = file;
    int w = 0, h = 0;
    if (const char* size = std::getenv("VANDORIA_WINDOW_SIZE");
        size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192) {
        settings.width = w;
        settings.height = h;
    }
    if (const char* dpi = std::getenv("VANDORIA_WINDOW_DPI"); dpi && std::atof(dpi) >= 10 && std::atof(dpi) <= 2000)
        settings.dpi = static_cast<float>(std::atof(dpi));
    auto p = engine::Presenter::Open(settings);
    return p ? new WindowFrontend(std::move(p)) : nullptr;
}

extern "C" __attribute__((visibility("default"))) bool vandoria_present_save_frame(const char* path, int width,
                                                                                   int height) {
    std::string why;
    if (auto gl = engine::GlOffscreen::Open(width, height, {}, &why)) {
        gl->DrawScene();
        return engine::FrameCapture::SavePng(gl->Read(), path);
    }
    engine::Debug::LogWarning("[present] no OpenGL offscreen (" + why + "); drawing with SDL");
    auto offscreen = engine::OffscreenRenderer::Open(width, height);
    if (!offscreen) return false;
    offscreen->DrawScene();
    return engine::FrameCapture::SavePng(offscreen->Read(), path);
}

// Text is laid out with the face the frames are drawn with (no GL needed for that).
extern "C" __attribute__((visibility("default"))) bool vandoria_present_use_font_metrics() {
    auto atlas = engine::GlyphAtlas::Open(engine::PresenterSettings{}.fontPath);
    if (!atlas) return false;
    engine::TextMetrics::Set(std::move(atlas));
    return true;
}
