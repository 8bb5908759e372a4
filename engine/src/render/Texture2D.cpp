/*
 * Holds an image in memory as RGBA bytes, bottom row first, and converts it to and from float
 * colours, raw bytes and PNG. pixels_ has width * height * 4 bytes, so pixel (x, y) starts at (y *
 * width + x) * 4; whatever changes the size must replace the buffer with it. Reads outside the
 * image take the nearest edge pixel, while writes outside are dropped.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <png.h>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    // Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and is stored as 128.
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

// Discards the old picture: every pixel becomes transparent black, even when the size stays the
// same. Negative sizes count as 0.
void Texture2D::Reinitialize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    // The cast comes first so that the product is computed in size_t and not in int.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color::clear();
    x = x < 0 ? 0 : (x >= width_ ? width_ - 1 : x);
    y = y < 0 ? 0 : (y >= height_ ? height_ - 1 : y);
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    // Pixel centres lie at half steps, hence the 0.5. In a texture 4 wide, u = 0.125 falls exactly
    // on column 0, and u = 0.5 gives 1.5, an even mix of columns 1 and 2.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // Clamp first so the integer casts below stay in range for any finite input.
    const float cx = fx < -1.0f ? -1.0f : (fx > static_cast<float>(width_) ? static_cast<float>(width_) : fx);
    const float cy = fy < -1.0f ? -1.0f : (fy > static_cast<float>(height_) ? static_cast<float>(height_) : fy);
    // floor and not a plain cast, which would round -0.5 to 0. With -1 the blend factor is 0.5,
    // and GetPixel clamps columns -1 and 0 to the same edge pixel.
    const int x0 = static_cast<int>(std::floor(cx));
    const int y0 = static_cast<int>(std::floor(cy));
    const float tx = cx - static_cast<float>(x0);
    const float ty = cy - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
    // The length must match the present size exactly; otherwise nothing is changed.
    if (bytes.size() != pixels_.size()) return false;
    std::copy(bytes.begin(), bytes.end(), pixels_.begin());
    return true;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    // Takes colours in the order GetPixels gives them, row by row from the bottom.
    if (colors.size() != static_cast<size_t>(width_) * height_) return false;
    size_t i = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[i++]);
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    if (png.empty()) return false;
    png_image image;
    // libpng's simplified interface needs the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    // Guard the buffer size against absurd headers.
    const size_t w = image.width, h = image.height;
    // Checked before the buffer is allocated, which limits it to 16384 * 16384 * 4 bytes, or 1
    // GiB. Leaving here without finishing the read means the image must be freed by hand.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        png_image_free(&image);
        return false;
    }
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride stores the rows bottom-up, so row 0 is the image's bottom row.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // The members change only after the whole image has been decoded, so a failed load keeps the
    // old picture.
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    pixels_ = std::move(pixels);
    return true;
}

bool Texture2D::LoadImage(const std::string& png) {
    return LoadImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
}

std::string Texture2D::EncodeToPNG() const {
    if (width_ == 0 || height_ == 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    // Negative as in LoadImage, so the last row in memory is written as the top of the PNG and a
    // loaded image keeps its orientation.
    const png_int_32 stride = -static_cast<png_int_32>(width_ * 4);
    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size; the second one writes the data.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr)) return {};
    // Trims the text to the number of bytes the second call reports as written.
    out.resize(size);
    return out;
}

}  // namespace engine
