#pragma once
// Bullet's side of the physics world: conversions, shapes made from collider
// descriptions, poses. Private to src/physics.
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <memory_resource>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine::bullet {

// Points closer than this count as touching (Bullet keeps points a little apart too).
inline constexpr float kContactOffset = 0.01f;
// Rays and sweeps of infinite length stop here.
inline constexpr float kFarDistance = 1.0e5f;

inline btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 Ev(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion Eq(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Near(const Vector3& a, const Vector3& b) { return Vector3(a - b).sqrMagnitude() < 1e-10f; }
inline bool Near(const Quaternion& a, const Quaternion& b) { return std::abs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f; }

// Deletes a Bullet object made in a world's pool (which frees its blocks when the world goes).
struct PoolDelete {
    std::pmr::memory_resource* pool = nullptr;
    size_t size = 0, align = 0;
    template <class T>
    void operator()(T* p) const {
        p->~T();
        pool->deallocate(p, size, align);
    }
};
template <class T>
using Pooled = std::unique_ptr<T, PoolDelete>;

template <class T, class... Args>
Pooled<T> MakePooled(std::pmr::memory_resource* pool, Args&&... args) {
    void* at = pool->allocate(sizeof(T), alignof(T));
    return Pooled<T>(::new (at) T(std::forward<Args>(args)...), PoolDelete{pool, sizeof(T), alignof(T)});
}

// A shape's description and the scale it was built for; a change rebuilds it.
struct ShapeKey {
    ColliderShape::Kind kind{};
    Vector3 size, scale;
    float radius = 0, height = 0;
    int direction = 0;
    const Mesh* mesh = nullptr;
    size_t vertexCount = 0, triangleCount = 0;
    int meshVersion = 0;  // a mesh edited in place (and marked changed) rebuilds too
    bool convex = true;
    bool operator==(const ShapeKey& o) const {
        return kind == o.kind && Near(size, o.size) && Near(scale, o.scale) && radius == o.radius &&
               height == o.height && direction == o.direction && mesh == o.mesh && vertexCount == o.vertexCount &&
               triangleCount == o.triangleCount && meshVersion == o.meshVersion && convex == o.convex;
    }
};

inline ShapeKey KeyOf(const ColliderShape& s, const Vector3& scale) {
    ShapeKey k;
    k.kind = s.kind;
    k.size = s.size;
    k.scale = scale;
    k.radius = s.radius;
    k.height = s.height;
    k.direction = s.direction;
    k.mesh = s.mesh.get();
    k.vertexCount = s.mesh ? s.mesh->vertices.size() : 0;
    k.triangleCount = s.mesh ? s.mesh->triangles.size() : 0;
    k.meshVersion = s.mesh ? s.mesh->version : 0;
    k.convex = s.convex;
    return k;
}

// The Bullet shape for a collider at a scale, or null when it has no volume.
// Concave shapes (a mesh's triangles) only where `allowConcave`: static colliders.
Pooled<btCollisionShape> MakeShape(std::pmr::memory_resource* pool, const ColliderShape& s, const Vector3& scale,
                                   bool allowConcave = false);

// 2D poses lie in the plane z = 0 and turn about Z only.
inline btTransform Pose(Vector3 p, const Quaternion& q, bool flat) {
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
inline btTransform WorldPose(const Collider* c) {
    const Transform* t = c->transform();
    return Pose(t->TransformPoint(c->localCenter()), t->rotation(), c->is2D());
}

inline btTransform BodyPose(const Transform* t, bool flat) { return Pose(t->position(), t->rotation(), flat); }

// Kinematic bodies report the pose the world asks them to travel to.
struct TargetMotionState : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform&) override {}
};

}  // namespace engine::bullet
