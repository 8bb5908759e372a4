#pragma once
// A painted shape: a press makes it the pinch target and stops the view turning; while held
// it follows the pointer at its depth on screen; the release gives both back.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class DAR_Shape : public engine::Behaviour {
public:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    float depth_ = 0.0f;        // screen depth at the press
    engine::Vector3 offset_;    // from the pointer's point to the shape's centre
};

}  // namespace vandoria
