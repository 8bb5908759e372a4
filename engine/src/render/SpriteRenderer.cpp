#include "engine/render/SpriteRenderer.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COPYABLE(SpriteRenderer);

// Each class's table of virtual functions lives here, so using the class links this declaration.
SpriteRenderer::~SpriteRenderer() = default;

Vector2 SpriteRenderer::size() const {
    if (size_) return *size_;
    return sprite ? sprite->size() : Vector2();
}

Rect SpriteRenderer::localRect() const {
    if (!sprite || !(sprite->pixelsPerUnit > 0) || sprite->rect.width <= 0 || sprite->rect.height <= 0) return Rect();
    const Vector2 drawn = size();
    // The pivot keeps its place as a share of the rectangle when the size changes.
    Vector2 pivot(sprite->pivot.x / sprite->rect.width * drawn.x, sprite->pivot.y / sprite->rect.height * drawn.y);
    // A flip mirrors the rectangle about the pivot.
    if (flipX) pivot.x = drawn.x - pivot.x;
    if (flipY) pivot.y = drawn.y - pivot.y;
    return Rect(-pivot.x, -pivot.y, drawn.x, drawn.y);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return Renderer::bounds();
    const Rect r = localRect();
    return TransformBounds(Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0)),
                           transform()->localToWorldMatrix());
}

}  // namespace engine
