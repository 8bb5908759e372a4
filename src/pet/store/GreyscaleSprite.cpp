/*
 * Makes the grey copy by reading the source texture's raw bytes, weighting each pixel's colours
 * into one luminance and loading the result into a new texture. The source sprite and its texture
 * are only read.
 */
#include "pet/store/GreyscaleSprite.h"

#include <algorithm>
#include <memory>

#include "engine/render/Texture2D.h"

namespace vandoria::GreyscaleSprite {

using namespace engine;

SpritePtr Of(const SpritePtr& sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    const Texture2D& source = *sprite->texture;
    auto grey = std::make_shared<Texture2D>(source.width(), source.height());
    std::vector<std::uint8_t> bytes = source.GetRawTextureData();
    // Four bytes are one pixel; the fourth is never written, so alpha survives, and an incomplete
    // tail is skipped.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        const int y = (299 * bytes[i] + 587 * bytes[i + 1] + 114 * bytes[i + 2]) / 1000;
        // A little lighter than the plain luminance: a card out of reach looks faded.
        const auto v = static_cast<std::uint8_t>(std::min(255, 40 + y * 200 / 255));
        // White gives y 255 and v 240, black gives v 40, so the output spans 40 to 240.
        bytes[i] = bytes[i + 1] = bytes[i + 2] = v;
    }
    grey->LoadRawTextureData(bytes);
    grey->Apply();
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->name = sprite->name + "_grey";
    copy->texture = std::move(grey);
    return copy;
}

}  // namespace vandoria::GreyscaleSprite
