#pragma once
// Reports the start of a physics contact to a callback.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class ActionOnCollision : public engine::Behaviour {
public:
    // Called with the other body's object; optional.
    std::function<void(engine::GameObject*)> actionOnCollisionEnter;

    // Called at the fixed step in which a contact with another collider starts.
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace vandoria
