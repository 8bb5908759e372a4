#pragma once
// The line from one found letter to the next: a "tail" stretched between the two points
// and a "head" in its middle.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class LetterLink : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> head, tail;  // the children "head" and "tail"
    float lmul = 100.0f;
    float rad = 2.0f;

    // Placed at A looking at B; the tail (rad, D x lmul, rad), the head at D / 2.
    void SetPoints(const engine::Vector3& A, const engine::Vector3& B);
};

}  // namespace vandoria
