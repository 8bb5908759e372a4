#pragma once
#include <optional>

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

    // The drawn size in local units: the one set, else the sprite's own (zero without one).
    // The picture is stretched to it about its pivot.
    Vector2 size() const;
    void SetSize(const Vector2& s) { size_ = s; }
    // Back to the sprite's own size.
    void ResetSize() { size_.reset(); }

    // The drawn rectangle in local units around the object's origin, flips applied; empty
    // without a sprite.
    Rect localRect() const;
    // That rectangle in world space; a zero-size box at the position without a sprite.
    Bounds bounds() const override;

private:
    std::optional<Vector2> size_;
};

}  // namespace engine
