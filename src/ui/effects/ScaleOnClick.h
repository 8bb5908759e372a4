#pragma once
// Scales its object up while it is pressed and back when released, with optional actions on
// press, release and a mouse click on its collider. After ScaleZero it shrinks to nothing
// and stays there whatever the touches.
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

class ScaleOnClick : public engine::Behaviour {
public:
    std::string id;  // a free label for the owner
    engine::Transform* t = nullptr;
    engine::Vector2 initialScaleSize{1.0f, 1.0f};
    engine::Vector2 scaleSize{1.2f, 1.2f};
    float duration = 0.25f;
    LERP_TYPE scaleType = LERP_TYPE::EASE_OUT;
    engine::Coroutine scaleCtrl;
    std::function<void(ScaleOnClick*)> actionOnPointerDown, actionOnPointerUp, actionOnPointerClick;
    bool scaleZero = false;

    // Called when the component exists: takes the transform.
    void Awake() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    // A mouse (or finger) released over the object's collider it went down on.
    void OnMouseUpAsButton() override;
    // Shrinks to zero for good: later releases no longer scale back.
    void ScaleZero();

private:
    void Run(engine::Vector2 from, engine::Vector2 to, bool exponential);
    engine::Routine Scale(engine::Vector2 from, engine::Vector2 to, bool exponential);
};

}  // namespace vandoria
