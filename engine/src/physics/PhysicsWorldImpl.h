#pragma once
// The state behind PhysicsWorld: every collider and body with its Bullet objects, the
// Bullet world, the touching pairs of the last step. Private to src/physics.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

#include "physics/PhysicsShapes.h"
#include "physics/PhysicsWorld.h"

namespace engine {

// A collider in the world: its own collision object when static or a trigger, else a child
// of its body's compound shape.
struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    Rigidbody* owner = nullptr;
    bool standalone = true;
    bullet::ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool warnedEmpty = false;
};

// A body in the world: its Bullet body over the compound of its colliders, and what the
// step keeps between steps.
struct BodyEntry {
    Rigidbody* rb = nullptr;
    uint64_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // compound, or empty
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<Collider*> children;   // by compound child index
    std::vector<Collider*> requested;  // the colliders it was built from, with their keys and poses
    std::vector<bullet::ShapeKey> childKeys;
    std::vector<btTransform> childPoses;
    bullet::TargetMotionState motion;
    bool kinematic = false;
    float appliedMass = -1;
    Vector3 lastPos;
    Quaternion lastRot;
    Vector3 preStepVelocity;
};

// Tags on Bullet objects: which entry they stand for.
enum : int { kTagCollider = 1, kTagBody = 2 };

struct PhysicsWorld::Impl {
    struct Filter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->ShouldPair(static_cast<btCollisionObject*>(p0->m_clientObject),
                                    static_cast<btCollisionObject*>(p1->m_clientObject));
        }
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    uint64_t nextSerial = 1;
    Vector2 gravity2D = Vector2(0, -9.81f);
    std::map<uint64_t, std::unique_ptr<ColliderEntry>> colliders;
    std::map<uint64_t, std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
    uint32_t ignoredLayers[32] = {};
    bool loggedEmptyQuery = false;

    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    std::map<std::pair<uint64_t, uint64_t>, PairState> touching;

    Impl();

    ~Impl();

    Rigidbody* OwnerOf(const btCollisionObject* o) const;

    bool IsFlat(const btCollisionObject* o) const;

    int LayerOf(const btCollisionObject* o) const;

    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;

    // The collider behind a Bullet object and the compound child index a contact or hit names.
    Collider* ColliderAt(const btCollisionObject* o, int childIndex) const;

    uint64_t SerialOf(const Collider* c) const;

    bool flatQuery = false;  // set while a 2D query runs

    bool Passes(const Collider* c, int layerMask, QueryTriggerInteraction q, bool hitTriggers) const;

    bool EmptyForQueries();

    void AddStandalone(ColliderEntry& e);

    void DropStandalone(ColliderEntry& e);

    void DropBody(BodyEntry& b);

    // Builds or rebuilds a body whose colliders, shapes or kind changed.
    void BuildBody(BodyEntry& b, std::vector<Collider*> children, std::vector<bullet::ShapeKey> keys,
                   std::vector<btTransform> poses);

    // Brings every entry up to its component: ownership, shapes, poses, body settings.
    void Sync(float dt);

    void ApplySettings(BodyEntry& b, float dt);

    void WriteBack();

    Vector3 VelocityOf(Rigidbody* rb) const;

    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::vector<ContactPoint> contacts;  // as seen from a
    };

    // The pairs touching after the step, keyed by the colliders' serials (lower first).
    std::map<std::pair<uint64_t, uint64_t>, Touch> CollectTouches();

    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;
        Vector3 velocityA, velocityB;
    };

    static bool IsDynamic(Rigidbody* rb) { return rb && !rb->isKinematic; }

    std::vector<Event> Events();

    static std::vector<Ref<Behaviour>> Receivers(Collider* c);

    static Collision MakeCollision(Collider* other, const std::vector<ContactPoint>& contacts, bool flip,
                                   const Vector3& selfVelocity, const Vector3& otherVelocity);

    static void Deliver2D(const Event& e, Collider* self, Collider* other, bool flip, const Vector3& vSelf,
                          const Vector3& vOther);

    static void Deliver(const Event& e, Collider* self, Collider* other, bool flip, const Vector3& vSelf,
                        const Vector3& vOther);

    void Dispatch(const std::vector<Event>& events);
};

}  // namespace engine
