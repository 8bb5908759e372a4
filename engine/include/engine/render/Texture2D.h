#pragma once
// A texture kept as a real RGBA pixel buffer (8 bits per channel).
//
// Pixel (0, 0) is the bottom-left one: a PNG's top row is the texture's row height - 1.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    Texture2D() = default;
    // Every pixel clear (0, 0, 0, 0). Negative sizes count as 0.
    Texture2D(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }

    // Coordinates outside the texture clamp to its edge; an empty texture reads clear.
    Color GetPixel(int x, int y) const;
    // Bilinear read at normalised (u, v): texel centres sit at ((x + 0.5) / width,
    // (y + 0.5) / height); beyond the outer centres the edge texels hold (clamped).
    Color GetPixelBilinear(float u, float v) const;
    // Ignored outside the texture. Channels are clamped to 0..1 and rounded to 8 bits.
    void SetPixel(int x, int y, const Color& color);
    // Row by row from the bottom, width * height entries.
    std::vector<Color> GetPixels() const;
    // False (nothing changed) unless there are exactly width * height colours.
    bool SetPixels(const std::vector<Color>& colors);
    // New size; every pixel clear.
    void Reinitialize(int width, int height);

    // Makes pixel changes visible to renderers; here it counts the uploads.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

    // RGBA bytes, bottom row first.
    const std::vector<std::uint8_t>& GetRawTextureData() const { return pixels_; }
    // The same bytes, writable in place (size fixed); call Apply to show the change.
    std::span<std::uint8_t> GetRawTextureDataMutable() { return pixels_; }
    // Replaces every pixel; false (texture unchanged) unless there are width * height * 4 bytes.
    bool LoadRawTextureData(std::span<const std::uint8_t> bytes);

    // Replaces size and pixels with a decoded PNG; false (texture unchanged) when the
    // bytes are not a readable PNG or a side exceeds 16384 pixels.
    bool LoadImage(std::span<const std::uint8_t> png);
    bool LoadImage(const std::string& png);
    // The texture as a PNG file; empty for an empty texture or on failure.
    std::string EncodeToPNG() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    int applyCount_ = 0;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
