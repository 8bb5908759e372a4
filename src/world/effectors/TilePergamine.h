#pragma once
// The straight slide: the companion at the start border slides to the target at 2 units
// per second (the companion's straight tween); ready again 1 s after the arrival.
#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TilePergamine : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startBorder;
    engine::Ref<engine::Transform> target;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.5f;
    bool isEntering = false;

    // Called before the first frame: the zone at the start border.
    void Start() override;
    void Update() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    void ReEnable() { isEntering = false; }
};

}  // namespace vandoria
