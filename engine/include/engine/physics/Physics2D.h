#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    Collider2D* collider = nullptr;
    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

// Queries and gravity of the 2D colliders (see Collider2D): nearest first, ties in
// joining order; layer masks by GameObject::layer; triggers count as
// Physics::queriesHitTriggers says.
struct Physics2D {
    static constexpr int DefaultRaycastLayers = Physics::DefaultRaycastLayers;
    static constexpr int AllLayers = Physics::AllLayers;

    static Vector2 gravity();
    static void SetGravity(const Vector2& g);

    // The nearest collider along the ray (a blank hit when none).
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // A collider holding the point, the one that joined first; null when none.
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, int layerMask = AllLayers);
};

}  // namespace engine
