/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. Adding, changing or
 * removing a component just notes its entry for later; a sync then drops departed entries, brings
 * colliders up to date and rebuilds or moves the bodies they belong to. Solid colliders under a
 * body become children of its compound shape, while triggers and colliders without a body get a
 * static object of their own. A fixed step syncs, simulates, writes poses back to the transforms
 * and dispatches events, in that order. A sync outside a step stops after applying poses, so
 * pending forces wait for the next step.
 */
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
#include "engine/scene/TransformChanges.h"

#include "physics/PhysicsWorldImpl.h"
#include "physics/PointerPicker.h"

namespace engine {

using namespace bullet;

namespace {

// Colliders and bodies are visited from a list; each entry knows its place in it.
template <class Entry>
void Enlist(std::vector<Entry*>& list, Entry* e, size_t Entry::*index = &Entry::listIndex) {
    // The index member is a parameter so that one entry can stand in several lists at once: a
    // polled collider keeps listIndex for colliderList and polledIndex for the polled list.
    e->*index = list.size();
    list.push_back(e);
}

// Takes an entry out of its list: the last one moves into its place.
template <class Entry>
void Unlist(std::vector<Entry*>& list, const Entry& e, size_t Entry::*index = &Entry::listIndex) {
    // Constant time, but the list's order is lost. Taking A out of [A, B, C] gives [C, B], with
    // C's index now 0. When the entry is itself the last one it is written over itself and popped.
    // The entry must be in the list, as nothing checks for it.
    Entry* last = list.back();
    list[e.*index] = last;
    last->*index = e.*index;
    list.pop_back();
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    filter.impl = this;
    // Set before any object is added, so that no pair is formed without passing the filter.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Split impulse pushes overlapping bodies apart through a separate correction velocity, so
    // that resolving a deep overlap does not leave the bodies with extra speed.
    world.getSolverInfo().m_splitImpulse = 1;
    TransformChanges::Follow();
}

void PhysicsWorld::Impl::Queue(ColliderEntry& e) {
    // The flag keeps an entry from being queued twice, and queueIndex lets Unqueue find its slot
    // without a search.
    if (e.queued) return;
    e.queued = true;
    e.queueIndex = changedColliders.size();
    changedColliders.push_back(&e);
}

void PhysicsWorld::Impl::Queue(BodyEntry& b) {
    if (b.queued) return;
    b.queued = true;
    b.queueIndex = changedBodies.size();
    changedBodies.push_back(&b);
}

void PhysicsWorld::Impl::Unqueue(ColliderEntry& e) {
    // The slot is blanked, not erased, so the indices held by the other queued entries stay right.
    // Sync skips null slots.
    if (e.queued) changedColliders[e.queueIndex] = nullptr;
    e.queued = false;
}

void PhysicsWorld::Impl::Unqueue(BodyEntry& b) {
    if (b.queued) changedBodies[b.queueIndex] = nullptr;
    b.queued = false;
}

void PhysicsWorld::Impl::MarkShape(BodyEntry& b) {
    // NeedsBuild reads the flag, and the queueing matters for a sync with dt 0, which visits
    // changedBodies and not the whole body list.
    b.shapeDirty = true;
    Queue(b);
}

void PhysicsWorld::Impl::TakeMoves() {
    TransformChanges::Take(moved);
    for (const Transform* t : moved) {
        // A moved parent carries its children along, so the whole subtree is walked depth first
        // with an explicit stack. If both a parent and its child are in the moved list, the
        // child's subtree is walked twice, but Queue takes its entries once.
        walk.assign(1, t);
        while (!walk.empty()) {
            const Transform* n = walk.back();
            walk.pop_back();
            auto it = onObject.find(n->gameObject());
            if (it != onObject.end()) {
                for (ColliderEntry* e = it->second.colliders; e; e = e->nextOnObject) Queue(*e);
                if (it->second.body) Queue(*it->second.body);
            }
            walk.insert(walk.end(), n->children().begin(), n->children().end());
        }
    }
    moved.clear();
}

PhysicsWorld::Impl::~Impl() {
    // The whole world goes with its components: no entry is read and nothing wakes. The
    // pairs go in one pass and the broadphase's trees at once; then each body and collider
    // frees its objects and proxy in the order they were made, which the allocator frees
    // fastest (each free meets the block freed just before it). The entries go with the pool.
    struct RemoveAll : btOverlapCallback {
        // True tells the pair cache to remove the pair, which also frees the contact data held for
        // it.
        bool processOverlap(btBroadphasePair&) override { return true; }
    } all;
    broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&all, &dispatcher);
    // The trees and stage lists still point at the proxies that are freed one by one below, so
    // they are emptied first.
    broadphase.m_sets[0].clear();
    broadphase.m_sets[1].clear();
    for (btDbvtProxy*& stage : broadphase.m_stageRoots) stage = nullptr;
    world.getCollisionObjectArray().clear();
    world.getNonStaticRigidBodies().clear();
    // Stands in for the broadphase's destroyProxy, which would also unlink the proxy from the
    // trees just emptied. Bullet allocates these proxies with its aligned allocator, hence
    // btAlignedFree.
    auto dropProxy = [](btCollisionObject* o) {
        if (!o) return;
        btAlignedFree(o->getBroadphaseHandle());
        o->setBroadphaseHandle(nullptr);
    };
    // Entries that departed but were not flushed yet are still in bodyList and colliderList, so
    // these two loops free them as well. Their components may be gone, which is why nothing here
    // follows rb or collider.
    for (BodyEntry* b : bodyList) {
        b->shape.reset();
        b->childShapes.clear();
        dropProxy(b->body.get());
        b->body.reset();
        alloc.delete_object(b);
    }
    for (ColliderEntry* e : colliderList) {
        e->shape.reset();
        dropProxy(e->object.get());
        e->object.reset();
        alloc.delete_object(e);
    }
}

void PhysicsWorld::Impl::AddToWorld(BodyEntry& b) {
    world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    const btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
    // Bullet appends to this array just those bodies it does not treat as static, so the new body
    // is either in the last slot or absent. An index of -1 makes RemoveFromWorld fall back to
    // Bullet's own removal.
    b.bulletIndex = moving.size() > 0 && moving[moving.size() - 1] == b.body.get() ? moving.size() - 1 : -1;
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyEntry& b) {
    btRigidBody* body = b.body.get();
    btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
    const int i = b.bulletIndex;
    b.bulletIndex = -1;
    // The stored index counts only while that slot still holds this body; otherwise Bullet's
    // searching removal is used.
    if (i < 0 || i >= moving.size() || moving[i] != body) {
        world.removeRigidBody(body);
        return;
    }
    // What Bullet's removal does, without the search: the last takes the gap.
    btRigidBody* last = moving[moving.size() - 1];
    // removeAtIndex swaps the last element into the gap, so that body's bulletIndex has to follow.
    // With five bodies and i = 1, the body from slot 4 lands in slot 1 and its entry must now say
    // 1.
    moving.removeAtIndex(i);
    if (last != body && last->getUserIndex() == kTagBody)
        static_cast<BodyEntry*>(last->getUserPointer())->bulletIndex = i;
    // The qualified call goes past the dynamics world's override, which would recognise a rigid
    // body and search the array for it again.
    world.btCollisionWorld::removeCollisionObject(body);
}

Rigidbody* PhysicsWorld::Impl::OwnerOf(const btCollisionObject* o) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kTagBody) return static_cast<BodyEntry*>(o->getUserPointer())->rb;
    // A trigger that rides on a body reports that body as its owner although it has a Bullet
    // object of its own; a static collider gives null.
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer())->owner;
    return nullptr;
}

