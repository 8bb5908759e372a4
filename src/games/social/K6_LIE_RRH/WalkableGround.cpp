#include "games/social/K6_LIE_RRH/WalkableGround.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(WalkableGround);

namespace {

// How far below a walker ground is still its ground (off a platform's edge); deeper is a gap.
constexpr float DROP = 3.0f;

}  // namespace

bool WalkableGround::GroundUnder(float x, float y, float z, float step, float& ground) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Vector3(x, y + step, z), engine::Vector3(0, -1, 0), hit, step + DROP,
                                  WALKABLE_MASK, engine::QueryTriggerInteraction::Ignore))
        return false;
    ground = hit.point.y;
    return true;
}

void WalkableGround::LateUpdate() {
    const engine::Vector3 p = transform()->position();
    float ground = 0;
    if (!GroundUnder(p.x, p.y, p.z, stepHeight, ground) || ground == p.y) return;
    transform()->SetPosition(engine::Vector3(p.x, ground, p.z));
    // A body's move still waiting for its step would put the old height back.
    if (auto* rb = GetComponent<engine::Rigidbody>(); rb && rb->isKinematic) {
        const engine::Vector3 next = rb->position();
        if (next != transform()->position()) rb->MovePosition(engine::Vector3(next.x, ground, next.z));
    }
}

}  // namespace vandoria
