// Ray, sweep and overlap queries of the physics world.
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

// Decides whether a collider may appear in the current result. It reads flatQuery, which each
// query sets before it touches the Bullet world, so 2D and 3D colliders never show up in the same
// result. A layer outside 0 to 31 is tested as the nearest valid one, so layer 40 uses bit 31. The
// global trigger setting matters only for UseGlobal.
bool PhysicsWorld::Impl::Passes(const Collider* c, int layerMask, QueryTriggerInteraction q, bool hitTriggers) const {
    if (!c || c->is2D() != flatQuery) return false;
    if ((layerMask & (1 << std::clamp(c->gameObject()->layer, 0, 31))) == 0) return false;
    if (c->isTrigger) {
        if (q == QueryTriggerInteraction::Ignore) return false;
        if (q == QueryTriggerInteraction::UseGlobal && !hitTriggers) return false;
    }
    return true;
}

bool PhysicsWorld::Impl::EmptyForQueries() {
    if (!colliderList.empty()) return false;
    // The message is logged once and not on every query, which could be many times a frame.
    if (!loggedEmptyQuery) {
        Debug::Log("[Physics] No colliders in the scene; queries find nothing");
        loggedEmptyQuery = true;
    }
    return true;
}

namespace {

float Reach(float maxDistance) {
    // Written as a negated comparison so that NaN is caught along with negative lengths. An
    // infinite length is cut to kFarDistance, which keeps the end point of the ray finite.
    if (!(maxDistance >= 0)) return 0;
    return std::min(maxDistance, kFarDistance);
}

void SortHits(std::vector<RaycastHit>& hits, const PhysicsWorld::Impl& impl) {
    std::stable_sort(hits.begin(), hits.end(), [&impl](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances are settled by serial, so the order does not depend on how Bullet walks
        // its objects.
        return impl.SerialOf(a.collider) < impl.SerialOf(b.collider);
    });
}

// Which colliders a query keeps: its layer mask and trigger rule.
struct QueryFilter {
    PhysicsWorld::Impl* impl = nullptr;
    int mask = ~0;
    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal;
    bool hitTriggers = true;

