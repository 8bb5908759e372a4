#pragma once
// Scales one shared target by a two-finger pinch, capped per axis.
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TwoFingerScaler : public engine::Behaviour {
public:
    // The object being scaled, shared by every scaler (set while a shape is pressed).
    struct State {
        engine::Ref<engine::Transform> ScaleTransform;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<engine::Transform>& ScaleTransform = state().ScaleTransform;

    float initialFingersDistance = 0.0f;  // pixels
    engine::Vector3 initialScale = engine::Vector3::one();
    engine::Vector3 maxClampScale = engine::Vector3(3.0f, 3.0f, 3.0f);

    // Called every frame: with a target and two touches, the pinch step.
    void Update() override;
};

}  // namespace vandoria
