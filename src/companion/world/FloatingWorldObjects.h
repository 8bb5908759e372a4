#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Bobs a world prop up and down about its rest height.
class FloatingWorldObjects : public engine::Behaviour {
public:
    float positionY = 0.0f;
    float amplitude = 0.25f;  // scene
    float speed = 1.0f;       // radians per second, scene
    bool random = false;      // scene: speed in [1, speed], amplitude in [0, amplitude]

    void Start() override;
    void Update() override;
};

}  // namespace vandoria
