#pragma once
// A trigger of the tilt maze (a hole or the goal): the ball entering it runs the action.
#include <functional>

#include "engine/scene/Component.h"

namespace vandoria {

class MazeObstacle : public engine::Behaviour {
public:
    std::function<void()> onCollide;

    // Only the ball ("sphere..." by name) sets it off.
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace vandoria