// Expects a non-null object that carries one of the two tags: whatever is not tagged as a body is
// read as a collider entry. The same holds for LayerOf.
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
    // Owners are compared below, so a riding trigger does not pair with the body it rides on, nor
    // with another trigger on that body.
    Rigidbody* ra = OwnerOf(a);
    Rigidbody* rb = OwnerOf(b);
    if (IsFlat(a) != IsFlat(b)) return false;  // 2D and 3D never meet
    if (!ra && !rb) return false;              // two static colliders never meet
    if (ra == rb) return false;                // parts of one body
    // Clamping keeps the shift within 32 bits; layer 40 counts as 31. Looking at one row is enough
    // because IgnoreLayerCollision writes both.
    const int la = std::clamp(LayerOf(a), 0, 31), lb = std::clamp(LayerOf(b), 0, 31);
    return (ignoredLayers[la] & (1u << lb)) == 0;
}

Collider* PhysicsWorld::Impl::ColliderAt(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderEntry*>(o->getUserPointer())->collider;
    if (o->getUserIndex() == kTagBody) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        // childIndex is the compound's child number, and BuildBody fills children in the same
        // order. The result can be null for a collider that has left the body since it was built.
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) return b->children[childIndex];
        // Without a usable child index, such as -1, the collider is known only if the body has a
        // single one.
        return b->children.size() == 1 ? b->children[0] : nullptr;
    }
    return nullptr;
}

uint64_t PhysicsWorld::Impl::SerialOf(const Collider* c) const {
    const ColliderEntry* e = EntryOf(c);
    return e ? e->serial : 0;
}

