#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Drags a 3D object on a camera-facing plane toward one target, sliding it in depth from
// its start distance to the target's as it nears it, a little nearer the camera while held.
// Within `range` of the target it stops, reports once and takes no more presses.
class Drag2Target : public engine::Behaviour {
public:
    bool dragging = false;
    engine::Vector3 lastMousePosition;
    engine::Vector3 initPos;
    engine::Ref<engine::GameObject> target;
    float range = 2;
    std::function<void()> onTargetReach;
    std::function<bool()> onTargetGrab;
    bool inTarget = false;
    float grabPopOffset = 1.3f;

    // N · (P − O).
    static float PlaneDis(const engine::Vector3& normal, const engine::Vector3& planePoint, const engine::Vector3& p);
    // Where the line through o along d meets the plane through O with normal N.
    static engine::Vector3 RayPlaneTest(const engine::Vector3& o, const engine::Vector3& d,
                                        const engine::Vector3& normal, const engine::Vector3& planePoint);

    // Called before the first frame: records the start.
    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Called each frame: the drag step while held and short of the target.
    void Update() override;

    void ResetDrag();
    void ResetDrag(const engine::Vector3& position);
};

}  // namespace vandoria
