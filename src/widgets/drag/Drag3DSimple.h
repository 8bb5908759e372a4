#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// Drags an object on a camera-facing plane (perspective) or in x and y (orthographic),
// perhaps scaled while held, with an eased return and the 2D and 3D hits at release for
// the game to read.
class Drag3DSimple : public engine::Behaviour {
public:
    using Action = std::function<void(Drag3DSimple*)>;

    std::string id;
    engine::Ref<engine::Transform> t;
    engine::Vector3 mousePos;
    std::vector<engine::Ref<engine::Collider2D>> lastHits2D;
    std::vector<engine::RaycastHit> lastHits3D;  // read in actionOnMouseUp
    Action actionOnMouseUp, actionOnMouseDown, actionOnMouseDrag;
    bool scaleOnClick = false;
    float scalePercentageOnClick = 1;
    engine::Vector3 initialScale, clickedScale;
    engine::Vector3 initialPosition;
    bool perspectiveProjection = false;
    engine::Ref<engine::GameObject> rayTarget;
    engine::Coroutine scaleAnimation, interpolatingMovement;

    // Called before the first frame: its scales and return position.
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void SetRayZPos(engine::GameObject* target) { rayTarget = target; }
    void Trigger3DRaycast();
    void ReturnToInitialPosition();
    void UpdateInitialPosition(const engine::Vector3& position) { initialPosition = position; }
    engine::Vector3 GetWorldPositionOnPlane(const engine::Vector3& screen, const engine::Vector3& world) const;

    engine::Routine AnimateScaleOnClick();
    engine::Routine ResetScale();
    engine::Routine InterpolateToInitialPosition();

private:
    void Raycast3D(float towardCamera);
};

}  // namespace vandoria
