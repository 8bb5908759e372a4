#pragma once
// An on-screen stick: while its knob is held the knob follows the pointer within
// `maxMovRadius` of the stick's centre, and X, Y give its place in [-1, 1].
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Joystick : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ball;  // the knob, a child of the stick
    bool dragging = false;
    float maxMovRadius = 0.1f;  // in the knob's parent units
    engine::Vector3 refp;       // knob minus pointer at the grab

    float X() const;
    float Y() const;
    // Bound to the knob's press.
    void StartDrag();
    void EndDrag();

    // Enabling the stick lets the knob go back to the centre.
    void OnEnable() override;
    // Every frame while held: the knob follows the pointer; a lifted finger lets it go.
    void Update() override;

    // The first pointer's position (first finger, else the mouse) and whether it was let
    // go this frame.
    static engine::Vector3 Pointer();
    static bool Released();
};

}  // namespace vandoria
