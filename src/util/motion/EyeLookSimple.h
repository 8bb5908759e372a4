#pragma once
// An eye that looks at a target, turned no further than `maxAngle` up, down or sideways.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class EyeLookSimple : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> t;  // the eye; the own transform when empty at wake
    engine::Vector3 directionFix;      // degrees added to the look, for models facing elsewhere
    engine::Vector3 rotationEuler;     // the last local angles set
    float maxAngle = 0.0f;             // degrees

    void Awake() override;
    void Update() override;

    // An angle in 0..360 held within maxAngle of 0: above it (below 180) it becomes
    // maxAngle, below 360 - maxAngle (above 180) it becomes 360 - maxAngle.
    static float ClampAngle(float angle, float maxAngle);
};

}  // namespace vandoria
