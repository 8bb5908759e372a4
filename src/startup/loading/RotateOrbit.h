#pragma once
// Turns its object steadily: rotationVector whole turns (about x, y, z) every timeAnimation
// seconds; a change of any field restarts the turn with the new values.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenBase.h"

namespace vandoria {

class RotateOrbit : public engine::Behaviour {
public:
    engine::LoopType loopType = engine::LoopType::Incremental;
    float timeAnimation = 3.0f;
    engine::Vector3 rotationVector;

    void Update() override;
    void OnDestroy() override;

private:
    engine::TweenPtr turn_;
    engine::LoopType runningLoop_ = engine::LoopType::Restart;
    float runningTime_ = 0.0f;
    engine::Vector3 runningVector_;
};

}  // namespace vandoria