    // The collider behind a result, or null when the query leaves it out.
    Collider* Accept(const btCollisionObject* o, int child) const {
        Collider* c = impl->ColliderAt(o, child);
        return impl->Passes(c, mask, q, hitTriggers) ? c : nullptr;
    }
};

// For a compound shape Bullet puts the child's index in the triangle field. Without shape info the
// result is -1, which ColliderAt receives as the child.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// A hit on `c`, its normal turned into world space when the result gives it in the object's.
RaycastHit MakeHit(Collider* c, float distance, const Vector3& point, const btCollisionObject* o,
                   const btVector3& normal, bool normalInWorldSpace) {
    RaycastHit h;
    h.collider = c;
    h.distance = distance;
    h.point = point;
    const btVector3 n = normalInWorldSpace ? normal : o->getWorldTransform().getBasis() * normal;
    h.normal = Ev(n.normalized());
    return h;
}

// Keeps the nearest hit per collider.
void AddHit(std::vector<RaycastHit>& hits, const RaycastHit& h) {
    for (auto& old : hits)
        if (old.collider == h.collider) {
            // One collider can report several hits, such as a ray through several triangles of a
            // mesh.
            if (h.distance < old.distance) old = h;
            return;
        }
    hits.push_back(h);
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Ray(const Vector3& origin, const Vector3& direction, float maxDistance,
                                          int layerMask, QueryTriggerInteraction q, bool all, bool flat) {
    std::vector<RaycastHit> hits;
    // The world is brought up to date before anything is tested. After that flatQuery is set,
    // since the filter reads it during the ray test.
    Sync();
    impl_->flatQuery = flat;
    if (impl_->EmptyForQueries()) return hits;
    if (!Finite(origin) || !Finite(direction)) return hits;
    const Vector3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    // A zero direction or length leaves no segment to test, so the result is empty.
    if (dir.sqrMagnitude() == 0 || reach <= 0) return hits;

    struct Callback : btCollisionWorld::RayResultCallback {
        QueryFilter filter;
        std::vector<RaycastHit>* hits;
        Vector3 origin, dir;
        float reach;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = filter.Accept(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
            if (!c) return m_closestHitFraction;
            // Bullet reports a share of the whole segment: 0.25 on a reach of 40 is a distance of
            // 10.
            const float distance = r.m_hitFraction * reach;
            AddHit(*hits, MakeHit(c, distance, origin + dir * distance, r.m_collisionObject, r.m_hitNormalLocal,
                                  normalInWorldSpace));
            return m_closestHitFraction;  // keep looking: all hits are gathered, then sorted
        }
    } cb;
    cb.filter = {impl_.get(), layerMask, q, queriesHitTriggers};
    cb.hits = &hits;
    cb.origin = origin;
    cb.dir = dir;
    cb.reach = reach;
    impl_->world.rayTest(Bt(origin), Bt(origin + dir * reach), cb);
    SortHits(hits, *impl_);
    // Even for a single hit all are gathered first, so the cut must come after the sort to leave
    // the nearest.
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

// Moves a sphere along a segment and returns one hit per collider, nearest first. The distance of
// a hit is how far the sphere's centre has travelled, not how far the contact point is from the
// origin.
std::vector<RaycastHit> PhysicsWorld::SphereSweep(const Vector3& origin, float radius, const Vector3& direction,
                                                  float maxDistance, int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    Sync();
    impl_->flatQuery = false;
    if (impl_->EmptyForQueries()) return hits;
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(radius)) return hits;
    const Vector3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (dir.sqrMagnitude() == 0 || reach <= 0 || !(radius > 0)) return hits;

    // Colliders overlapping the start are not hits.
    const std::vector<Collider*> atStart = Overlap(true, origin, Vector3(radius, radius, radius),
                                                   Quaternion::identity(), ~0, QueryTriggerInteraction::Collide);

    struct Callback : btCollisionWorld::ConvexResultCallback {
        QueryFilter filter;
        std::vector<RaycastHit>* hits;
        const std::vector<Collider*>* skip;
        float reach;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            Collider* c = filter.Accept(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
            // Returning the unchanged fraction leaves the sweep at full length, so a collider that
            // is left out cannot hide one behind it.
            if (!c) return m_closestHitFraction;
            if (std::find(skip->begin(), skip->end(), c) != skip->end()) return m_closestHitFraction;
            // Despite its name, the hit point field holds a world position, so it needs no
            // transform.
            AddHit(*hits, MakeHit(c, r.m_hitFraction * reach, Ev(r.m_hitPointLocal), r.m_hitCollisionObject,
                                  r.m_hitNormalLocal, normalInWorldSpace));
            return m_closestHitFraction;
        }
    } cb;
    cb.filter = {impl_.get(), layerMask, q, queriesHitTriggers};
    cb.hits = &hits;
    cb.skip = &atStart;
    cb.reach = reach;
    btSphereShape sphere(radius);
    btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    from.setOrigin(Bt(origin));
    to.setOrigin(Bt(origin + dir * reach));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    SortHits(hits, *impl_);
    return hits;
}

// Finds the colliders that touch a sphere or a turned box. For a sphere only halfExtents.x is
// read, as the radius, and a radius that is not above zero finds nothing. A box accepts negative
// or zero extents, which are made positive and at least 0.0001.
std::vector<Collider*> PhysicsWorld::Overlap(bool sphere, const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation, int layerMask, QueryTriggerInteraction q,
                                             bool flat) {
    std::vector<Collider*> out;
    Sync();
    impl_->flatQuery = flat;
    if (impl_->EmptyForQueries()) return out;
    if (!Finite(center) || !Finite(halfExtents) || !Finite(Vector3(orientation.x, orientation.y, orientation.z)) ||
        !std::isfinite(orientation.w))
        return out;
    std::unique_ptr<btCollisionShape> shape;
    if (sphere) {
        if (!(halfExtents.x > 0)) return out;
        shape = std::make_unique<btSphereShape>(halfExtents.x);
    } else {
        const Vector3 h =
            Vector3::Max(Vector3(std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)),
                         Vector3(1e-4f, 1e-4f, 1e-4f));
        auto box = std::make_unique<btBoxShape>(Bt(h));
        // The margin stays at half the thinnest half extent or less: 0.004 gives 0.002, while
        // anything from 0.02 up gives 0.01.
        box->setMargin(std::min(0.01f, std::min({h.x, h.y, h.z}) * 0.5f));
        shape = std::move(box);
    }
    // The probe is never added to the world; it only lends its shape and pose to the contact test.
    // It holds a plain pointer to the shape, so shape has to outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    btTransform pose;
    pose.setOrigin(Bt(center));
    pose.setRotation(Bt(orientation));
    probe.setWorldTransform(pose);

    struct Callback : btCollisionWorld::ContactResultCallback {
        QueryFilter filter;
        const btCollisionObject* probe;
        std::vector<Collider*>* out;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // The contact test can also report points where the surfaces are still apart. A
            // distance of exactly 0 counts as touching.
            if (cp.getDistance() > 0) return 0;
            // Bullet may pass the probe as either side, so the other object and its child index
            // must be taken from the same side.
            const bool firstIsProbe = w0->getCollisionObject() == probe;
            const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
            Collider* c = filter.Accept(other, firstIsProbe ? index1 : index0);
            if (!c) return 0;
            // Several contact points can belong to one collider, which is listed once.
            if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
            return 0;
        }
    } cb;
    cb.filter = {impl_.get(), layerMask, q, queriesHitTriggers};
    cb.probe = &probe;
    cb.out = &out;
    impl_->world.contactTest(&probe, cb);
    // Sorts by the distance from the query's centre to the centre of each collider's bounds, not
    // to its surface, so a large collider may come after a small one that is less deeply
    // overlapped.
    std::stable_sort(out.begin(), out.end(), [this, &center](Collider* a, Collider* b) {
        const float da = Vector3::Distance(a->bounds().center, center);
        const float db = Vector3::Distance(b->bounds().center, center);
        if (da != db) return da < db;
        return impl_->SerialOf(a) < impl_->SerialOf(b);
    });
    return out;
}

}  // namespace engine
