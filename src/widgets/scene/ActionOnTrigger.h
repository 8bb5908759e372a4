#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace vandoria {

// Reports the rigid bodies entering, staying in and leaving its trigger, by their objects.
// Unless repeats are allowed, a body passes only on its first contact of any kind (its stay
// and exit after its enter are not reported) until Reset(); with `validateByTag` it must
// also carry `tag`. A body is remembered even when its tag fails, so a body re-tagged later
// is not reported either until Reset().
class ActionOnTrigger : public engine::Behaviour {
public:
    std::function<void(engine::GameObject*)> actionOnTriggerEnter;
    std::function<void(engine::GameObject*)> actionOnTriggerStay;
    std::function<void(engine::GameObject*)> actionOnTriggerExit;
    bool canRepeatTriggerEnterObject = false;
    // The same setting under the name the games use.
    bool& canRepeatTriggerEnterGameobject = canRepeatTriggerEnterObject;
    std::vector<uint64_t> enteredObjects;  // identities of the bodies seen
    bool validateByTag = false;
    std::string tag;

    ActionOnTrigger() = default;
    ActionOnTrigger(const ActionOnTrigger&) = delete;
    // An object copy takes the settings and actions; the bodies seen stay the copy's own.
    ActionOnTrigger& operator=(const ActionOnTrigger& o);

    // Forgets the bodies seen, so each can be reported again.
    void Reset();

    // Called at the physics step a collider starts, goes on and stops touching the trigger.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The body's object when it passes, else null.
    engine::GameObject* Validate(engine::Collider& other);
};

}  // namespace vandoria
