/*
 * Cuts a sprite out of a texture, with the pivot given as a share of the rectangle and stored in
 * pixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Each edge is clamped by itself: x 50 with width 30 in a 64 pixel texture becomes 50 to 64. A
    // rectangle wholly outside gives a sprite of zero size, not null.
    const float x0 = std::clamp(rect.xMin(), 0.0f, w), x1 = std::clamp(rect.xMax(), 0.0f, w);
    const float y0 = std::clamp(rect.yMin(), 0.0f, h), y1 = std::clamp(rect.yMax(), 0.0f, h);
    sprite->rect = Rect(x0, y0, x1 - x0, y1 - y0);
    // Measured on the clamped size, so 0.5 of a width cut to 14 is 7.
    sprite->pivot = Vector2(pivot.x * sprite->rect.width, pivot.y * sprite->rect.height);
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    // Must be read before the move below empties `texture`.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole);
}

Color Sprite::GetPixel(int x, int y) const {
    if (!texture) return Color::clear();
    return texture->GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
}

}  // namespace engine
