/*
 * Scales the chosen world coordinates once, at start, by a factor of the screen's aspect.
 */
#include "util/behaviours/PositionByScreenRatio.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PositionByAspectRatio);

void PositionByAspectRatio::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || aspectRatioModifier == 0.0f) return;
    // An aspect equal to the modifier gives 1 and moves nothing; twice it gives about 1.68.
    const float k = std::pow(cam->aspect() / aspectRatioModifier, 0.75f);
    engine::Vector3 p = transform()->position();
    if (x) p.x *= k;
    if (y) p.y *= k;
    if (z) p.z *= k;
    transform()->SetPosition(p);
}

}  // namespace vandoria
