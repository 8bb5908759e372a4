#pragma once
// A number cell's slow drift over the play field: straight on towards a random point of
// the view, and kept inside it. A cell pushed or dragged out snaps back to the border and
// takes a new heading; one that leaves the camera's view takes a new heading too.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria::Cells {

class Mover : public engine::Behaviour {
public:
    float movementSpeed = 3.0f;
    bool moving = false;
    float S = 0.37f;  // of the cell's scale kept clear of the view's edges
    // The per-frame clamp; a merge turns it off while the cell slides onto the other.
    bool clamp = true;
    engine::Vector3 direction;

    // Called before the first frame: the drift routine starts.
    void Start() override;
    // Every frame after the routines: a picture that left the view gives a new heading;
    // then the clamp.
    void LateUpdate() override;
    // End of a frame in which the cell left every camera's view: a new heading.
    void OnBecameInvisible() override { moving = false; }

    // The rectangle the cell's centre stays in: the main camera's view at the cell's depth,
    // shrunk by its x scale times S on each side (min in x, y; max in z, w).
    engine::Vector4 Area() const;

private:
    engine::Routine Drift();
    bool seen_ = false;  // the picture was in view at the last frame's end
};

}  // namespace vandoria::Cells
