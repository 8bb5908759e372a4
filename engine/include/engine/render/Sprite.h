#pragma once
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A picture for images and sprite renderers: a name, the rectangle it covers in its
// texture (pixels) and how many pixels make one world unit. The texture is optional
// (a sprite made by size alone has none).
class Sprite {
public:
    std::string name;
    Rect rect;
    // Point in the rectangle that sits at the object's origin, in pixels from its corner.
    Vector2 pivot;
    float pixelsPerUnit = 100.0f;
    // Nine-slice border in pixels of the rectangle: left, bottom, right, top (x, y, z, w).
    // Sliced images keep the corners at their size and stretch the edges and centre.
    Vector4 border;
    std::shared_ptr<Texture2D> texture;

    Sprite() = default;
    Sprite(std::string n, float width, float height, float ppu = 100.0f)
        : name(std::move(n)), rect(0, 0, width, height), pivot(width / 2.0f, height / 2.0f), pixelsPerUnit(ppu) {}

    // Size in world units.
    Vector2 size() const { return pixelsPerUnit > 0 ? Vector2(rect.width, rect.height) / pixelsPerUnit : Vector2(); }

    // A sprite without a texture, `width` x `height` pixels.
    static std::shared_ptr<Sprite> Create(std::string name, float width, float height, float ppu = 100.0f) {
        return std::make_shared<Sprite>(std::move(name), width, height, ppu);
    }
    // A sprite over `rect` of `texture` (clamped to it); `pivot` is a fraction of the
    // rectangle. Null without a texture. Named after the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    // A pixel of the sprite's rectangle (0, 0 its bottom-left); clear without a texture.
    Color GetPixel(int x, int y) const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
