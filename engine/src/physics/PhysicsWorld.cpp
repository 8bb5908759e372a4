#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/input/WorldPointerEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "physics/PointerPicker.h"

namespace engine {

namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;
// Rays and sweeps of infinite length stop here.
constexpr float kFarDistance = 1.0e5f;

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 Ev(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion Eq(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

bool Near(const Vector3& a, const Vector3& b) { return Vector3(a - b).sqrMagnitude() < 1e-10f; }
bool Near(const Quaternion& a, const Quaternion& b) { return std::abs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f; }

// A shape's description and the scale it was built for; a change rebuilds it.
struct ShapeKey {
    ColliderShape::Kind kind{};
    Vector3 size, scale;
    float radius = 0, height = 0;
    int direction = 0;
    const Mesh* mesh = nullptr;
    size_t vertexCount = 0;
    bool operator==(const ShapeKey& o) const {
        return kind == o.kind && Near(size, o.size) && Near(scale, o.scale) && radius == o.radius &&
               height == o.height && direction == o.direction && mesh == o.mesh && vertexCount == o.vertexCount;
    }
};

ShapeKey KeyOf(const ColliderShape& s, const Vector3& scale) {
    ShapeKey k;
    k.kind = s.kind;
    k.size = s.size;
    k.scale = scale;
    k.radius = s.radius;
    k.height = s.height;
    k.direction = s.direction;
    k.mesh = s.mesh.get();
    k.vertexCount = s.mesh ? s.mesh->vertices.size() : 0;
    return k;
}

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// The Bullet shape for a collider at a scale, or null when it has no volume.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vector3& scale) {
    constexpr float kThin = 1e-4f;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half(std::abs(s.size.x * scale.x) * 0.5f, std::abs(s.size.y * scale.y) * 0.5f,
                         std::abs(s.size.z * scale.z) * 0.5f);
            if (std::max({half.x, half.y, half.z}) < kThin) return nullptr;
            half = Vector3::Max(half, Vector3(kThin, kThin, kThin));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // The margin lies inside the box; keep it smaller than the thinnest side.
            box->setMargin(std::min(0.01f, std::min({half.x, half.y, half.z}) * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            const float r = std::abs(s.radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            if (r < kThin) return nullptr;
            return std::make_unique<btSphereShape>(r);
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(s.direction, 0, 2);
            const float along = std::abs(scale[axis]);
            const float across = axis == 0   ? MaxAbs(scale.y, scale.z)
                                 : axis == 1 ? MaxAbs(scale.x, scale.z)
                                             : MaxAbs(scale.x, scale.y);
            const float r = std::abs(s.radius) * across;
            if (r < kThin) return nullptr;
            const float cylinder = std::max(0.0f, std::abs(s.height) * along - 2.0f * r);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Box2D: {
            Vector3 half(std::abs(s.size.x * scale.x) * 0.5f, std::abs(s.size.y * scale.y) * 0.5f, 0.5f);
            if (std::max(half.x, half.y) < kThin) return nullptr;
            half = Vector3::Max(half, Vector3(kThin, kThin, kThin));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            box->setMargin(std::min(0.01f, std::min(half.x, half.y) * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Circle2D: {
            const float r = std::abs(s.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
            if (r < kThin) return nullptr;
            auto disc = std::make_unique<btCylinderShapeZ>(btVector3(r, r, 0.5f));
            disc->setMargin(std::min(0.01f, r * 0.5f));
            return disc;
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh || s.mesh->vertices.size() < 4) return nullptr;
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& v : s.mesh->vertices) hull->addPoint(Bt(Vector3::Scale(v, scale)), false);
            hull->recalcLocalAabb();
            btVector3 mn, mx;
            hull->getAabb(btTransform::getIdentity(), mn, mx);
            if ((mx - mn).length() < kThin) return nullptr;
            hull->setMargin(0.0f);
            return hull;
        }
    }
    return nullptr;
}

// 2D poses lie in the plane z = 0 and turn about Z only.
btTransform Pose(Vector3 p, const Quaternion& q, bool flat) {
    btTransform out;
    if (flat) {
        p.z = 0;
        out.setRotation(Bt(Quaternion::Euler(0, 0, q.eulerAngles().z)));
    } else {
        out.setRotation(Bt(q));
    }
    out.setOrigin(Bt(p));
    return out;
}

// The collider's pose in the world (its centre carried through its transform).
btTransform WorldPose(const Collider* c) {
    const Transform* t = c->transform();
    return Pose(t->TransformPoint(c->localCenter()), t->rotation(), c->is2D());
}

btTransform BodyPose(const Transform* t, bool flat) { return Pose(t->position(), t->rotation(), flat); }

// Kinematic bodies report the pose the world asks them to travel to.
struct TargetMotionState : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform&) override {}
};

}  // namespace

// A collider in the world: its own collision object when static or a trigger, else a child
// of its body's compound shape.
struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    Rigidbody* owner = nullptr;
    bool standalone = true;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool warnedEmpty = false;
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    uint64_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // compound, or empty
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<Collider*> children;   // by compound child index
    std::vector<Collider*> requested;  // the colliders it was built from, with their keys and poses
    std::vector<ShapeKey> childKeys;
    std::vector<btTransform> childPoses;
    TargetMotionState motion;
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

    Impl() {
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_splitImpulse = 1;
    }

    ~Impl() {
        for (auto& [s, e] : colliders)
            if (e->object) world.removeCollisionObject(e->object.get());
        for (auto& [s, e] : bodies)
            if (e->body) world.removeRigidBody(e->body.get());
    }

    Rigidbody* OwnerOf(const btCollisionObject* o) const {
        if (!o) return nullptr;
        if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb;
        if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer())->owner;
        return nullptr;
    }

    bool IsFlat(const btCollisionObject* o) const {
        if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb->is2D();
        return static_cast<ColliderEntry*>(o->getUserPointer())->collider->is2D();
    }

    int LayerOf(const btCollisionObject* o) const {
        if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb->gameObject()->layer;
        return static_cast<ColliderEntry*>(o->getUserPointer())->collider->gameObject()->layer;
    }

    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
        if (!a || !b || a->getUserIndex() == 0 || b->getUserIndex() == 0) return true;
        Rigidbody* ra = OwnerOf(a);
        Rigidbody* rb = OwnerOf(b);
        if (IsFlat(a) != IsFlat(b)) return false;  // 2D and 3D never meet
        if (!ra && !rb) return false;              // two static colliders never meet
        if (ra == rb) return false;                // parts of one body
        const int la = std::clamp(LayerOf(a), 0, 31), lb = std::clamp(LayerOf(b), 0, 31);
        return (ignoredLayers[la] & (1u << lb)) == 0;
    }

