#pragma once
// A cog wheel: its body ("cog_wheel_body") turns `speed` degrees about its own Y axis each
// physics step; the speed is drawn between `minSpeed` and `maxSpeed` when it is created
// (a draw strictly between -0.5 and 0.5 becomes 1).
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileCogWheel : public engine::Behaviour {
public:
    static inline const char* BODY_NAME = "cog_wheel_body";

    float minSpeed = -2.0f;
    float maxSpeed = 2.0f;
    engine::Ref<engine::Transform> cogWheelBody;
    float speed = 0.0f;

    // Called when created: the speed and the body.
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace vandoria
