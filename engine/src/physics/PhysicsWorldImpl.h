#pragma once
// The state behind PhysicsWorld: every collider and body with its Bullet objects, the
// Bullet world, the touching pairs of the last step. Private to src/physics.
#include <cstddef>
#include <map>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

#include "physics/PhysicsShapes.h"
#include "physics/PhysicsWorld.h"

namespace engine {

struct BodyEntry;

// One level of a transform chain as last synced: a later sync that finds every level the
// same skips the collider without computing a pose.
struct ChainLink {
    const Transform* t = nullptr;
    Vector3 position, scale;
    Quaternion rotation;
};

// A collider in the world: its own collision object when static or a trigger, else a child
// of its body's compound shape.
struct ColliderEntry {
    explicit ColliderEntry(std::pmr::memory_resource* pool) : chain(pool) {}
    Collider* collider = nullptr;  // not read once departed: the component may be gone
    const GameObject* gameObject = nullptr;  // its key in Impl::onObject
    ColliderEntry* prevOnObject = nullptr;
    ColliderEntry* nextOnObject = nullptr;
    ColliderEntry* nextDeparted = nullptr;  // removed: leaves the world at the next sync
    uint64_t serial = 0;
    size_t listIndex = 0;  // place in Impl::colliderList
    Rigidbody* owner = nullptr;
    BodyEntry* ownerEntry = nullptr;
    size_t memberIndex = 0;  // place in ownerEntry->members
    bool standalone = true;
    bool ownerDirty = true;   // the body it belongs to must be found again
    bool poseDirty = true;    // shape and pose must be checked against the component
    bool needsObject = true;  // standalone without its collision object made yet
    bool riding = false;      // a trigger on a body: in Impl::riders
    size_t riderIndex = 0;
    bullet::ShapeKey key;
    Vector3 center;
    bool trigger = false;
    std::pmr::vector<ChainLink> chain;  // from its transform up to the root, or to its body's transform
    bullet::Pooled<btCollisionShape> shape;
    bullet::Pooled<btCollisionObject> object;
    bool warnedEmpty = false;
    bool queued = false;  // in Impl::changedColliders
    size_t queueIndex = 0;
    bool polled = false;  // in Impl::polled: its shape is compared at every sync
    size_t polledIndex = 0;
};

// A body in the world: its Bullet body over the compound of its colliders, and what the
// step keeps between steps.
struct BodyEntry {
    explicit BodyEntry(std::pmr::memory_resource* pool) : members(pool), childShapes(pool), children(pool) {}
    Rigidbody* rb = nullptr;  // not read once departed
    const GameObject* gameObject = nullptr;
    BodyEntry* nextDeparted = nullptr;
    uint64_t serial = 0;
    size_t listIndex = 0;                 // place in Impl::bodyList
    std::pmr::vector<ColliderEntry*> members;  // colliders whose nearest body this is, triggers included
    bool shapeDirty = true;               // its compound must be built again
    Vector3 builtScale;
    CollisionDetectionMode builtDetection = CollisionDetectionMode::Discrete;
    float ccdRadius = 0.0f;  // the swept sphere of a continuous body; 0 for discrete ones
    bullet::Pooled<btRigidBody> body;
    bullet::Pooled<btCollisionShape> shape;  // compound, or empty
    std::pmr::vector<bullet::Pooled<btCollisionShape>> childShapes;
    std::pmr::vector<Collider*> children;  // by compound child index
    bullet::TargetMotionState motion;
    bool kinematic = false;
    int bulletIndex = -1;  // place in the Bullet world's list of moving bodies
    float appliedMass = -1;
    Vector3 lastPos;
    Quaternion lastRot;
    Vector3 preStepVelocity;
    bool queued = false;  // in Impl::changedBodies
    size_t queueIndex = 0;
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

