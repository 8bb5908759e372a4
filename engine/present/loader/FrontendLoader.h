#pragma once
#include <memory>
#include <string>

#include "engine/present/Frontend.h"

namespace engine {

// Loads the presenter module from beside the running executable (never from a search path),
// once, when first asked; it stays loaded for the rest of the process.
class FrontendLoader {
public:
    // A window presenter, or null (logged) without a display, a window or the module.
    static std::unique_ptr<Frontend> OpenWindow();
    // Draws the current state offscreen as a `width` x `height` PNG; false (logged) on failure.
    static bool SaveFrame(const std::string& path, int width, int height);
    // Lays text out with the font that SaveFrame draws, so a headless screenshot's ink fits its
    // boxes; false (the fixed metric stays) without the module or the font.
    static bool UseFontMetrics();

private:
    static void* Symbol(const char* name);
};

}  // namespace engine
