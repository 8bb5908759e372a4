/*
 * Pushes a physics body upward in proportion to its depth: half a unit under at the default force
 * gives 1000; without a body or `sea` it does nothing.
 */
#include "games/logic/PK4_MLN_DFK/RigidbodyFloat.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(RigidbodyFloat);

void RigidbodyFloat::Start() { rb = GetComponent<engine::Rigidbody>(); }

void RigidbodyFloat::FixedUpdate() {
    if (!rb || !sea) return;
    const float h = transform()->position().y + rb->centerOfMass().y;
    const float level = sea->position().y;
    if (level > h) rb->AddForce(engine::Vector3(0, force * (level - h), 0), engine::ForceMode::Force);
}

}  // namespace vandoria
