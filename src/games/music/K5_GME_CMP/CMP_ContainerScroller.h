#pragma once
// The instrument panel's vertical drag scroller: held, the panel follows the finger up and
// down, stopping once past `maxAxis` going up or below `minAxis` going down.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CMP_ContainerScroller : public engine::Behaviour {
public:
    bool mouseDown = false;
    float maxAxis = 10.0f;  // the panel's highest y (world); the scene sets it for its screen
    float minAxis = 5.0f;   // its lowest
    engine::Vector3 startMousePos, startPos, initialPosition;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    // The collider (2, colSize) centred for a list of `instSpacing` steps; the current
    // position becomes the initial one.
    void Init(float colSize, float instSpacing);
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Update() override;
};

}  // namespace vandoria
