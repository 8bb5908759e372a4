#pragma once
// Places a transform on a circle of `radius` round its parent's origin by its own turn about
// y, so it circles as it turns; its height stays.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class GyroRadialPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> t;  // the own transform when empty at wake
    float radius = 0.0f;

    void Awake() override;
    // Called after every update of the frame, once the turn is set.
    void LateUpdate() override;
};

}  // namespace vandoria