void PhysicsWorld::Impl::AddStandalone(ColliderEntry& e) {
    // Cleared before the shape is tried, so a collider without volume is not tried again at each
    // sync; a change to its shape, scale or trigger setting brings it back here. The caller must
    // have stored the new key, whose scale is used for the shape.
    e.needsObject = false;
    e.shape = MakeShape(&pool, e.collider->shape(), e.key.scale, true);
    if (!e.shape) {
        if (!e.warnedEmpty) {
            Debug::LogWarning("[Physics] Collider \"" + e.collider->name() + "\" has no volume; it is left out");
            e.warnedEmpty = true;
        }
        return;
    }
    e.object = MakePooled<btCollisionObject>(&pool);
    e.object->setCollisionShape(e.shape.get());
    e.object->setUserIndex(kTagCollider);
    // The object points back at its entry without owning it, so the object has to leave the world
    // before the entry is deleted, as Erase does.
    e.object->setUserPointer(&e);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Contacts are still found for a trigger, but the solver does not push anything apart because
    // of them.
    if (e.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // Bullet skips a pair when both sides are inactive. An object in this state stays active, so
    // its contact with a sleeping body is still computed.
    e.object->setActivationState(DISABLE_DEACTIVATION);
    e.object->setWorldTransform(WorldPose(e.collider));
    world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Impl::DropStandalone(ColliderEntry& e) {
    // The object leaves the world while it is still whole, and its shape is freed after it because
    // the object holds a plain pointer to the shape. Calling this with nothing built does no harm.
    if (e.object) world.removeCollisionObject(e.object.get());
    e.object.reset();
    e.shape.reset();
}

void PhysicsWorld::Impl::DropBody(BodyEntry& b) {
    // Freed from the outside in: the body points at the compound, and the compound points at the
    // child shapes without owning them. The children list goes too, since its indices mean nothing
    // without the compound.
    if (b.body) RemoveFromWorld(b);
    b.body.reset();
    b.shape.reset();
    b.childShapes.clear();
    b.children.clear();
}

void PhysicsWorld::Impl::BuildBody(BodyEntry& b) {
    Rigidbody* rb = b.rb;
    Transform* t = rb->transform();
    // Its solid colliders of its own kind, in joining order.
    std::vector<ColliderEntry*> parts;
    for (ColliderEntry* e : b.members)
        if (!e->standalone && e->collider->is2D() == rb->is2D()) parts.push_back(e);
    // Leave moves the last member into the gap, so members is not in joining order. Sorting by
    // serial gives the same child order for the same colliders, whatever left in between.
    std::sort(parts.begin(), parts.end(),
              [](const ColliderEntry* x, const ColliderEntry* y) { return x->serial < y->serial; });

    // A rebuild makes a new btRigidBody that starts at rest, so the old velocities are read before
    // DropBody frees their owner and are put back further down.
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    const bool hadBody = b.body != nullptr;
    if (hadBody) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    }
    DropBody(b);
    // Child poses are relative to the body. With no rotation, a body at x = 5 and a collider at x
    // = 7 give a child at x = 2. The transform carries no scale, so each collider's world scale
    // goes into its shape instead.
    const btTransform inv = BodyPose(t, rb->is2D()).inverse();
    auto compound = MakePooled<btCompoundShape>(&pool, false, static_cast<int>(parts.size()));
    for (ColliderEntry* e : parts) {
        Collider* c = e->collider;
        auto child = MakeShape(&pool, c->shape(), c->transform()->lossyScale());
        // A child without volume is left out of the compound, childShapes and children alike,
        // which keeps the three in step for ColliderAt.
        if (!child) continue;
        compound->addChildShape(inv * WorldPose(c), child.get());
        b.childShapes.push_back(std::move(child));
        b.children.push_back(c);
    }
    if (b.childShapes.empty())
        b.shape = MakePooled<btEmptyShape>(&pool);
    else
        b.shape = std::move(compound);
    b.shapeDirty = false;
    b.builtScale = t->lossyScale();

    b.kinematic = rb->isKinematic;
    // Bullet treats zero mass as static, so a dynamic body gets a tiny mass at least, while a
    // kinematic one gets exactly zero.
    const float mass = b.kinematic ? 0.0f : std::max(rb->mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        // Bullet's empty shape cannot work out an inertia, so a body without colliders takes its
        // mass on each axis; mass 2 gives (2, 2, 2).
        if (b.childShapes.empty())
            inertia = btVector3(1, 1, 1) * mass;
        else
            b.shape->calculateLocalInertia(mass, inertia);
    }
    b.motion.pose = BodyPose(rb->transform(), rb->is2D());
    // A kinematic body gets its target through the motion state, which lives in the entry and so
    // outlasts the body. Dynamic bodies have none: WriteBack reads their world transform directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.kinematic ? &b.motion : nullptr, b.shape.get(), inertia);
    info.m_startWorldTransform = b.motion.pose;
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    b.body = MakePooled<btRigidBody>(&pool, info);
    b.body->setUserIndex(kTagBody);
    b.body->setUserPointer(&b);
    if (b.kinematic) {
        b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet does not read the motion state of a sleeping kinematic body, so such a body is
        // kept awake to follow its target.
        b.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        b.body->setLinearVelocity(linear);
        b.body->setAngularVelocity(angular);
    }
    b.builtDetection = rb->collisionDetectionMode;
    if (!b.kinematic && b.builtDetection != CollisionDetectionMode::Discrete && !b.childShapes.empty()) {
        // A sphere inside the body is swept along each step (see SweepFastBodies).
        btVector3 mn, mx;
        b.shape->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 extent = mx - mn;
        const float thinnest = std::max(std::min({extent.x(), extent.y(), extent.z()}), 1e-3f);
        // The radius is 40 percent of the thinnest side: extents of 1, 0.2 and 2 give 0.08. The
        // 1e-3 floor above keeps it over zero, because a radius of 0 means that the body is not
        // swept.
        b.ccdRadius = thinnest * 0.4f;
    } else {
        b.ccdRadius = 0.0f;
    }
    b.appliedMass = rb->mass;
    // Bullet files a body by its flags at the moment it is added, so mass and the kinematic flag
    // must be set by now.
    AddToWorld(b);
    // ApplyPose takes a difference from these values as a move made from outside, so they start at
    // the pose the body was built with.
    b.lastPos = rb->transform()->position();
    b.lastRot = rb->transform()->rotation();
}

namespace {

// Moved means the same ancestors with other local values. Reparented means that the links
// themselves differ, so the collider may belong to another body and its owner is looked up again.
enum class ChainState { Same, Moved, Reparented };

// Compares the transforms from `from` up to `stop` (exclusive; the root when null) with
// the links of the last sync.
ChainState CompareChain(const std::pmr::vector<ChainLink>& links, const Transform* from, const Transform* stop) {
    // Values are compared exactly, so even a tiny change counts. Too few or too many recorded
    // links, or a different transform at some level, gives Reparented; an empty record therefore
    // does so for any collider with a transform to compare.
    size_t i = 0;
    ChainState state = ChainState::Same;
    for (const Transform* t = from; t && t != stop; t = t->parent(), ++i) {
        if (i >= links.size() || links[i].t != t) return ChainState::Reparented;
        const ChainLink& l = links[i];
        const Vector3 &p = t->localPosition, &sc = t->localScale;
        const Quaternion& r = t->localRotation;
        if (l.position.x != p.x || l.position.y != p.y || l.position.z != p.z || l.scale.x != sc.x ||
            l.scale.y != sc.y || l.scale.z != sc.z || l.rotation.x != r.x || l.rotation.y != r.y ||
            l.rotation.z != r.z || l.rotation.w != r.w)
            state = ChainState::Moved;
    }
    return i == links.size() ? state : ChainState::Reparented;
}

void RecordChain(std::pmr::vector<ChainLink>& links, const Transform* from, const Transform* stop) {
    // The stop must be the one the next comparison will use. A chain recorded up to the root but
    // compared up to a body would look reparented each time.
    links.clear();
    for (const Transform* t = from; t && t != stop; t = t->parent())
        links.push_back(ChainLink{t, t->localPosition, t->localScale, t->localRotation});
}

// The shape's own description unchanged (the scale is checked through the chain).
bool SameShape(const ShapeKey& k, const ColliderShape& s) {
    // Building the key with the old scale cancels scale out of the comparison.
    ShapeKey now = KeyOf(s, k.scale);
    return now == k;
}

}  // namespace

void PhysicsWorld::Impl::Join(ColliderEntry& e, BodyEntry* b) {
    // The collider must not be a member elsewhere, since its single memberIndex is overwritten
    // here; FindOwner calls Leave first.
    e.ownerEntry = b;
    e.owner = b->rb;
    e.memberIndex = b->members.size();
    b->members.push_back(&e);
    MarkShape(*b);
}

void PhysicsWorld::Impl::Leave(ColliderEntry& e) {
    BodyEntry* b = e.ownerEntry;
    if (!b) return;
    // The last member fills the gap and takes over its memberIndex, which is constant time but
    // changes the order that BuildBody later sorts back.
    ColliderEntry* last = b->members.back();
    b->members[e.memberIndex] = last;
    last->memberIndex = e.memberIndex;
    b->members.pop_back();
    MarkShape(*b);
    // Until the body is built again its compound keeps the shape but no longer names it.
    std::replace(b->children.begin(), b->children.end(), e.collider, static_cast<Collider*>(nullptr));
    e.ownerEntry = nullptr;
    e.owner = nullptr;
}

void PhysicsWorld::Impl::SetRider(ColliderEntry& e, bool riding) {
    // Riders are triggers that have a body. The early return matters because adding twice would
    // leave a second pointer behind, and removing an entry that is not listed would take out
    // another one.
    if (e.riding == riding) return;
    if (riding) {
        e.riderIndex = riders.size();
        riders.push_back(&e);
    } else {
        ColliderEntry* last = riders.back();
        riders[e.riderIndex] = last;
        last->riderIndex = e.riderIndex;
        riders.pop_back();
    }
    e.riding = riding;
}

void PhysicsWorld::Impl::FindOwner(ColliderEntry& e) {
    Collider* c = e.collider;
    e.ownerDirty = false;
    // Stops SyncCollider from returning early after the owner has been looked up, even if pose and
    // shape are the same.
    e.poseDirty = true;
    Rigidbody* rb = c->attachedRigidbody();
    BodyEntry* be = nullptr;
    // A rigidbody that has no entry in this world counts as no body, so the collider becomes a
    // static one.
    if (rb) be = EntryOf(rb);
    if (be != e.ownerEntry) {
        Leave(e);
        if (be) Join(e, be);
    }
    // Triggers stay out of the compound because the no-response flag belongs to a whole Bullet
    // object and not to one child shape.
    const bool standalone = !be || c->isTrigger;
    if (standalone != e.standalone) {
        // The compound gains or loses this shape, for instance when isTrigger is switched while
        // the body stays the same.
        if (be) MarkShape(*be);
        if (standalone) {
            e.needsObject = true;
        } else {
            // The box to wake comes from the object's proxy, which is gone once the object is
            // dropped.
            WakeAround(e.object.get());
            DropStandalone(e);
            e.needsObject = false;
        }
        e.standalone = standalone;
    }
    SetRider(e, standalone && be);
}

void PhysicsWorld::Impl::WakeAround(const btCollisionObject* o) {
    if (!o || !o->getBroadphaseHandle()) return;
    const btBroadphaseProxy* h = o->getBroadphaseHandle();
    // This is the box the broadphase holds now. Calling this before and after a move therefore
    // wakes both what rested on the old place and what is touched at the new one.
    WakeIn(h->m_aabbMin, h->m_aabbMax);
}

void PhysicsWorld::Impl::WakeIn(const btVector3& mn, const btVector3& mx) {
    struct Wake : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other && !other->isStaticOrKinematicObject()) other->activate(true);
            return true;
        }
    } wake;
    // Resting bodies may sit slightly apart, so the box grows by the contact offset: a side from 0
    // to 1 is tested from -0.01 to 1.01.
    const btVector3 pad(kContactOffset, kContactOffset, kContactOffset);
    broadphase.aabbTest(mn - pad, mx + pad, wake);
}

