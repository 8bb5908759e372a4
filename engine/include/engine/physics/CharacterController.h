#pragma once
// A walker that is stopped by colliders without being pushed by them: `Move` carries its
// object by a displacement, sliding along what it meets, and `SimpleMove` walks at a speed
// with gravity. The body is an upright capsule around `center`; it needs no collider of its
// own (give it none, or it meets itself).
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CharacterController : public Behaviour {
public:
    enum CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

    float radius = 0.3f;
    float height = 1.6f;
    Vector3 center;            // of the capsule, in the object's space (unscaled)
    float stepOffset = 0.3f;   // ledges up to this height are climbed
    float skinWidth = 0.02f;   // kept between the body and what it meets
    int layerMask = ~(1 << 2); // what stops it: all but "Ignore Raycast"

    bool isGrounded() const { return grounded_; }
    Vector3 velocity() const { return velocity_; }
    int collisionFlags() const { return flags_; }

    // Carries the object by `motion` (world units), stopping at and sliding along colliders;
    // gives the sides that touched something.
    int Move(const Vector3& motion);
    // Walks at `speed` (units a second, its vertical part ignored) for this frame, falling
    // with gravity while not grounded; true when grounded afterwards.
    bool SimpleMove(const Vector3& speed);

private:
    // The body's middle in world space.
    Vector3 Middle() const;
    bool grounded_ = false;
    Vector3 velocity_;
    float fall_ = 0.0f;  // downward speed while airborne
    int flags_ = None;
};

}  // namespace engine
