#pragma once
// An eye that turns towards the finger while it is down, else straight ahead, each eye
// lagging by its own share.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class LookingEye : public engine::Behaviour {
public:
    float zoffset = 1.0f;
    engine::Vector2 mixFactorRange{0.1f, 0.5f};
    float mixFactor = 0.0f;
    engine::Ref<engine::Transform> debug;  // moved to the point looked at, when set

    // Called before the first update: this eye's share, drawn from mixFactorRange.
    void Start() override;
    // Called at each physics step.
    void FixedUpdate() override;

    // The point looked at: where the pointer's camera ray meets the plane facing the camera
    // zoffset ahead of the eye while the primary button is held, else that point itself.
    engine::Vector3 TargetPoint() const;
};

}  // namespace vandoria