void PhysicsWorld::Impl::LeaveBox(const btCollisionObject* o) {
    if (!o || !o->getBroadphaseHandle()) return;
    const btBroadphaseProxy* h = o->getBroadphaseHandle();
    // The box is kept instead of waking neighbours at once, so that Sync wakes them after the
    // other departed entries are gone too.
    leftBoxes.emplace_back(h->m_aabbMin, h->m_aabbMax);
}

void PhysicsWorld::Impl::SyncCollider(ColliderEntry& e) {
    Collider* c = e.collider;
    Transform* t = c->transform();
    // For a collider inside a compound the chain ends below its body, so moving the body does not
    // rebuild its shape. A standalone collider is compared up to the root, because any ancestor
    // can move it.
    const Transform* stop = !e.standalone && e.ownerEntry ? e.ownerEntry->rb->transform() : nullptr;
    ChainState chain = CompareChain(e.chain, t, stop);
    const bool trigger = c->isTrigger;
    if (e.ownerDirty || chain == ChainState::Reparented || trigger != e.trigger) {
        FindOwner(e);
        // FindOwner may have changed both the owner and the standalone state, so the stop is
        // worked out again before the chain is recorded.
        stop = !e.standalone && e.ownerEntry ? e.ownerEntry->rb->transform() : nullptr;
        chain = ChainState::Reparented;
    }
    const ColliderShape shape = c->shape();
    const Vector3 center = c->localCenter();
    // The usual way out for a polled collider that did not change. Scale needs no test of its own
    // here, since a changed local scale shows up in the chain.
    if (chain == ChainState::Same && !e.poseDirty && !(e.standalone && e.needsObject) && trigger == e.trigger &&
        Near(center, e.center) && SameShape(e.key, shape))
        return;
    RecordChain(e.chain, t, stop);
    const ShapeKey key = KeyOf(shape, t->lossyScale());
    const bool reshaped = !(key == e.key) || trigger != e.trigger;
    e.poseDirty = false;
    e.center = center;
    e.trigger = trigger;
    // Stored before AddStandalone runs, which builds the shape at this key's scale.
    e.key = key;
    if (!e.standalone) {
        // A compound child is not moved on its own; any change to it rebuilds the whole body.
        if (e.ownerEntry) MarkShape(*e.ownerEntry);
        return;
    }
    if (e.needsObject || reshaped) {
        // Whatever leaned on the old shape is woken before its proxy goes, and what the new shape
        // touches is woken after it is added.
        WakeAround(e.object.get());
        DropStandalone(e);
        AddStandalone(e);
        if (!e.riding) WakeAround(e.object.get());
        return;
    }
    if (!e.object) return;
    if (!e.riding) WakeAround(e.object.get());
    e.object->setWorldTransform(WorldPose(c));
    // Setting the transform leaves the broadphase's box where it was, and both queries and the
    // wake below depend on that box.
    world.updateSingleAabb(e.object.get());
    if (!e.riding) WakeAround(e.object.get());
}

