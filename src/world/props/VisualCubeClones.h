#pragma once
// A cube that, while the companion is within 1.7 of the cube's home, circles the companion
// and takes on a colour of its own; otherwise it flies home and back to its colour.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class VisualCubeClones : public engine::Behaviour {
public:
    static constexpr float ORBIT_DISTANCE = 1.7f;
    engine::Ref<engine::Transform> otherObject;
    float distance = 0.0f;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::Color startColor, endColor;
    float velocity = 0.0f;

    // Called before the first frame: speed, home, the companion, the two colours.
    void Start() override;
    void Update() override;

private:
    void SetColor(const engine::Color& c);
    engine::Color CurrentColor() const;
};

}  // namespace vandoria
