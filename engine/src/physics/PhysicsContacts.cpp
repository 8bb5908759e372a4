// Contacts of a step: the touching pairs, their enter, stay and exit, and the calls on
// the behaviours of both sides.
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "physics/PhysicsWorldImpl.h"

namespace engine {

using namespace bullet;

// Gives the velocity to report for one side of a contact. A kinematic body reports its current
// velocity; other bodies report the one saved in their entry before the step, since the solver may
// already have changed the current one on impact. No body, or one without an entry, counts as
// standing still.
Vector3 PhysicsWorld::Impl::VelocityOf(Rigidbody* rb) const {
    if (!rb) return {};
    const BodyEntry* b = EntryOf(rb);
    if (!b) return {};
    return b->kinematic ? rb->velocity() : b->preStepVelocity;
}

// Gathers the contact points of the current manifolds by collider pair. The key holds the lower
// serial first, so a pair has the same key from step to step whichever way round Bullet stores its
// bodies, and points from several manifolds or child shapes of the same two colliders end up in
// one Touch.
std::map<std::pair<uint64_t, uint64_t>, PhysicsWorld::Impl::Touch> PhysicsWorld::Impl::CollectTouches() {
    std::map<std::pair<uint64_t, uint64_t>, Touch> out;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!ShouldPair(o0, o1)) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Bullet keeps points in a manifold while the surfaces are still slightly apart, so a
            // manifold alone does not mean touching.
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = ColliderAt(o0, pt.m_index0);
            Collider* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            uint64_t s0 = SerialOf(c0), s1 = SerialOf(c1);
            ContactPoint cp;
            cp.point = Ev(pt.getPositionWorldOnB());
            cp.normal = Ev(pt.m_normalWorldOnB);  // toward body 0
            cp.separation = pt.getDistance();
            // Puts the sides in key order. If body 0 has serial 9 and body 1 has serial 4, the key
            // is {4, 9} and the collider with serial 4 becomes a. The normal is turned to keep
            // pointing toward a, and the point is taken from the other surface so that it still
            // lies on b.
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

// Compares the present touches with those of the last call, held in touching, and turns the
// difference into events. This replaces touching, so a second call in the same step would report
// stays where the first reported enters.
std::vector<PhysicsWorld::Impl::Event> PhysicsWorld::Impl::Events() {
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
        // A pair that changes between solid and trigger counts as new: it gets an enter of the new
        // kind here and an exit of the old kind below.
        const bool known = it != touching.end() && it->second.trigger == trigger;
        events.push_back(Event{known ? Phase::Stay : Phase::Enter, trigger, t.a, t.b, std::move(t.contacts),
                               VelocityOf(ra), VelocityOf(rb)});
        // A solid pair skipped above is not recorded, so if it was touching before, for example
        // until its body stopped being dynamic, it gets an exit.
        next[key] = PairState{t.a, t.b, trigger};
    }
    // Enter and stay come in pair order, exits after them.
    for (auto& [key, st] : touching) {
        auto it = next.find(key);
        const bool still = it != next.end() && it->second.trigger == st.trigger;
        // A pair that has lost a collider gets no exit, as there is nothing left to pass to the
        // receivers.
        if (!still && st.a && st.b) events.push_back(Event{Phase::Exit, st.trigger, st.a, st.b, {}, {}, {}});
    }
    touching = std::move(next);
    return events;
}

// Lists the behaviours to call for one side: those on the collider's own object and, if the
// rigidbody sits on another object, those there as well. The comparison of the two objects
// prevents a behaviour from being called twice. References are kept instead of plain pointers
// because a call may destroy a later receiver.
std::vector<Ref<Behaviour>> PhysicsWorld::Impl::Receivers(Collider* c) {
    std::vector<Ref<Behaviour>> out;
    auto collect = [&out](GameObject* g) {
        if (!g || !g->activeInHierarchy()) return;
        for (auto& comp : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
    };
    collect(c->gameObject());
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject()) collect(rb->gameObject());
    return out;
}