bool PhysicsWorld::Impl::NeedsBuild(const BodyEntry& b) const {
    // The world scale is part of the child shapes, so a scaled body has to be rebuilt, whereas a
    // moved one just gets a new pose.
    return b.shapeDirty || !b.body || b.kinematic != b.rb->isKinematic ||
           b.builtDetection != b.rb->collisionDetectionMode || !Near(b.rb->transform()->lossyScale(), b.builtScale);
}

void PhysicsWorld::Impl::Sync(float dt) {
    // Departed entries go first because the code below follows entries to their components, which
    // may no longer exist for those.
    FlushDeparted();
    for (const auto& [mn, mx] : leftBoxes) WakeIn(mn, mx);
    leftBoxes.clear();
    TakeMoves();
    // These colliders do not report shape changes, so they are checked at each sync. One that is
    // also in the queue is synced again below and normally returns early.
    for (ColliderEntry* e : polled) SyncCollider(*e);
    // Syncing a collider may queue its body, never another collider.
    for (ColliderEntry* e : changedColliders) {
        if (!e) continue;
        e->queued = false;
        SyncCollider(*e);
    }
    changedColliders.clear();
    if (dt > 0) {
        // A step reads every body's settings (its fields are plain).
        for (BodyEntry* b : bodyList) {
            // Cleared for the whole list and not just for queued bodies, so that no body keeps the
            // flag after changedBodies is emptied below; a stale flag would stop it from being
            // queued again.
            b->queued = false;
            if (NeedsBuild(*b)) BuildBody(*b);
            ApplySettings(*b, dt);
        }
    } else {
        for (BodyEntry* b : changedBodies) {
            if (!b) continue;
            b->queued = false;
            if (NeedsBuild(*b)) BuildBody(*b);
            // Forces, velocities and sleep requests are left pending here, so a query between
            // steps does not use them up.
            ApplyPose(*b, true);
        }
    }
    changedBodies.clear();
}

void PhysicsWorld::Impl::ApplyPose(BodyEntry& b, bool forQuery) {
    Rigidbody* rb = b.rb;
    Transform* t = rb->transform();
    const Rigidbody::Pending& p = rb->pending();
    // A requested move takes the place of the transform's own pose, so a query already sees a
    // kinematic body at its target.
    Vector3 pos = p.hasMovePosition ? p.movePosition : t->position();
    Quaternion rot = p.hasMoveRotation ? p.moveRotation : t->rotation();
    btRigidBody* body = b.body.get();
    if (b.kinematic) {
        b.motion.pose = Pose(pos, rot, rb->is2D());
        // A query sees it there at once; the step still moves it from where it was (its
        // velocity comes from the pose before the step, which this leaves alone).
        if (!forQuery) return;
        const btTransform& now = body->getWorldTransform();
        if (Near(Ev(now.getOrigin()), Ev(b.motion.pose.getOrigin())) &&
            Near(Eq(now.getRotation()), Eq(b.motion.pose.getRotation())))
            return;
        body->setWorldTransform(b.motion.pose);
        world.updateSingleAabb(body);
        return;
    }
    // WriteBack stores the pose the simulation produced, so a difference here means that someone
    // else moved the object. Without this test each step would teleport and wake the body.
    if (Near(pos, b.lastPos) && Near(rot, b.lastRot)) return;
    const btTransform pose = Pose(pos, rot, rb->is2D());
    body->setWorldTransform(pose);
    // Both of Bullet's poses jump together, so the teleport is not left between them as motion to
    // be interpolated.
    body->setInterpolationWorldTransform(pose);
    body->activate(true);
    world.updateSingleAabb(body);
    b.lastPos = pos;
    b.lastRot = rot;
}

