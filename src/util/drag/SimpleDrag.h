#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// A 3D object that follows the finger on the plane through it facing the camera, on a
// leash: it never goes farther than `limit` from where it started.
class SimpleDrag : public engine::Behaviour {
public:
    bool dragging = false;
    engine::Vector3 lastMousePosition;  // where the pointer's ray last met the drag plane
    engine::Vector3 initPos;
    float limit = 1;

    // Called before the first frame: the leash's centre.
    void Start() override { initPos = transform()->position(); }
    // A press on the collider starts the drag, its release ends it (wherever the finger is).
    void OnMouseDown() override;
    void OnMouseUp() override { dragging = false; }
    // Called each frame: the object follows the finger while dragged.
    void Update() override;

private:
    // Where the main camera's ray through the pointer meets the camera-facing plane
    // through the object; false without a camera or with the ray along the plane.
    bool PointerOnPlane(engine::Vector3& hit) const;
};

}  // namespace vandoria
