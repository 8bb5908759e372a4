/*
 * Moves frames between raw RGBA bytes, textures and PNG files. Both ways of making a texture end
 * in the same bottom-up pixel layout, so the saving step treats them alike, and an empty texture
 * stands for failure.
 */
#include "engine/present/FrameCapture.h"

#include <SDL.h>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

namespace engine {

Texture2D FrameCapture::Read(SDL_Renderer* renderer, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    // SDL hands over the top row first, packed here with a pitch of width * 4 bytes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Debug::LogError(std::string("[present] cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    Texture2D out(width, height);
    std::vector<Color> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Flips the rows: with height 3, y = 0 takes row 2 of the buffer and y = 2 takes row 0.
        const std::uint8_t* row = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] =
                Color::FromBytes(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    out.SetPixels(pixels);
    return out;
}

Texture2D FrameCapture::FromRgba(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // A buffer that is too short gives an empty texture, while surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return {};
    Texture2D out(width, height);
    std::vector<Color> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color::FromBytes(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]);
    out.SetPixels(pixels);
    return out;
}

bool FrameCapture::SavePng(const Texture2D& image, const std::string& path) {
    std::string png = image.EncodeToPNG();
    std::string error;
    // Stops before the path is touched, so a file already there stays.
    if (png.empty()) {
        Debug::LogError("[present] no frame to write to " + path);
        return false;
    }
    if (!WriteFileAtomic(path, png, &error)) {
        Debug::LogError("[present] cannot write the screenshot " + path + ": " + error);
        return false;
    }
    Debug::Log("[present] screenshot written: " + path);
    return true;
}

}  // namespace engine
