#pragma once
// The compass view driver for devices without a gyroscope: each frame the object's image of
// the world's right is pulled toward the magnetic field and its image of down toward
// gravity, each by (1 - smooth) of the gap.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class OrientationMan;

class NoGyroButMag : public engine::Behaviour {
public:
    float smooth = 0.9f;
    engine::Ref<OrientationMan> orientationMan;

    // Called before the first frame: switches the compass on.
    void Start() override;
    // Every frame, also while the OrientationMan is disabled.
    void Update() override;

    // Turns `t` about its own axis v x m by -factor * the angle between the local image `v`
    // and the measured `measured` (normalised here); nothing for a reading of no length or
    // vectors already aligned.
    static void Correct(engine::Transform* t, const engine::Vector3& v, const engine::Vector3& measured, float factor);
};

}  // namespace vandoria
