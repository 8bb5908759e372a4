#pragma once
#include <memory>
#include <vector>

#include "engine/core/Watched.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsSlot.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
class Rigidbody;
struct RaycastHit;

// What a collider is in the physics world: its kind and its dimensions in its own space
// (before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, Box2D, Circle2D, Polygon2D };
    Kind kind = Kind::Box;
    Vector3 size = Vector3::one();  // box (x and y for Box2D)
    float radius = 0.5f;            // sphere, capsule, circle
    float height = 2.0f;            // capsule, end to end
    int direction = 1;              // capsule axis: 0 X, 1 Y, 2 Z
    std::shared_ptr<Mesh> mesh;     // mesh
    bool convex = true;             // mesh: its convex hull, else its triangles (static colliders)
    std::vector<Vector2> points;    // polygon, about the offset
};

// A shape on an object that the physics world collides and queries. It joins the world
// while it is enabled on an active object. With a Rigidbody on the object or a parent it
// moves with that body; without one it is static and follows its transform.
// Its settings are watched fields: assign them whole (`box->size = {1, 2, 1}`).
class Collider : public Behaviour {
public:
    // Centre in the object's own space.
    Watched<Vector3, Collider> center{this};
    // A trigger reports OnTrigger* and does not push anything.
    Watched<bool, Collider> isTrigger{this, false};

    // The Rigidbody on this object or the nearest parent, else null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    // Casts the ray against this collider alone (trigger or not, whatever its layer): true
    // with the nearest point where it meets the shape within `maxDistance`.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
    virtual ColliderShape shape() const = 0;
    // The shape's centre in the object's space (`center`; 2D colliders' offset).
    virtual Vector3 localCenter() const { return center; }
    // 2D colliders live in the XY plane and meet only each other.
    virtual bool is2D() const { return false; }
    // True when every setting of its shape is a watched field, so the world need not compare
    // the shape at each step (a mesh can change in place).
    virtual bool watchesShape() const { return false; }
    // Called by the watched fields after a write changed one: the world looks at it again.
    void OnFieldChanged();

    // Called when the collider becomes enabled on an active object: it joins the world.
    void OnEnable() override;
    // Called when it is disabled, deactivated or destroyed: it leaves the world.
    void OnDisable() override;

    PhysicsSlot physicsSlot;
};

}  // namespace engine
