#pragma once
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Reports where a press on its object meets its layer: the main camera's ray through the
// finger, up to 100 units, against colliders of the object's own layer only (the nearest
// hit, which may be another object of that layer).
class ActionOnMouseClick : public engine::Behaviour {
public:
    static constexpr float MAX_DISTANCE = 100.0f;

    std::function<void(ActionOnMouseClick*)> onClick;
    engine::Vector3 lastClickedPoint;  // the last hit point

    // Called when a finger goes down on the object.
    void OnMouseDown() override;
};

}  // namespace vandoria
