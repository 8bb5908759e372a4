/*
 * Resizes a sprite once from the main camera's aspect, on the axes that are switched on. With both
 * flags off, as by default, the size stays the same.
 */
#include "util/layout/SpriteRendererByScreenRatio.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SpriteRendererByAspectRatio);

float SpriteRendererByAspectRatio::Factor(float aspect) const {
    if (!(aspect > 0) || !(aspectRatioModifier > 0)) return 1.0f;
    // With the default modifier, an aspect of 1 gives about 1.33, and an aspect equal to the
    // modifier gives 1.
    return std::sqrt(aspect / aspectRatioModifier);
}

void SpriteRendererByAspectRatio::Start() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    const engine::Camera* cam = engine::Camera::main();
    if (!sr || !cam) return;
    const float f = Factor(cam->aspect());
    engine::Vector2 size = sr->size();
    if (x) size.x *= f;
    if (y) size.y *= f;
    sr->SetSize(size);
}

}  // namespace vandoria
