/*
 * Forwards the static 3D physics calls to the world that PhysicsWorld::Get() returns and holds no
 * state of its own. Settings are read and written straight on that world, so they apply to queries
 * made afterwards. Queries return lists the world has already filtered and sorted; the forms that
 * report one hit copy the front of the list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include "physics/PhysicsWorld.h"

namespace engine {

// The three lookups start from the collider, so a hit without one gives null instead of failing.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().gravity = g; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // The last argument asks for the nearest hit only, which is enough to tell whether the list is
    // empty.
    return !PhysicsWorld::Get().Ray(origin, direction, maxDistance, layerMask, q, false).empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    auto hits = PhysicsWorld::Get().Ray(origin, direction, maxDistance, layerMask, q, false);
    if (hits.empty()) return false;
    // The list is sorted by distance, so the front is the nearest hit. On a miss the caller's hit
    // keeps its old value.
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Get().Ray(origin, direction, maxDistance, layerMask, q, true);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // Colliders that the sphere already overlaps at its origin are left out by the sweep, so a
    // cast starting inside one reports what lies beyond it.
    auto hits = PhysicsWorld::Get().SphereSweep(origin, radius, direction, maxDistance, layerMask, q);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    // The first argument picks a sphere, for which the world reads the radius from x alone; the
    // rotation has no effect.
    return PhysicsWorld::Get().Overlap(true, position, Vector3(radius, radius, radius), Quaternion::identity(),
                                       layerMask, q);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Get().Overlap(false, center, halfExtents, orientation, layerMask, q);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

}  // namespace engine
