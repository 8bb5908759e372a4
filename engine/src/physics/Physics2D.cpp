/*
 * Answers 2D queries by running the world's 3D queries at z = 0 with the flat flag set, which
 * keeps only colliders whose is2D() is true. Ray results pass through Hits and overlap results
 * through Flat, which turn them into 2D types. The single-result calls take the front of those
 * lists: the nearest hit for a ray, but the lowest z for an overlap.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

#include "physics/PhysicsWorld.h"

namespace engine {

namespace {

// Points probe with a small disc: a point on an edge counts as inside.
constexpr float kPointProbe = 1e-3f;

std::vector<Collider2D*> Flat(const std::vector<Collider*>& found) {
    std::vector<Collider2D*> out;
    for (Collider* c : found)
        if (auto* c2 = dynamic_cast<Collider2D*>(c)) out.push_back(c2);
    // Lowest depth first, as 2D pictures stack toward the viewer.
    std::stable_sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        // The stable sort leaves colliders of equal z in the order the world gave them, nearest
        // bounds centre first.
        return a->transform()->position().z < b->transform()->position().z;
    });
    return out;
}

std::vector<RaycastHit2D> Hits(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                               bool all) {
    const auto hits = PhysicsWorld::Get().Ray(Vector3(origin.x, origin.y, 0), Vector3(direction.x, direction.y, 0),
                                              distance, layerMask, QueryTriggerInteraction::UseGlobal, all, true);
    std::vector<RaycastHit2D> out;
    for (const RaycastHit& h : hits) {
        RaycastHit2D r;
        r.collider = dynamic_cast<Collider2D*>(h.collider);
        if (!r.collider) continue;
        r.point = Vector2(h.point.x, h.point.y);
        // Dropping z can shorten the normal, so it is brought back to unit length.
        r.normal = Vector2(h.normal.x, h.normal.y).normalized();
        r.distance = h.distance;
        // The fraction is the share of the asked distance: a hit at 2.5 on a ray of 10 gives 0.25.
        // An infinite or zero distance has no such share and gives 0.
        r.fraction = distance > 0 && distance < Mathf::Infinity ? h.distance / distance : 0.0f;
        out.push_back(r);
    }
    return out;
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody2D() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity2D; }
void Physics2D::SetGravity(const Vector2& g) { PhysicsWorld::Get().gravity2D = g; }

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    auto hits = Hits(origin, direction, distance, layerMask, false);
    // A miss is told by a default result, so callers test its collider before using the other
    // fields.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    return Hits(origin, direction, distance, layerMask, true);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    // The disc has a radius of 0.001, so a point just outside an edge, by less than that, is found
    // too.
    return OverlapCircleAll(point, kPointProbe, layerMask);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
    return Flat(PhysicsWorld::Get().Overlap(true, Vector3(point.x, point.y, 0), Vector3(radius, radius, radius),
                                            Quaternion::identity(), layerMask, QueryTriggerInteraction::UseGlobal,
                                            true));
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
