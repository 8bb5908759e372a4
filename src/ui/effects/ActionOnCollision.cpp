/*
 * Logs the start of each contact, then hands the collision's object to the callback; with no
 * callback set, only the log line remains.
 */
#include "ui/effects/ActionOnCollision.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collision.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ActionOnCollision);

void ActionOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    engine::Debug::Log("Collision Enter");
    if (actionOnCollisionEnter) actionOnCollisionEnter(collision.gameObject);
}

}  // namespace vandoria