void PhysicsWorld::Impl::ApplySettings(BodyEntry& b, float dt) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    Rigidbody::Pending& p = rb->pending();
    const int flags = body->getCollisionFlags();
    // With collisions switched off the body still produces contacts, but they are not resolved.
    // The other flags, such as the kinematic one, are kept.
    const int wanted = rb->detectCollisions ? (flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE)
                                            : (flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (wanted != flags) body->setCollisionFlags(wanted);

    ApplyPose(b, false);
    if (!b.kinematic) {
        // Compares the mass as set, not the clamped one, so a mass of 0 is applied once and not
        // again at each step.
        if (b.appliedMass != rb->mass) {
            const float mass = std::max(rb->mass, 1e-7f);
            btVector3 inertia(1, 1, 1);
            if (!b.childShapes.empty()) b.shape->calculateLocalInertia(mass, inertia);
            body->setMassProps(mass, inertia);
            body->updateInertiaTensor();
            b.appliedMass = rb->mass;
        }
        const btVector3 g = rb->is2D() ? Bt(Vector3(gravity2D.x, gravity2D.y, 0)) : world.getGravity();
        // Bullet writes the world's gravity to active bodies whenever world gravity is set, which
        // Step does just before this sync. The body's own value therefore has to be set again each
        // step, after that call.
        body->setGravity(rb->useGravity ? g * rb->gravityFactor() : btVector3(0, 0, 0));
        auto damping = [dt](float d) {
            if (d <= 0 || dt <= 0) return 0.0f;
            // Bullet multiplies speed by (1 - damping)^dt per step, while drag here means a factor
            // of 1 - d * dt, so the damping is solved from that. With d = 1 and dt = 0.02 the
            // factor is 0.98; 0.98^50 is about 0.36, so damping is about 0.64 and one step gives
            // 0.98 again. Once d * dt reaches 1, damping is 1 and the body stops.
            return std::clamp(1.0f - std::pow(std::max(0.0f, 1.0f - d * dt), 1.0f / dt), 0.0f, 1.0f);
        };
        body->setDamping(damping(rb->drag), damping(rb->angularDrag));
        const int c = rb->constraints;
        using namespace RigidbodyConstraints;
        // A factor of 0 cancels forces and impulses along that axis, and 1 lets them through
        // unchanged.
        body->setLinearFactor(
            btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
        body->setAngularFactor(
            btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
        bool wake = false;
        if (p.hasVelocity) {
            // Set before the impulses below, which add to it; the other way round the new velocity
            // would wipe them out.
            body->setLinearVelocity(Bt(rb->velocity()));
            wake = true;
        }
        if (p.hasAngularVelocity) {
            body->setAngularVelocity(Bt(rb->angularVelocity()));
            wake = true;
        }
        if (p.force.sqrMagnitude() > 0 || p.torque.sqrMagnitude() > 0) {
            // Forces act over the coming step in proportion to dt, whereas the impulses below
            // change the velocity at once.
            body->applyCentralForce(Bt(p.force));
            body->applyTorque(Bt(p.torque));
            wake = true;
        }
        if (p.impulse.sqrMagnitude() > 0 || p.angularImpulse.sqrMagnitude() > 0) {
            body->applyCentralImpulse(Bt(p.impulse));
            body->applyTorqueImpulse(Bt(p.angularImpulse));
            wake = true;
        }
        // A sleep request of 1 wins over anything that would wake the body in the same step,
        // including a new velocity, which it sets back to zero.
        if (p.sleepRequest == 1) {
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->setActivationState(ISLAND_SLEEPING);
        } else if (wake || p.sleepRequest == 2) {
            body->activate(true);
        }
        // Taken after requested velocities and impulses, but before gravity, forces and contacts
        // have acted.
        b.preStepVelocity = Ev(body->getLinearVelocity());
    }
    // Moves wait for the step that carries them out; the rest is consumed now.
    Rigidbody::Pending keep;
    // A dynamic body's move was already carried out as a teleport by ApplyPose, so just the
    // kinematic targets are kept for WriteBack. Assigning keep resets the rest, so a force or
    // impulse counts for a single step.
    keep.hasMovePosition = p.hasMovePosition && b.kinematic;
    keep.hasMoveRotation = p.hasMoveRotation && b.kinematic;
    keep.movePosition = p.movePosition;
    keep.moveRotation = p.moveRotation;
    p = keep;
}

namespace {

// The nearest solid collider a swept sphere meets, leaving out the body itself and triggers.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* me;
    SolidSweep(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to), me(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The sweep starts inside the body itself, which would otherwise be the first hit. Missing
        // contact response covers triggers and also bodies with detectCollisions off.
        if (other == me || !other->hasContactResponse()) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
};

}  // namespace

void PhysicsWorld::Impl::SweepFastBodies(float dt) {
    // Bullet's own continuous detection skips compound shapes (every body here is one), so
    // bodies that ask for it are swept here: a sphere inside the body from its pose before
    // the step to the pose after; when it meets a solid collider on the way, the body stops
    // just short of it and loses its speed toward it, and the next step's contact resolves.
    struct Start {
        BodyEntry* b;
        btVector3 from;
    };
    std::vector<Start> starts;
    for (BodyEntry* b : bodyList)
        if (b->body && !b->kinematic && b->ccdRadius > 0.0f)
            starts.push_back({b, b->body->getWorldTransform().getOrigin()});
    // The step itself runs here, between noting the start points and sweeping. Zero substeps makes
    // Bullet take one step of exactly dt, with no time carried over and no interpolation.
    world.stepSimulation(dt, 0);
    for (const Start& s : starts) {
        btRigidBody* body = s.b->body.get();
        btTransform pose = body->getWorldTransform();
        const btVector3 to = pose.getOrigin();
        const btVector3 travel = to - s.from;
        // A body that moved no farther than its sphere's radius is left to ordinary contacts,
        // which also skips those that did not move.
        if (travel.length() <= s.b->ccdRadius) continue;
        btSphereShape sphere(s.b->ccdRadius);
        SolidSweep hit(s.from, to, body);
        hit.m_collisionFilterGroup = body->getBroadphaseHandle()->m_collisionFilterGroup;
        hit.m_collisionFilterMask = body->getBroadphaseHandle()->m_collisionFilterMask;
        world.convexSweepTest(&sphere, btTransform(pose.getRotation(), s.from), btTransform(pose.getRotation(), to),
                              hit);
        if (!hit.hasHit()) continue;
        // The fraction is the share of the way covered before the hit: a move from x = 0 to x = 10
        // with a fraction of 0.3 ends at x = 3.
        pose.setOrigin(s.from + travel * hit.m_closestHitFraction);
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        btVector3 v = body->getLinearVelocity();
        const btVector3 n = hit.m_hitNormalWorld;
        const btScalar in = v.dot(n);
        // The normal points back at the body, so a negative product means it is heading in. With v
        // = (10, 2, 0) and n = (-1, 0, 0), in is -10 and v becomes (0, 2, 0): sliding along the
        // surface is kept.
        if (in < 0) v -= n * in;
        body->setLinearVelocity(v);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (BodyEntry* b : bodyList) {
        Rigidbody* rb = b->rb;
        Transform* t = rb->transform();
        Rigidbody::Pending& p = rb->pending();
        if (b->kinematic) {
            // A kinematic body ends exactly on the requested target, not on a pose read back from
            // Bullet with its rounding. The requests kept by ApplySettings are used up here.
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
        // Read back from the transform instead of the solver, because a 2D body keeps its own
        // depth and tilt and setting a world pose may round. ApplyPose then finds no difference
        // and lets a sleeping body sleep.
        b->lastPos = t->position();
        b->lastRot = t->rotation();
        rb->SetStepResult(Ev(b->body->getLinearVelocity()), Ev(b->body->getAngularVelocity()),
                          b->body->getActivationState() == ISLAND_SLEEPING);
    }
    // Triggers riding on bodies follow them.
    for (ColliderEntry* e : riders)
        if (e->object) e->object->setWorldTransform(WorldPose(e->collider));
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()), player_(&Player::Current()) {
    gravity = Vector3(0, -9.81f, 0);
    // The callback captures this, so the destructor has to remove the hook before the world is
    // gone.
    hook_ = player_->AddHook(
        FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); }, HookOrder::First);
    // Presses on world objects find them through the colliders, unless the game picks itself.
    WorldPointerEvents& presses = WorldPointerEvents::current();
    if (!presses.hasPicker()) presses.SetPicker(PickUnderPointer);
}

PhysicsWorld::~PhysicsWorld() { player_->RemoveHook(hook_); }

PhysicsWorld& PhysicsWorld::Get() { return Player::Current().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::TryGet() {
    // Gives null when there is no current player, so code that runs during shutdown can ask
    // without one.
    Player* p = Player::TryCurrent();
    return p ? p->TryService<PhysicsWorld>() : nullptr;
}

ColliderEntry* PhysicsWorld::EntryOf(const Collider* c) {
    // The component's own slot holds its entry, which makes the lookup a plain pointer read; null
    // means that the component is not registered.
    return static_cast<ColliderEntry*>(c->physicsSlot.entry_);
}

BodyEntry* PhysicsWorld::EntryOf(const Rigidbody* rb) { return static_cast<BodyEntry*>(rb->physicsSlot.entry_); }

void PhysicsWorld::SetEntry(Collider* c, ColliderEntry* e) { c->physicsSlot.entry_ = e; }

void PhysicsWorld::SetEntry(Rigidbody* rb, BodyEntry* b) { rb->physicsSlot.entry_ = b; }

void PhysicsWorld::Add(Collider* c) {
    if (EntryOf(c)) return;
    auto* e = impl_->alloc.new_object<ColliderEntry>(&impl_->pool);
    e->collider = c;
    e->gameObject = c->gameObject();
    e->serial = impl_->nextSerial++;
    // No Bullet object is made here. Starting as not standalone lets FindOwner see a change for a
    // static collider or trigger and ask for its object at the first sync.
    e->standalone = false;
    Enlist(impl_->colliderList, e);
    Impl::OnObject& on = impl_->onObject[e->gameObject];
    // New entries go to the front of a list linked through the entries, so several colliders on
    // one object need no container of their own.
    e->nextOnObject = on.colliders;
    if (on.colliders) on.colliders->prevOnObject = e;
    on.colliders = e;
    impl_->Queue(*e);
    if (!c->watchesShape()) {
        e->polled = true;
        Enlist(impl_->polled, e, &ColliderEntry::polledIndex);
    }
    SetEntry(c, e);
}

void PhysicsWorld::Changed(Collider* c) {
    if (ColliderEntry* e = EntryOf(c)) impl_->Queue(*e);
}

void PhysicsWorld::Remove(Collider* c) {
    ColliderEntry* e = EntryOf(c);
    if (!e) return;
    // The slot is emptied at once, which makes a second Remove do nothing, while the entry lives
    // on until FlushDeparted. From here on its collider pointer must not be followed.
    SetEntry(c, nullptr);
    impl_->Depart(*e);
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (EntryOf(rb)) return;
    auto* b = impl_->alloc.new_object<BodyEntry>(&impl_->pool);
    b->rb = rb;
    b->gameObject = rb->gameObject();
    b->serial = impl_->nextSerial++;
    Enlist(impl_->bodyList, b);
    impl_->onObject[b->gameObject].body = b;
    impl_->Queue(*b);
    SetEntry(rb, b);
    // Colliders below it may now belong to it.
    for (Collider* c : rb->GetComponentsInChildren<Collider>(true)) {
        ColliderEntry* e = EntryOf(c);
        if (!e) continue;
        e->ownerDirty = true;
        impl_->Queue(*e);
    }
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    BodyEntry* b = EntryOf(rb);
    if (!b) return;
    SetEntry(rb, nullptr);
    impl_->Depart(*b);
}

void PhysicsWorld::Impl::Depart(ColliderEntry& e) {
    *departedCollidersEnd = &e;
    // The end pointer addresses the link that the next departing entry will fill, so appending
    // needs no allocation and no test for an empty list. An entry must depart once at most.
    departedCollidersEnd = &e.nextDeparted;
}

void PhysicsWorld::Impl::Depart(BodyEntry& b) {
    *departedBodiesEnd = &b;
    departedBodiesEnd = &b.nextDeparted;
}

void PhysicsWorld::Impl::FlushDeparted() {
    // Colliders first: one leaving its body still finds the body's entry.
    while (departedColliders) {
        ColliderEntry* e = departedColliders;
        // The link is read first because Erase deletes the entry that holds it.
        departedColliders = e->nextDeparted;
        Erase(*e);
    }
    // The end pointer still addressed a link inside an entry just deleted, so it is set back to
    // the head before anything else departs.
    departedCollidersEnd = &departedColliders;
    while (departedBodies) {
        BodyEntry* b = departedBodies;
        departedBodies = b->nextDeparted;
        Erase(*b);
    }
    departedBodiesEnd = &departedBodies;
}

void PhysicsWorld::Impl::Erase(ColliderEntry& e) {
    // Comes before DropStandalone, since the box is read from the proxy. The rest of this method
    // uses the collider and game object just as addresses to compare or look up.
    LeaveBox(e.object.get());
    DropStandalone(e);
    Leave(e);
    SetRider(e, false);
    Unqueue(e);
    if (e.polled) Unlist(polled, e, &ColliderEntry::polledIndex);
    auto on = onObject.find(e.gameObject);
    if (on != onObject.end()) {
        if (e.prevOnObject)
            e.prevOnObject->nextOnObject = e.nextOnObject;
        else
            on->second.colliders = e.nextOnObject;
        if (e.nextOnObject) e.nextOnObject->prevOnObject = e.prevOnObject;
        // The record goes with its last collider or body, so TakeMoves finds nothing on objects
        // without physics.
        if (!on->second.colliders && !on->second.body) onObject.erase(on);
    }
    Unlist(colliderList, e);
    alloc.delete_object(&e);
}

void PhysicsWorld::Impl::Erase(BodyEntry& b) {
    LeaveBox(b.body.get());
    DropBody(b);
    // Its colliders find their body again at the next sync.
    for (ColliderEntry* e : b.members) {
        // Leave is not called for each member, since the member list goes with the entry. The
        // colliders are queued with their owner marked dirty, and then join a body farther up or
        // become static.
        e->ownerEntry = nullptr;
        e->owner = nullptr;
        e->ownerDirty = true;
        Queue(*e);
    }
    Unqueue(b);
    auto on = onObject.find(b.gameObject);
    if (on != onObject.end()) {
        on->second.body = nullptr;
        if (!on->second.colliders) onObject.erase(on);
    }
    Unlist(bodyList, b);
    alloc.delete_object(&b);
}

void PhysicsWorld::Sync() {
    impl_->world.setGravity(Bt(gravity));
    impl_->gravity2D = gravity2D;
    // A dt of 0 selects the query path, which updates shapes and poses but leaves forces and
    // settings to the next step.
    impl_->Sync(0.0f);
}

void PhysicsWorld::Step(float dt) {
    // Besides having nothing to simulate, a dt of 0 would make Sync take its query path and skip
    // the settings.
    if (dt <= 0) return;
    impl_->world.setGravity(Bt(gravity));
    impl_->gravity2D = gravity2D;
    impl_->Sync(dt);
    impl_->SweepFastBodies(dt);
    impl_->WriteBack();
    // Calls run after the world is consistent; objects destroyed in them go at the end of
    // the frame, and refs guard against components removed at once.
    impl_->Dispatch(impl_->Events());
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        // Both rows are written to keep the table symmetric: for layers 3 and 5, row 3 gets bit 5
        // and row 5 gets bit 3. RefilterPairs must come after this, as its filter reads the table.
        impl_->ignoredLayers[a] |= 1u << b;
        impl_->ignoredLayers[b] |= 1u << a;
    } else {
        impl_->ignoredLayers[a] &= ~(1u << b);
        impl_->ignoredLayers[b] &= ~(1u << a);
    }
    impl_->RefilterPairs(a, b, ignore);
}

void PhysicsWorld::Impl::RefilterPairs(int a, int b, bool ignore) {
    FlushDeparted();  // the filter reads the components behind the objects
    if (ignore) {
        struct Drop : btOverlapCallback {
            Impl* impl;
            bool processOverlap(btBroadphasePair& pair) override {
                auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
                auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
                // Existing pairs are tested against the full rule, so those of other layers still
                // pass and stay. The two objects of a dropped pair are woken, since one may have
                // been resting on the other.
                if (impl->ShouldPair(o0, o1)) return false;
                o0->activate(true);
                o1->activate(true);
                return true;  // removed, with its contacts
            }
        } drop;
        drop.impl = this;
        broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&drop, &dispatcher);
        return;
    }
    // Pairs refused so far are found again by making the objects' proxies anew.
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* o = objects[i];
        if (o->getUserIndex() == 0) continue;
        const int layer = LayerOf(o);
        if (layer != a && layer != b) continue;
        // A new proxy makes the broadphase look for overlaps again and ask the filter anew. The
        // object stays in the world's array, so the loop's index remains right.
        world.refreshBroadphaseProxy(o);
        o->activate(true);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (impl_->ignoredLayers[a] & (1u << b)) != 0;
}

}  // namespace engine
