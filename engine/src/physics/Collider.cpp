/*
 * Works out a collider's world bounds and casts rays against one collider, and keeps the physics
 * world told of colliders that come, change or go. The bounds start from the description that
 * shape() returns, so a single switch serves the 3D, 2D and mesh kinds. Enabling adds the collider
 * to the world, a field change reports it and disabling removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "physics/PhysicsWorld.h"
namespace engine {

ENGINE_COPYABLE(BoxCollider);
ENGINE_COPYABLE(SphereCollider);
ENGINE_COPYABLE(CapsuleCollider);

// Each class's table of virtual functions lives here, so using the class links this declaration.
BoxCollider::~BoxCollider() = default;
SphereCollider::~SphereCollider() = default;
CapsuleCollider::~CapsuleCollider() = default;

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (!enabled() || !gameObject()->activeInHierarchy()) return false;
    // Other colliders may lie in front of this one, so all hits are asked for and searched.
    // Collide lets a trigger collider find itself whatever the global trigger setting is.
    for (const RaycastHit& h :
         Physics::RaycastAll(ray, maxDistance, Physics::AllLayers, QueryTriggerInteraction::Collide)) {
        if (h.collider != this) continue;
        hitInfo = h;
        return true;
    }
    return false;
}

Bounds Collider::bounds() const {
    const ColliderShape s = shape();
    const Vector3 center = localCenter();
    Bounds local;
    switch (s.kind) {
        case ColliderShape::Kind::Box: local = Bounds(center, s.size); break;
        case ColliderShape::Kind::Sphere: local = Bounds(center, Vector3::one() * (2.0f * s.radius)); break;
        case ColliderShape::Kind::Capsule: {
            Vector3 size = Vector3::one() * (2.0f * s.radius);
            // The height counts the round ends, so it is never less than the diameter: radius 0.5
            // and height 2 along axis 1 give (1, 2, 1), while height 0.4 gives 1 on that axis.
            size[std::clamp(s.direction, 0, 2)] = std::max(s.height, 2.0f * s.radius);
            local = Bounds(center, size);
            break;
        }
        case ColliderShape::Kind::Box2D: local = Bounds(center, Vector3(s.size.x, s.size.y, 0)); break;
        case ColliderShape::Kind::Circle2D: local = Bounds(center, Vector3(2 * s.radius, 2 * s.radius, 0)); break;
        case ColliderShape::Kind::Polygon2D: {
            if (s.points.empty()) {
                local = Bounds(center, {});
                break;
            }
            // Starting from the first point keeps the centre out of the box when the outline lies
            // to one side of it.
            local = Bounds(center + Vector3(s.points[0].x, s.points[0].y, 0), {});
            for (const Vector2& p : s.points) local.Encapsulate(center + Vector3(p.x, p.y, 0));
            break;
        }
        case ColliderShape::Kind::Mesh:
            local = s.mesh ? Bounds(center + s.mesh->bounds.center, s.mesh->bounds.size()) : Bounds(center, {});
            break;
    }
    return Renderer::TransformBounds(local, transform()->localToWorldMatrix());
}

void Collider::OnFieldChanged() {
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Changed(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
    // Without a world there is nothing to leave, so a null from TryGet just ends the call.
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Remove(this);
}

}  // namespace engine