    // The collider behind a Bullet object and the compound child index a contact or hit names.
    Collider* ColliderAt(const btCollisionObject* o, int childIndex) const {
        if (!o) return nullptr;
        if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer())->collider;
        if (o->getUserIndex() == kTagBody) {
            auto* b = static_cast<BodyEntry*>(o->getUserPointer());
            if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) return b->children[childIndex];
            return b->children.size() == 1 ? b->children[0] : nullptr;
        }
        return nullptr;
    }

    uint64_t SerialOf(const Collider* c) const {
        auto it = colliderIndex.find(c);
        return it == colliderIndex.end() ? 0 : it->second->serial;
    }

    bool flatQuery = false;  // set while a 2D query runs

    bool Passes(const Collider* c, int layerMask, QueryTriggerInteraction q, bool hitTriggers) const {
        if (!c || c->is2D() != flatQuery) return false;
        if ((layerMask & (1 << std::clamp(c->gameObject()->layer, 0, 31))) == 0) return false;
        if (c->isTrigger) {
            if (q == QueryTriggerInteraction::Ignore) return false;
            if (q == QueryTriggerInteraction::UseGlobal && !hitTriggers) return false;
        }
        return true;
    }

    bool EmptyForQueries() {
        if (!colliders.empty()) return false;
        if (!loggedEmptyQuery) {
            Debug::Log("[Physics] No colliders in the scene; queries find nothing");
            loggedEmptyQuery = true;
        }
        return true;
    }

    void AddStandalone(ColliderEntry& e) {
        const ColliderShape s = e.collider->shape();
        e.key = KeyOf(s, e.collider->transform()->lossyScale());
        e.shape = MakeShape(s, e.key.scale);
        if (!e.shape) {
            if (!e.warnedEmpty) {
                Debug::LogWarning("[Physics] Collider \"" + e.collider->name() + "\" has no volume; it is left out");
                e.warnedEmpty = true;
            }
            return;
        }
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserIndex(kTagCollider);
        e.object->setUserPointer(&e);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (e.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->setActivationState(DISABLE_DEACTIVATION);
        e.object->setWorldTransform(WorldPose(e.collider));
        world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    void DropStandalone(ColliderEntry& e) {
        if (e.object) world.removeCollisionObject(e.object.get());
        e.object.reset();
        e.shape.reset();
    }

    void DropBody(BodyEntry& b) {
        if (b.body) world.removeRigidBody(b.body.get());
        b.body.reset();
        b.shape.reset();
        b.childShapes.clear();
        b.children.clear();
        b.requested.clear();
        b.childKeys.clear();
        b.childPoses.clear();
    }

    // Builds or rebuilds a body whose colliders, shapes or kind changed.
    void BuildBody(BodyEntry& b, std::vector<Collider*> children, std::vector<ShapeKey> keys,
                   std::vector<btTransform> poses) {
        btVector3 linear(0, 0, 0), angular(0, 0, 0);
        const bool hadBody = b.body != nullptr;
        if (hadBody) {
            linear = b.body->getLinearVelocity();
            angular = b.body->getAngularVelocity();
        }
        DropBody(b);
        Rigidbody* rb = b.rb;
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(children.size()));
        for (size_t i = 0; i < children.size(); ++i) {
            auto child = MakeShape(children[i]->shape(), keys[i].scale);
            if (!child) continue;
            compound->addChildShape(poses[i], child.get());
            b.childShapes.push_back(std::move(child));
            b.children.push_back(children[i]);
        }
        if (b.childShapes.empty())
            b.shape = std::make_unique<btEmptyShape>();
        else
            b.shape = std::move(compound);
        // Every collider asked for stays recorded, so an unchanged set is not rebuilt.
        b.requested = std::move(children);
        b.childKeys = std::move(keys);
        b.childPoses = std::move(poses);

        b.kinematic = rb->isKinematic;
        const float mass = b.kinematic ? 0.0f : std::max(rb->mass, 1e-7f);
        btVector3 inertia(0, 0, 0);
        if (!b.kinematic) {
            if (b.childShapes.empty())
                inertia = btVector3(1, 1, 1) * mass;
            else
                b.shape->calculateLocalInertia(mass, inertia);
        }
        b.motion.pose = BodyPose(rb->transform(), rb->is2D());
        btRigidBody::btRigidBodyConstructionInfo info(mass, b.kinematic ? &b.motion : nullptr, b.shape.get(), inertia);
        info.m_startWorldTransform = b.motion.pose;
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kTagBody);
        b.body->setUserPointer(&b);
        if (b.kinematic) {
            b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            b.body->setLinearVelocity(linear);
            b.body->setAngularVelocity(angular);
        }
        b.appliedMass = rb->mass;
        world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        b.lastPos = rb->transform()->position();
        b.lastRot = rb->transform()->rotation();
    }

    // Brings every entry up to its component: ownership, shapes, poses, body settings.
    void Sync(float dt) {
        // Which colliders belong to which body.
        std::unordered_map<BodyEntry*, std::vector<Collider*>> owned;
        for (auto& [serial, e] : colliders) {
            Collider* c = e->collider;
            Rigidbody* rb = c->attachedRigidbody();
            BodyEntry* be = nullptr;
            if (rb) {
                auto it = bodyIndex.find(rb);
                be = it == bodyIndex.end() ? nullptr : it->second;
            }
            e->owner = be ? rb : nullptr;
            const bool standalone = !be || c->isTrigger;
            if (!standalone) {
                owned[be].push_back(c);
                if (e->object) DropStandalone(*e);
                e->standalone = false;
                continue;
            }
            const ShapeKey key = KeyOf(c->shape(), c->transform()->lossyScale());
            const int wantFlags =
                btCollisionObject::CF_STATIC_OBJECT | (c->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
            if (!e->standalone || !(key == e->key) || (e->object && e->object->getCollisionFlags() != wantFlags) ||
                (!e->object && !e->warnedEmpty)) {
                DropStandalone(*e);
                e->standalone = true;
                AddStandalone(*e);
            }
            if (e->object) e->object->setWorldTransform(WorldPose(c));
        }

        for (auto& [serial, b] : bodies) {
            Rigidbody* rb = b->rb;
            Transform* t = rb->transform();
            std::vector<Collider*> children = owned[b.get()];
            // A body takes colliders of its own kind only.
            std::erase_if(children, [rb](const Collider* c) { return c->is2D() != rb->is2D(); });
            std::vector<ShapeKey> keys;
            std::vector<btTransform> poses;
            const btTransform inv = BodyPose(t, rb->is2D()).inverse();
            for (Collider* c : children) {
                keys.push_back(KeyOf(c->shape(), c->transform()->lossyScale()));
                poses.push_back(inv * WorldPose(c));
            }
            bool same = b->body && b->kinematic == rb->isKinematic && children == b->requested;
            for (size_t i = 0; same && i < children.size(); ++i) {
                same = keys[i] == b->childKeys[i] && Near(Ev(poses[i].getOrigin()), Ev(b->childPoses[i].getOrigin())) &&
                       Near(Eq(poses[i].getRotation()), Eq(b->childPoses[i].getRotation()));
            }
            if (!same) BuildBody(*b, std::move(children), std::move(keys), std::move(poses));
            ApplySettings(*b, dt);
        }
        world.updateAabbs();
    }

    void ApplySettings(BodyEntry& b, float dt) {
        Rigidbody* rb = b.rb;
        btRigidBody* body = b.body.get();
        Transform* t = rb->transform();
        Rigidbody::Pending& p = rb->pending();

        if (b.kinematic) {
            Vector3 pos = p.hasMovePosition ? p.movePosition : t->position();
            Quaternion rot = p.hasMoveRotation ? p.moveRotation : t->rotation();
            b.motion.pose = Pose(pos, rot, rb->is2D());
        } else {
            if (b.appliedMass != rb->mass) {
                const float mass = std::max(rb->mass, 1e-7f);
                btVector3 inertia(1, 1, 1);
                if (!b.childShapes.empty()) b.shape->calculateLocalInertia(mass, inertia);
                body->setMassProps(mass, inertia);
                body->updateInertiaTensor();
                b.appliedMass = rb->mass;
            }
            Vector3 pos = t->position();
            Quaternion rot = t->rotation();
            if (p.hasMovePosition) pos = p.movePosition;
            if (p.hasMoveRotation) rot = p.moveRotation;
            if (!Near(pos, b.lastPos) || !Near(rot, b.lastRot)) {
                const btTransform pose = Pose(pos, rot, rb->is2D());
                body->setWorldTransform(pose);
                body->setInterpolationWorldTransform(pose);
                body->activate(true);
                b.lastPos = pos;
                b.lastRot = rot;
            }
            const btVector3 g = rb->is2D() ? Bt(Vector3(gravity2D.x, gravity2D.y, 0)) : world.getGravity();
            body->setGravity(rb->useGravity ? g * rb->gravityFactor() : btVector3(0, 0, 0));
            auto damping = [dt](float d) {
                if (d <= 0 || dt <= 0) return 0.0f;
                return std::clamp(1.0f - std::pow(std::max(0.0f, 1.0f - d * dt), 1.0f / dt), 0.0f, 1.0f);
            };
            body->setDamping(damping(rb->drag), damping(rb->angularDrag));
            const int c = rb->constraints;
            using namespace RigidbodyConstraints;
            body->setLinearFactor(
                btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
            body->setAngularFactor(
                btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
            bool wake = false;
            if (p.hasVelocity) {
                body->setLinearVelocity(Bt(rb->velocity()));
                wake = true;
            }
            if (p.hasAngularVelocity) {
                body->setAngularVelocity(Bt(rb->angularVelocity()));
                wake = true;
            }
            if (p.force.sqrMagnitude() > 0 || p.torque.sqrMagnitude() > 0) {
                body->applyCentralForce(Bt(p.force));
                body->applyTorque(Bt(p.torque));
                wake = true;
            }
            if (p.impulse.sqrMagnitude() > 0 || p.angularImpulse.sqrMagnitude() > 0) {
                body->applyCentralImpulse(Bt(p.impulse));
                body->applyTorqueImpulse(Bt(p.angularImpulse));
                wake = true;
            }
            if (p.sleepRequest == 1) {
                body->setLinearVelocity(btVector3(0, 0, 0));
                body->setAngularVelocity(btVector3(0, 0, 0));
                body->setActivationState(ISLAND_SLEEPING);
            } else if (wake || p.sleepRequest == 2) {
                body->activate(true);
            }
            b.preStepVelocity = Ev(body->getLinearVelocity());
        }
        // Moves wait for the step that carries them out; the rest is consumed now.
        Rigidbody::Pending keep;
        keep.hasMovePosition = p.hasMovePosition && b.kinematic;
        keep.hasMoveRotation = p.hasMoveRotation && b.kinematic;
        keep.movePosition = p.movePosition;
        keep.moveRotation = p.moveRotation;
        p = keep;
    }

    void WriteBack() {
        for (auto& [serial, b] : bodies) {
            Rigidbody* rb = b->rb;
            Transform* t = rb->transform();
            Rigidbody::Pending& p = rb->pending();
            if (b->kinematic) {
                if (p.hasMovePosition) t->SetPosition(p.movePosition);
                if (p.hasMoveRotation) t->SetRotation(p.moveRotation);
                p.hasMovePosition = p.hasMoveRotation = false;
                rb->SetStepResult(Ev(b->body->getLinearVelocity()), Ev(b->body->getAngularVelocity()), false);
                b->lastPos = t->position();
                b->lastRot = t->rotation();
                continue;
            }
            const btTransform& pose = b->body->getWorldTransform();
            if (rb->is2D()) {
                // The plane holds x, y and the turn about Z; the transform keeps its depth and tilt.
                const Vector3 e = t->eulerAngles();
                const Vector3 p = Ev(pose.getOrigin());
                t->SetPosition(Vector3(p.x, p.y, t->position().z));
                t->SetRotation(Quaternion::Euler(e.x, e.y, Eq(pose.getRotation()).eulerAngles().z));
            } else {
                t->SetPosition(Ev(pose.getOrigin()));
                t->SetRotation(Eq(pose.getRotation()));
            }
            b->lastPos = t->position();
            b->lastRot = t->rotation();
            rb->SetStepResult(Ev(b->body->getLinearVelocity()), Ev(b->body->getAngularVelocity()),
                              b->body->getActivationState() == ISLAND_SLEEPING);
        }
        // Triggers riding on bodies follow them.
        for (auto& [serial, e] : colliders)
            if (e->object && e->owner) e->object->setWorldTransform(WorldPose(e->collider));
    }

    Vector3 VelocityOf(Rigidbody* rb) const {
        if (!rb) return {};
        auto it = bodyIndex.find(rb);
        if (it == bodyIndex.end()) return {};
        return it->second->kinematic ? rb->velocity() : it->second->preStepVelocity;
    }

    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::vector<ContactPoint> contacts;  // as seen from a
    };

    // The pairs touching after the step, keyed by the colliders' serials (lower first).
    std::map<std::pair<uint64_t, uint64_t>, Touch> CollectTouches() {
        std::map<std::pair<uint64_t, uint64_t>, Touch> out;
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            if (!ShouldPair(o0, o1)) continue;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                if (pt.getDistance() > kContactOffset) continue;
                Collider* c0 = ColliderAt(o0, pt.m_index0);
                Collider* c1 = ColliderAt(o1, pt.m_index1);
                if (!c0 || !c1 || c0 == c1) continue;
                uint64_t s0 = SerialOf(c0), s1 = SerialOf(c1);
                ContactPoint cp;
                cp.point = Ev(pt.getPositionWorldOnB());
                cp.normal = Ev(pt.m_normalWorldOnB);  // toward body 0
                cp.separation = pt.getDistance();
                if (s0 > s1) {
                    std::swap(s0, s1);
                    std::swap(c0, c1);
                    cp.normal = cp.normal * -1.0f;
                    cp.point = Ev(pt.getPositionWorldOnA());
                }
                cp.thisCollider = c0;
                cp.otherCollider = c1;
                Touch& t = out[{s0, s1}];
                t.a = c0;
                t.b = c1;
                t.contacts.push_back(cp);
            }
        }
        return out;
    }

    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;
        Vector3 velocityA, velocityB;
    };

    static bool IsDynamic(Rigidbody* rb) { return rb && !rb->isKinematic; }

    std::vector<Event> Events() {
        std::vector<Event> events;
        std::map<std::pair<uint64_t, uint64_t>, PairState> next;
        auto now = CollectTouches();
        for (auto& [key, t] : now) {
            const bool trigger = t.a->isTrigger || t.b->isTrigger;
            Rigidbody* ra = t.a->attachedRigidbody();
            Rigidbody* rb = t.b->attachedRigidbody();
            // Solid contacts are reported when a dynamic body takes part.
            if (!trigger && !IsDynamic(ra) && !IsDynamic(rb)) continue;
            auto it = touching.find(key);
            const bool known = it != touching.end() && it->second.trigger == trigger;
            events.push_back(Event{known ? Phase::Stay : Phase::Enter, trigger, t.a, t.b, std::move(t.contacts),
                                   VelocityOf(ra), VelocityOf(rb)});
            next[key] = PairState{t.a, t.b, trigger};
        }
        // Enter and stay come in pair order, exits after them.
        for (auto& [key, st] : touching) {
            auto it = next.find(key);
            const bool still = it != next.end() && it->second.trigger == st.trigger;
            if (!still && st.a && st.b) events.push_back(Event{Phase::Exit, st.trigger, st.a, st.b, {}, {}, {}});
        }
        touching = std::move(next);
        return events;
    }

    static std::vector<Ref<Behaviour>> Receivers(Collider* c) {
        std::vector<Ref<Behaviour>> out;
        auto collect = [&out](GameObject* g) {
            if (!g || !g->activeInHierarchy()) return;
            for (auto& comp : g->components())
                if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
        };
        collect(c->gameObject());
        if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
            collect(rb->gameObject());
        return out;
    }

    static Collision MakeCollision(Collider* other, const std::vector<ContactPoint>& contacts, bool flip,
                                   const Vector3& selfVelocity, const Vector3& otherVelocity) {
        Collision c;
        c.collider = other;
        c.rigidbody = other->attachedRigidbody();
        c.gameObject = other->gameObject();
        c.transform = other->transform();
        c.relativeVelocity = otherVelocity - selfVelocity;
        for (ContactPoint p : contacts) {
            if (flip) {
                p.normal = p.normal * -1.0f;
                std::swap(p.thisCollider, p.otherCollider);
            }
            c.contacts.push_back(p);
        }
        return c;
    }

    static void Deliver2D(const Event& e, Collider* self, Collider* other, bool flip, const Vector3& vSelf,
                          const Vector3& vOther) {
        if (e.phase == Phase::Stay) return;  // 2D contacts report entering and leaving
        const auto receivers = Receivers(self);
        auto* other2D = static_cast<Collider2D*>(other);
        if (e.trigger) {
            for (const auto& r : receivers) {
                Behaviour* b = r.get();
                if (!b || !other) continue;
                if (e.phase == Phase::Enter) b->OnTriggerEnter2D(*other2D);
                if (e.phase == Phase::Exit) b->OnTriggerExit2D(*other2D);
            }
            return;
        }
        Collision2D c;
        c.collider = other2D;
        c.otherCollider = static_cast<Collider2D*>(self);
        c.rigidbody = dynamic_cast<Rigidbody2D*>(other->attachedRigidbody());
        c.otherRigidbody = dynamic_cast<Rigidbody2D*>(self->attachedRigidbody());
        c.gameObject = other->gameObject();
        c.transform = other->transform();
        const Vector3 rel = vOther - vSelf;
        c.relativeVelocity = Vector2(rel.x, rel.y);
        for (const ContactPoint& p : e.contacts) {
            const Vector3 n = flip ? Vector3(p.normal * -1.0f) : p.normal;
            c.contacts.push_back(ContactPoint2D{Vector2(p.point.x, p.point.y), Vector2(n.x, n.y), p.separation});
        }
        for (const auto& r : receivers) {
            Behaviour* b = r.get();
            if (!b) continue;
            if (e.phase == Phase::Enter) b->OnCollisionEnter2D(c);
            if (e.phase == Phase::Exit) b->OnCollisionExit2D(c);
        }
    }

    static void Deliver(const Event& e, Collider* self, Collider* other, bool flip, const Vector3& vSelf,
                        const Vector3& vOther) {
        if (self->is2D()) return Deliver2D(e, self, other, flip, vSelf, vOther);
        const auto receivers = Receivers(self);
        if (e.trigger) {
            for (const auto& r : receivers) {
                Behaviour* b = r.get();
                if (!b || !other) continue;
                if (e.phase == Phase::Enter) b->OnTriggerEnter(*other);
                if (e.phase == Phase::Stay) b->OnTriggerStay(*other);
                if (e.phase == Phase::Exit) b->OnTriggerExit(*other);
            }
            return;
        }
        const Collision c = MakeCollision(other, e.contacts, flip, vSelf, vOther);
        for (const auto& r : receivers) {
            Behaviour* b = r.get();
            if (!b) continue;
            if (e.phase == Phase::Enter) b->OnCollisionEnter(c);
            if (e.phase == Phase::Stay) b->OnCollisionStay(c);
            if (e.phase == Phase::Exit) b->OnCollisionExit(c);
        }
    }

    void Dispatch(const std::vector<Event>& events) {
        for (const Event& e : events) {
            if (!e.a || !e.b) continue;
            Deliver(e, e.a.get(), e.b.get(), false, e.velocityA, e.velocityB);
            if (!e.a || !e.b) continue;
            Deliver(e, e.b.get(), e.a.get(), true, e.velocityB, e.velocityA);
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()), player_(&Player::Current()) {
    gravity = Vector3(0, -9.81f, 0);
    hook_ = player_->AddHook(
        FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); }, HookOrder::First);
    // Presses on world objects find them through the colliders, unless the game picks itself.
    WorldPointerEvents& presses = WorldPointerEvents::current();
    if (!presses.hasPicker()) presses.SetPicker(PickUnderPointer);
}

