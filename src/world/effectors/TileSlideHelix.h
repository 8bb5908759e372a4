#pragma once
// The helical slide: the companion at its zone (0.7 at the first path point) is carried through the path
// points in 3 s. Only the hint markers are hidden; hints stay enabled.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileSlideHelix : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pathContainer;
    std::vector<engine::Ref<engine::Transform>> path;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.7f;
    bool isEntering = false;

    // Called when created: the path points are the container's children, in order.
    void Awake() override;
    void FixedUpdate() override;

    void Interaction();
    void Done();
};

}  // namespace vandoria
