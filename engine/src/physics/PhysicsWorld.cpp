#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/WorldPointerEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "physics/PhysicsWorldImpl.h"
#include "physics/PointerPicker.h"

namespace engine {

using namespace bullet;

PhysicsWorld::Impl::Impl() {
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getSolverInfo().m_splitImpulse = 1;
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [s, e] : colliders)
        if (e->object) world.removeCollisionObject(e->object.get());
    for (auto& [s, e] : bodies)
        if (e->body) world.removeRigidBody(e->body.get());
}

Rigidbody* PhysicsWorld::Impl::OwnerOf(const btCollisionObject* o) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb;
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer())->owner;
    return nullptr;
}

bool PhysicsWorld::Impl::IsFlat(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb->is2D();
    return static_cast<ColliderEntry*>(o->getUserPointer())->collider->is2D();
}

int PhysicsWorld::Impl::LayerOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb->gameObject()->layer;
    return static_cast<ColliderEntry*>(o->getUserPointer())->collider->gameObject()->layer;
}

bool PhysicsWorld::Impl::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!a || !b || a->getUserIndex() == 0 || b->getUserIndex() == 0) return true;
    Rigidbody* ra = OwnerOf(a);
    Rigidbody* rb = OwnerOf(b);
    if (IsFlat(a) != IsFlat(b)) return false;  // 2D and 3D never meet
    if (!ra && !rb) return false;              // two static colliders never meet
    if (ra == rb) return false;                // parts of one body
    const int la = std::clamp(LayerOf(a), 0, 31), lb = std::clamp(LayerOf(b), 0, 31);
    return (ignoredLayers[la] & (1u << lb)) == 0;
}

Collider* PhysicsWorld::Impl::ColliderAt(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer())->collider;
    if (o->getUserIndex() == kTagBody) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) return b->children[childIndex];
        return b->children.size() == 1 ? b->children[0] : nullptr;
    }
    return nullptr;
}

uint64_t PhysicsWorld::Impl::SerialOf(const Collider* c) const {
    auto it = colliderIndex.find(c);
    return it == colliderIndex.end() ? 0 : it->second->serial;
}

void PhysicsWorld::Impl::AddStandalone(ColliderEntry& e) {
    const ColliderShape s = e.collider->shape();
    e.key = KeyOf(s, e.collider->transform()->lossyScale());
    e.shape = MakeShape(s, e.key.scale, true);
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

void PhysicsWorld::Impl::DropStandalone(ColliderEntry& e) {
    if (e.object) world.removeCollisionObject(e.object.get());
    e.object.reset();
    e.shape.reset();
}

void PhysicsWorld::Impl::DropBody(BodyEntry& b) {
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    b.shape.reset();
    b.childShapes.clear();
    b.children.clear();
    b.requested.clear();
    b.childKeys.clear();
    b.childPoses.clear();
}

void PhysicsWorld::Impl::BuildBody(BodyEntry& b, std::vector<Collider*> children, std::vector<ShapeKey> keys,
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

void PhysicsWorld::Impl::Sync(float dt) {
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

void PhysicsWorld::Impl::ApplySettings(BodyEntry& b, float dt) {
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

void PhysicsWorld::Impl::WriteBack() {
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

}  // namespace engine
