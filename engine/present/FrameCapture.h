#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

struct SDL_Renderer;

namespace engine {

// Reading back what a renderer drew, and writing it out.
class FrameCapture {
public:
    // The renderer's target as a texture (bottom row first); empty when it cannot be read.
    static Texture2D Read(SDL_Renderer* renderer, int width, int height);
    // A texture of RGBA bytes, bottom row first (as GL reads them).
    static Texture2D FromRgba(const std::vector<std::uint8_t>& rgba, int width, int height);
    // Writes the texture as a PNG file, whole or not at all; false (logged) on failure.
    static bool SavePng(const Texture2D& image, const std::string& path);
};

}  // namespace engine
