/*
 * Filters trigger contacts down to rigid bodies and passes the body's object to the matching
 * callback. The three handlers share one filter, Validate, and with repeats off also one list of
 * seen ids, so a contact of one kind affects the later ones until Reset.
 */
#include "widgets/scene/ActionOnTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(ActionOnTrigger);

// Written by hand because the reference member deletes the implicit assignment; the alias stays
// bound to this object's own flag.
ActionOnTrigger& ActionOnTrigger::operator=(const ActionOnTrigger& o) {
    Behaviour::operator=(o);
    actionOnTriggerEnter = o.actionOnTriggerEnter;
    actionOnTriggerStay = o.actionOnTriggerStay;
    actionOnTriggerExit = o.actionOnTriggerExit;
    canRepeatTriggerEnterObject = o.canRepeatTriggerEnterObject;
    validateByTag = o.validateByTag;
    tag = o.tag;
    return *this;
}

void ActionOnTrigger::Reset() { enteredObjects.clear(); }

GameObject* ActionOnTrigger::Validate(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    // A collider without a body is dropped here and leaves no record.
    if (!body) return nullptr;
    GameObject* o = body->gameObject();
    bool valid = true;
    if (!canRepeatTriggerEnterObject) {
        const uint64_t id = o->GetInstanceID();
        valid = std::find(enteredObjects.begin(), enteredObjects.end(), id) == enteredObjects.end();
        // Recorded before the tag is looked at: a body of the wrong tag is remembered too.
        if (valid) enteredObjects.push_back(id);
    }
    if (valid && validateByTag) valid = o->CompareTag(tag);
    return valid ? o : nullptr;
}

void ActionOnTrigger::OnTriggerEnter(Collider& other) {
    // Runs before the action is tested, so an enter uses up a body's single pass even with no
    // enter action set.
    GameObject* o = Validate(other);
    if (o && actionOnTriggerEnter) actionOnTriggerEnter(o);
}

void ActionOnTrigger::OnTriggerStay(Collider& other) {
    GameObject* o = Validate(other);
    if (o && actionOnTriggerStay) actionOnTriggerStay(o);
}

void ActionOnTrigger::OnTriggerExit(Collider& other) {
    GameObject* o = Validate(other);
    if (o && actionOnTriggerExit) actionOnTriggerExit(o);
}

}  // namespace vandoria