    // The entries and what they keep, so a world that ends frees a few blocks, not each.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::polymorphic_allocator<> alloc{&pool};
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    uint64_t nextSerial = 1;
    Vector2 gravity2D = Vector2(0, -9.81f);
    // Entries in no order (removal swaps the last into the gap), found by component.
    // Each component holds its entry in its physicsSlot.
    std::vector<ColliderEntry*> colliderList;
    std::vector<BodyEntry*> bodyList;
    std::vector<ColliderEntry*> riders;  // triggers riding on bodies, moved after each step

    // What a sync looks at: the entries that may have changed since the last one (null where
    // one left since), found from the moved transforms and the watched fields. Colliders whose
    // shape is not watched (meshes, polygons) are compared at every sync.
    std::vector<ColliderEntry*> changedColliders;
    std::vector<BodyEntry*> changedBodies;
    std::vector<ColliderEntry*> polled;
    // The entries on each object, to find them from a moved transform.
    struct OnObject {
        ColliderEntry* colliders = nullptr;  // linked through ColliderEntry::nextOnObject
        BodyEntry* body = nullptr;
    };
    std::pmr::unordered_map<const GameObject*, OnObject> onObject{&pool};
    // Entries removed since the last sync, in order. A removal only marks its entry, so a
    // whole scene or player ending costs no work per entry beyond its own freeing; the next
    // sync takes them out of the world and the lists before anything else.
    ColliderEntry* departedColliders = nullptr;
    ColliderEntry** departedCollidersEnd = &departedColliders;
    BodyEntry* departedBodies = nullptr;
    BodyEntry** departedBodiesEnd = &departedBodies;
    void Depart(ColliderEntry& e);
    void Depart(BodyEntry& b);
    void FlushDeparted();
    void Erase(ColliderEntry& e);
    void Erase(BodyEntry& b);
    std::vector<Transform*> moved;       // scratch for TakeMoves
    std::vector<const Transform*> walk;  // scratch for TakeMoves
    void Queue(ColliderEntry& e);
    void Queue(BodyEntry& b);
    void Unqueue(ColliderEntry& e);
    void Unqueue(BodyEntry& b);
    void MarkShape(BodyEntry& b);
    // Queues the entries on the transforms moved since the last sync and below them.
    void TakeMoves();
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
    // In and out of the Bullet world; out in constant time (Bullet's own removal searches
    // its list of moving bodies).
    void AddToWorld(BodyEntry& b);
    void RemoveFromWorld(BodyEntry& b);

    // Builds or rebuilds a body whose colliders, shapes or kind changed.
    void BuildBody(BodyEntry& b);

    // Brings the entries up to their components: what changed since the last sync (owners,
    // shapes, poses), then the bodies' settings. A query passes dt 0.
    void Sync(float dt);
    void SyncCollider(ColliderEntry& e);
    void FindOwner(ColliderEntry& e);
    void Join(ColliderEntry& e, BodyEntry* b);
    void Leave(ColliderEntry& e);
    void SetRider(ColliderEntry& e, bool riding);
    // Wakes the bodies whose boxes meet the object's box (its support may have gone).
    void WakeAround(const btCollisionObject* o);
    void WakeIn(const btVector3& mn, const btVector3& mx);
    // Boxes of objects that left: the bodies in them wake at the next sync (so a world torn
    // down at once wakes nothing).
    std::vector<std::pair<btVector3, btVector3>> leftBoxes;
    void LeaveBox(const btCollisionObject* o);
    // Drops the pairs in contact that the layer matrix now refuses, waking their bodies;
    // refreshes the pairs of the two layers when it allows them again.
    void RefilterPairs(int a, int b, bool ignore);

    void ApplySettings(BodyEntry& b, float dt);
    // The body's pose from its transform (or its pending move): all a query needs.
    void ApplyPose(BodyEntry& b, bool forQuery);
    bool NeedsBuild(const BodyEntry& b) const;

    // Steps the world; bodies with continuous detection do not pass through solid colliders.
    void SweepFastBodies(float dt);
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
