#include "engine/render/SpriteRenderer.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COPYABLE(SpriteRenderer);

// Each class's table of virtual functions lives here, so using the class links this declaration.
SpriteRenderer::~SpriteRenderer() = default;

Bounds SpriteRenderer::bounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return Renderer::bounds();
    const Vector2 size = sprite->size();
    Vector2 pivot = sprite->pivot / sprite->pixelsPerUnit;  // from the bottom-left, in units
    if (flipX) pivot.x = size.x - pivot.x;
    if (flipY) pivot.y = size.y - pivot.y;
    const Vector3 centre(size.x * 0.5f - pivot.x, size.y * 0.5f - pivot.y, 0);
    return TransformBounds(Bounds(centre, Vector3(size.x, size.y, 0)), transform()->localToWorldMatrix());
}

}  // namespace engine