namespace {

// Calls `notify` on each receiver still alive; stops once a call has destroyed the other collider.
template <class Notify>
void NotifyEach(const std::vector<Ref<Behaviour>>& receivers, const Ref<Collider>& other, Notify notify) {
    for (const auto& r : receivers) {
        Behaviour* b = r.get();
        if (!b) continue;
        if (!other) return;
        notify(*b);
    }
}

}  // namespace

Collision PhysicsWorld::Impl::MakeCollision(Collider* other, const std::vector<ContactPoint>& contacts, bool flip,
                                            const Vector3& selfVelocity, const Vector3& otherVelocity) {
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    // The velocity of the other side as seen from self: self at 3 and other at -2 along x give -5.
    c.relativeVelocity = otherVelocity - selfVelocity;
    // Each point is copied, so turning it for side b leaves the event's own list unchanged. Stored
    // points have their normal toward a; the flip makes it point toward the receiving side.
    for (ContactPoint p : contacts) {
        if (flip) {
            p.normal = p.normal * -1.0f;
            std::swap(p.thisCollider, p.otherCollider);
        }
        c.contacts.push_back(p);
    }
    return c;
}

void PhysicsWorld::Impl::Deliver2D(const Event& e, Collider* self, Collider* other, bool flip, const Vector3& vSelf,
                                   const Vector3& vOther) {
    if (e.phase == Phase::Stay) return;  // 2D contacts report entering and leaving
    const auto receivers = Receivers(self);
    const Ref<Collider> otherRef(other);  // a call may destroy it at once
    // The cast needs both sides to be 2D, while Deliver looks only at self, so a pair must not mix
    // 2D with 3D.
    auto* other2D = static_cast<Collider2D*>(other);
    if (e.trigger) {
        NotifyEach(receivers, otherRef, [&](Behaviour& b) {
            if (e.phase == Phase::Enter) b.OnTriggerEnter2D(*other2D);
            if (e.phase == Phase::Exit) b.OnTriggerExit2D(*other2D);
        });
        return;
    }
    Collision2D c;
    c.collider = other2D;
    c.otherCollider = static_cast<Collider2D*>(self);
    // The fields named other describe the receiving side here; the plain ones describe the
    // collider it met.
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
    NotifyEach(receivers, otherRef, [&](Behaviour& b) {
        if (e.phase == Phase::Enter) b.OnCollisionEnter2D(c);
        if (e.phase == Phase::Exit) b.OnCollisionExit2D(c);
    });
}

void PhysicsWorld::Impl::Deliver(const Event& e, Collider* self, Collider* other, bool flip, const Vector3& vSelf,
                                 const Vector3& vOther) {
    if (self->is2D()) return Deliver2D(e, self, other, flip, vSelf, vOther);
    const auto receivers = Receivers(self);
    const Ref<Collider> otherRef(other);  // a call may destroy it at once
    if (e.trigger) {
        NotifyEach(receivers, otherRef, [&](Behaviour& b) {
            if (e.phase == Phase::Enter) b.OnTriggerEnter(*other);
            if (e.phase == Phase::Stay) b.OnTriggerStay(*other);
            if (e.phase == Phase::Exit) b.OnTriggerExit(*other);
        });
        return;
    }
    const Collision c = MakeCollision(other, e.contacts, flip, vSelf, vOther);
    NotifyEach(receivers, otherRef, [&](Behaviour& b) {
        if (e.phase == Phase::Enter) b.OnCollisionEnter(c);
        if (e.phase == Phase::Stay) b.OnCollisionStay(c);
        if (e.phase == Phase::Exit) b.OnCollisionExit(c);
    });
}

// Tells side a first and then side b, with velocities swapped and contacts flipped. Both
// references are tested again before the second call because a behaviour on side a may have
// destroyed either collider. The events were gathered beforehand, so changes made by behaviours do
// not disturb the loop.
void PhysicsWorld::Impl::Dispatch(const std::vector<Event>& events) {
    for (const Event& e : events) {
        if (!e.a || !e.b) continue;
        Deliver(e, e.a.get(), e.b.get(), false, e.velocityA, e.velocityB);
        if (!e.a || !e.b) continue;
        Deliver(e, e.b.get(), e.a.get(), true, e.velocityB, e.velocityA);
    }
}

}  // namespace engine
