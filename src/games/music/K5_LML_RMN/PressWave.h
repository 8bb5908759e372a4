#pragma once
// The wave a bar press leaves: a disc that grows to 2.5 times over 0.5 s while it fades,
// then goes.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PressWave : public engine::Behaviour {
public:
    static constexpr float SECONDS = 0.5f;
    engine::Vector3 baseScale = engine::Vector3::one();

    // Each frame: larger and fainter; gone at the end.
    void Update() override;

private:
    float t_ = 0.0f;
};

}  // namespace vandoria
