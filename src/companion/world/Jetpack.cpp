/*
 * Flies the object in physics steps: starting builds a path from its current position, and
 * FixedUpdate advances it until progress reaches 1.
 */
#include "companion/world/Jetpack.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(Jetpack);

void Jetpack::InitializeJetPackSequence(const engine::Vector3& end, engine::GameObject* callback, double h) {
    cb = callback;
    path = JetPackPath(transform()->position(), end, speed, h > 0 ? h : height, decayStart, decayAmount);
    jetPackOn = true;
}

void Jetpack::FixedUpdate() {
    if (!jetPackOn) return;
    transform()->SetPosition(path.GetPosition(engine::Time::fixedDeltaTime()));
    if (!path.Finished()) return;
    // The last step can overshoot 1, so the object is set exactly on the end.
    transform()->SetPosition(path.GetEndPosition());
    jetPackOn = false;
    if (engine::GameObject* r = cb.get()) {
        // Cleared before the message, so a new flight begun while handling Done keeps its own
        // callback.
        cb.reset();
        r->SendMessage("Done");
    }
}

}  // namespace vandoria
