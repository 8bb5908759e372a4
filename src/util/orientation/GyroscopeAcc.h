#pragma once
// The gyroscope view driver with accelerometer correction: the device's rotation rate turns
// the object and 1 % of the gap to gravity is taken back every frame.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class OrientationMan;

class GyroscopeAcc : public engine::Behaviour {
public:
    engine::Ref<OrientationMan> orientationMan;

    // Called before the first frame: switches sensor compensation on, asks for 60 frames.
    void Start() override;
    // Every frame, also while the OrientationMan is disabled.
    void Update() override;
};

}  // namespace vandoria
