/*
 * Rescales the object once at start, so later changes of aspect have no effect.
 */
#include "util/behaviours/ScaleByScreenRatio.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ScaleByAspectRatio);

void ScaleByAspectRatio::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || aspectRatioModifier == 0.0f) return;
    // An aspect equal to the modifier keeps the scale; four times the modifier doubles it.
    transform()->localScale = transform()->localScale * std::sqrt(cam->aspect() / aspectRatioModifier);
}

}  // namespace vandoria
