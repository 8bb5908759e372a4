#include "world/effectors/GateRays.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include "world/effectors/RideZone.h"

namespace vandoria::GateRays {

namespace {
// The first thing along the ray: 0 nothing, 1 the companion, 2 something else.
int Cast(const engine::Vector3& from, const engine::Vector3& dir, float length) {
    engine::RaycastHit hit;
    // Every layer: the companion sits on "Ignore Raycast", out of the taps' rays.
    if (!engine::Physics::Raycast(from, dir, hit, length, engine::Physics::AllLayers)) return 0;
    return hit.collider && hit.collider->gameObject()->tag == RideZone::COMPANION_TAG ? 1 : 2;
}
}  // namespace

Side Look(const engine::Transform* gate, float length) {
    const engine::Vector3 from = gate->position();
    const int ahead = Cast(from, gate->forward(), length);
    if (ahead != 0) return ahead == 1 ? Side::Front : Side::None;
    return Cast(from, gate->forward() * -1.0f, length) == 1 ? Side::Back : Side::None;
}

}  // namespace vandoria::GateRays
