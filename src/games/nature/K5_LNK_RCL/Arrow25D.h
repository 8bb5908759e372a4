#pragma once
// A flat guide arrow between two points, its face turned to the viewer and its length set
// by the first blend shape of its mesh.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Arrow25D : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> target;
    float scale = 1.0f;
    float offset = 0.0f;

    // From A toward B, both pulled toward their midpoint by `fac` when it is below 1; the
    // main camera when `cam` is null.
    void SetPoints(engine::Vector3 A, engine::Vector3 B, float fac, engine::Camera* cam);
};

}  // namespace vandoria
