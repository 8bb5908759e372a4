#pragma once
#include <string>

#include "engine/math/Math.h"

namespace engine {

// How the desktop presenter opens its window and outputs. Defaults suit the game.
struct PresenterSettings {
    std::string title = "Vandoria";
    int width = 1280;
    int height = 720;
    // A TrueType font covering Latin and Arabic (Debian: fonts-dejavu-core).
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Wait for the display's refresh when presenting.
    bool vsync = true;
    // SDL's renderer name ("software", "opengl", ...); empty lets SDL choose.
    std::string renderDriver;
    // Behind everything when no box covers it.
    Color clearColor = Color(0.53f, 0.75f, 0.92f, 1.0f);
    // Sound output; off, a null output keeps the same timing.
    bool audio = true;
    int audioRate = 48000;
    // The screen's dots per inch as the game reads them; 0: the display's.
    float dpi = 0.0f;
    // When set, the mixed sound goes to this WAV file instead of the device.
    std::string soundFile;
};

}  // namespace engine
