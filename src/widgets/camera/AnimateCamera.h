#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

// Moves its camera to a stage position over a time along an easing curve.
class AnimateCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> t;  // the camera's placement
    engine::Coroutine zoom;            // the running move

    // Called when created: the camera's placement is taken.
    void Awake() override;
    // Stops the running move and starts a new one from where the camera is now.
    void ZoomTo(engine::Vector3 newPos, float seconds, LERP_TYPE movementType);
    // The move: its start read as a world position, each step written as a local one (for an
    // unparented camera the two agree).
    engine::Routine ZoomToRtn(engine::Vector3 newPos, float seconds, LERP_TYPE movementType);
};

}  // namespace vandoria
