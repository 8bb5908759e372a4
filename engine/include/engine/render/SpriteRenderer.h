#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a sprite in the world at its object, tinted by `color`, mirrored by the flips,
// ordered among 2D renderers by sorting layer and order.
class SpriteRenderer : public Renderer {
public:
    ~SpriteRenderer() override;
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // The sprite's rectangle in world space around its pivot; a zero-size box without one.
    Bounds bounds() const override;
};

}  // namespace engine