PhysicsWorld::~PhysicsWorld() { player_->RemoveHook(hook_); }

PhysicsWorld& PhysicsWorld::Get() { return Player::Current().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::TryGet() {
    Player* p = Player::TryCurrent();
    return p ? p->TryService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Add(Collider* c) {
    if (impl_->colliderIndex.count(c)) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = c;
    e->serial = impl_->nextSerial++;
    e->standalone = false;
    impl_->colliderIndex[c] = e.get();
    impl_->colliders[e->serial] = std::move(e);
}

void PhysicsWorld::Remove(Collider* c) {
    auto it = impl_->colliderIndex.find(c);
    if (it == impl_->colliderIndex.end()) return;
    ColliderEntry* e = it->second;
    impl_->DropStandalone(*e);
    // A body holding it rebuilds at the next sync; until then its compound keeps the shape
    // but no longer names the collider.
    for (auto& [s, b] : impl_->bodies) {
        std::replace(b->children.begin(), b->children.end(), c, static_cast<Collider*>(nullptr));
        std::replace(b->requested.begin(), b->requested.end(), c, static_cast<Collider*>(nullptr));
    }
    const uint64_t serial = e->serial;
    impl_->colliderIndex.erase(it);
    impl_->colliders.erase(serial);
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (impl_->bodyIndex.count(rb)) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = rb;
    b->serial = impl_->nextSerial++;
    impl_->bodyIndex[rb] = b.get();
    impl_->bodies[b->serial] = std::move(b);
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    auto it = impl_->bodyIndex.find(rb);
    if (it == impl_->bodyIndex.end()) return;
    BodyEntry* b = it->second;
    impl_->DropBody(*b);
    const uint64_t serial = b->serial;
    impl_->bodyIndex.erase(it);
    impl_->bodies.erase(serial);
    for (auto& [s, e] : impl_->colliders)
        if (e->owner == rb) e->owner = nullptr;
}

void PhysicsWorld::Sync() {
    impl_->world.setGravity(Bt(gravity));
    impl_->gravity2D = gravity2D;
    impl_->Sync(0.0f);
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    impl_->world.setGravity(Bt(gravity));
    impl_->gravity2D = gravity2D;
    impl_->Sync(dt);
    impl_->world.stepSimulation(dt, 0);
    impl_->WriteBack();
    // Calls run after the world is consistent; objects destroyed in them go at the end of
    // the frame, and refs guard against components removed at once.
    impl_->Dispatch(impl_->Events());
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        impl_->ignoredLayers[a] |= 1u << b;
        impl_->ignoredLayers[b] |= 1u << a;
    } else {
        impl_->ignoredLayers[a] &= ~(1u << b);
        impl_->ignoredLayers[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (impl_->ignoredLayers[a] & (1u << b)) != 0;
}

namespace {

float Reach(float maxDistance) {
    if (!(maxDistance >= 0)) return 0;
    return std::min(maxDistance, kFarDistance);
}

void SortHits(std::vector<RaycastHit>& hits, const PhysicsWorld::Impl& impl) {
    std::stable_sort(hits.begin(), hits.end(), [&impl](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return impl.SerialOf(a.collider) < impl.SerialOf(b.collider);
    });
}

// Keeps the nearest hit per collider.
void AddHit(std::vector<RaycastHit>& hits, const RaycastHit& h) {
    for (auto& old : hits)
        if (old.collider == h.collider) {
            if (h.distance < old.distance) old = h;
            return;
        }
    hits.push_back(h);
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Ray(const Vector3& origin, const Vector3& direction, float maxDistance,
                                          int layerMask, QueryTriggerInteraction q, bool all, bool flat) {
    std::vector<RaycastHit> hits;
    Sync();
    impl_->flatQuery = flat;
    if (impl_->EmptyForQueries()) return hits;
    const Vector3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (dir.sqrMagnitude() == 0 || reach <= 0) return hits;

    struct Callback : btCollisionWorld::RayResultCallback {
        Impl* impl;
        std::vector<RaycastHit>* hits;
        Vector3 origin, dir;
        float reach;
        int mask;
        QueryTriggerInteraction q;
        bool hitTriggers;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = impl->ColliderAt(r.m_collisionObject, child);
            if (!impl->Passes(c, mask, q, hitTriggers)) return m_closestHitFraction;
            RaycastHit h;
            h.collider = c;
            h.distance = r.m_hitFraction * reach;
            h.point = origin + dir * h.distance;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            h.normal = Ev(n.normalized());
            AddHit(*hits, h);
            return m_closestHitFraction;  // keep looking: all hits are gathered, then sorted
        }
    } cb;
    cb.impl = impl_.get();
    cb.hits = &hits;
    cb.origin = origin;
    cb.dir = dir;
    cb.reach = reach;
    cb.mask = layerMask;
    cb.q = q;
    cb.hitTriggers = queriesHitTriggers;
    impl_->world.rayTest(Bt(origin), Bt(origin + dir * reach), cb);
    SortHits(hits, *impl_);
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::SphereSweep(const Vector3& origin, float radius, const Vector3& direction,
                                                  float maxDistance, int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    Sync();
    impl_->flatQuery = false;
    if (impl_->EmptyForQueries()) return hits;
    const Vector3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (dir.sqrMagnitude() == 0 || reach <= 0 || !(radius > 0)) return hits;

    // Colliders overlapping the start are not hits.
    const std::vector<Collider*> atStart = Overlap(true, origin, Vector3(radius, radius, radius),
                                                   Quaternion::identity(), ~0, QueryTriggerInteraction::Collide);

    struct Callback : btCollisionWorld::ConvexResultCallback {
        Impl* impl;
        std::vector<RaycastHit>* hits;
        const std::vector<Collider*>* skip;
        Vector3 origin, dir;
        float reach;
        int mask;
        QueryTriggerInteraction q;
        bool hitTriggers;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = impl->ColliderAt(r.m_hitCollisionObject, child);
            if (!impl->Passes(c, mask, q, hitTriggers)) return m_closestHitFraction;
            if (std::find(skip->begin(), skip->end(), c) != skip->end()) return m_closestHitFraction;
            RaycastHit h;
            h.collider = c;
            h.distance = r.m_hitFraction * reach;
            h.point = Ev(r.m_hitPointLocal);
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            h.normal = Ev(n.normalized());
            AddHit(*hits, h);
            return m_closestHitFraction;
        }
    } cb;
    cb.impl = impl_.get();
    cb.hits = &hits;
    cb.skip = &atStart;
    cb.origin = origin;
    cb.dir = dir;
    cb.reach = reach;
    cb.mask = layerMask;
    cb.q = q;
    cb.hitTriggers = queriesHitTriggers;
    btSphereShape sphere(radius);
    btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    from.setOrigin(Bt(origin));
    to.setOrigin(Bt(origin + dir * reach));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    SortHits(hits, *impl_);
    return hits;
}

std::vector<Collider*> PhysicsWorld::Overlap(bool sphere, const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation, int layerMask, QueryTriggerInteraction q,
                                             bool flat) {
    std::vector<Collider*> out;
    Sync();
    impl_->flatQuery = flat;
    if (impl_->EmptyForQueries()) return out;
    std::unique_ptr<btCollisionShape> shape;
    if (sphere) {
        if (!(halfExtents.x > 0)) return out;
        shape = std::make_unique<btSphereShape>(halfExtents.x);
    } else {
        const Vector3 h =
            Vector3::Max(Vector3(std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)),
                         Vector3(1e-4f, 1e-4f, 1e-4f));
        auto box = std::make_unique<btBoxShape>(Bt(h));
        box->setMargin(std::min(0.01f, std::min({h.x, h.y, h.z}) * 0.5f));
        shape = std::move(box);
    }
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    btTransform pose;
    pose.setOrigin(Bt(center));
    pose.setRotation(Bt(orientation));
    probe.setWorldTransform(pose);

    struct Callback : btCollisionWorld::ContactResultCallback {
        Impl* impl;
        const btCollisionObject* probe;
        std::vector<Collider*>* out;
        int mask;
        QueryTriggerInteraction q;
        bool hitTriggers;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            if (cp.getDistance() > 0) return 0;
            const bool firstIsProbe = w0->getCollisionObject() == probe;
            const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
            const int child = firstIsProbe ? index1 : index0;
            Collider* c = impl->ColliderAt(other, child);
            if (!impl->Passes(c, mask, q, hitTriggers)) return 0;
            if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
            return 0;
        }
    } cb;
    cb.impl = impl_.get();
    cb.probe = &probe;
    cb.out = &out;
    cb.mask = layerMask;
    cb.q = q;
    cb.hitTriggers = queriesHitTriggers;
    impl_->world.contactTest(&probe, cb);
    std::stable_sort(out.begin(), out.end(), [this, &center](Collider* a, Collider* b) {
        const float da = Vector3::Distance(a->bounds().center, center);
        const float db = Vector3::Distance(b->bounds().center, center);
        if (da != db) return da < db;
        return impl_->SerialOf(a) < impl_->SerialOf(b);
    });
    return out;
}

}  // namespace engine
