#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Player.h"

namespace engine {

class Collider;
class Rigidbody;
struct ColliderEntry;
struct BodyEntry;

// The current player's physics world on Bullet: the colliders and bodies that joined it,
// one simulation step per fixed step, the contact bookkeeping behind the OnCollision* and
// OnTrigger* calls, and the queries behind Physics. Made on first use.
class PhysicsWorld : public PlayerService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get();
    // The world when the current player has one, else null (nothing to leave).
    static PhysicsWorld* TryGet();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    // A setting of the collider's shape changed: the next query or step looks at it again.
    void Changed(Collider* c);

    // One step of dt: poses in, simulate, poses out, contact calls.
    void Step(float dt);
    void Sync();

    Vector3 gravity;
    Vector2 gravity2D = Vector2(0, -9.81f);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // `flat` queries see the 2D colliders only, others the 3D ones only.
    std::vector<RaycastHit> Ray(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                QueryTriggerInteraction q, bool all, bool flat = false);
    std::vector<RaycastHit> SphereSweep(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, int layerMask, QueryTriggerInteraction q);
    std::vector<Collider*> Overlap(bool sphere, const Vector3& center, const Vector3& halfExtents,
                                   const Quaternion& orientation, int layerMask, QueryTriggerInteraction q,
                                   bool flat = false);

    struct Impl;

    // The entry a collider or body holds while it is in the world, else null.
    static ColliderEntry* EntryOf(const Collider* c);
    static BodyEntry* EntryOf(const Rigidbody* rb);

private:
    static void SetEntry(Collider* c, ColliderEntry* e);
    static void SetEntry(Rigidbody* rb, BodyEntry* b);
    std::unique_ptr<Impl> impl_;
    Player* player_;
    int hook_ = 0;
};

}  // namespace engine
