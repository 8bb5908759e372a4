#pragma once
// Two movers of the login screens. UIPositionObject places a UI element a percentage of the
// canvas height below its anchor and glides it back there on request; UIMoveCompanion
// carries an object to a target point and stops there. Both move at the physics step.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIPositionObject : public engine::Behaviour {
public:
    float percentage = 0.0f;         // distance below the anchor, % of the canvas height
    float percentageiOS = 0.0f;      // scene values; the Android one, when not 0, replaces
    float percentageAndroid = 0.0f;  // `percentage` on Android
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 originalPosition{0.0f, 0.0f};
    bool move = false;
    engine::Vector2 target{0.0f, 0.0f};
    float speed = 0.0f;

    // Called before the first frame: placed at (0, -canvas height × percentage / 100).
    void Start() override;
    // Glides back to the starting place at `s` units per second.
    void MoveToOriginalPosition(float s);
    void FixedUpdate() override;
};

class UIMoveCompanion : public engine::Behaviour {
public:
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 targetPosition{0.0f, 0.0f, 0.0f};
    float speed = 1.0f;
    bool move = false;

    // Called before the first frame: remembers where it starts.
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace vandoria
