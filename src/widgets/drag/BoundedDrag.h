#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "util/domains/BoxDomain.h"

namespace vandoria {

// Drags an object on a camera-facing plane, kept inside the box of its `limit`.
class BoundedDrag : public engine::Behaviour {
public:
    bool dragging = false;
    engine::Vector3 lastMousePosition;
    engine::Ref<BoxDomain> limit;

    void OnMouseDown() override;
    void OnMouseUp() override { dragging = false; }
    // Called each frame: follows the finger while held, then clamps into the box.
    void Update() override;
};

}  // namespace vandoria
