/*
 * Builds Bullet collision shapes from a collider's description, with the object's scale worked
 * into the sizes and points, so the shape needs no scaling afterwards. MakeShape picks the Bullet
 * type by kind and hands triangle meshes to MakeTriangles. Shapes are made in the caller's memory
 * pool. A null result means that the description gives no usable shape, and callers have to expect
 * it.
 */
#include "physics/PhysicsShapes.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine::bullet {

namespace {

// A shape over a mesh's triangles that owns them.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles;
};
// The order of the base classes matters: TriangleStore comes first, so the triangles exist before
// the Bullet shape is built on them and are freed only after it is gone. The Bullet shape itself
// only points to them.
class TriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit TriangleMeshShape(std::unique_ptr<btTriangleMesh> t)
        : TriangleStore{std::move(t)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

Pooled<btCollisionShape> MakeTriangles(std::pmr::memory_resource* pool, const Mesh& mesh, const Vector3& scale) {
    auto t = std::make_unique<btTriangleMesh>();
    const int n = static_cast<int>(mesh.vertices.size());
    // Leftover indices that do not fill a triangle are dropped: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A triangle with an index outside the vertex list is skipped and the rest of the mesh is
        // kept.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        t->addTriangle(Bt(Vector3::Scale(mesh.vertices[a], scale)), Bt(Vector3::Scale(mesh.vertices[b], scale)),
                       Bt(Vector3::Scale(mesh.vertices[c], scale)));
    }
    if (t->getNumTriangles() == 0) return nullptr;
    return MakePooled<TriangleMeshShape>(pool, std::move(t));
}
float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }
}  // namespace

Pooled<btCollisionShape> MakeShape(std::pmr::memory_resource* pool, const ColliderShape& s, const Vector3& scale,
                                   bool allowConcave) {
    constexpr float kThin = 1e-4f;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half(std::abs(s.size.x * scale.x) * 0.5f, std::abs(s.size.y * scale.y) * 0.5f,
                         std::abs(s.size.z * scale.z) * 0.5f);
            // Only a box that is thin on all axes is refused. A flat one is thickened: size (2, 0,
            // 2) at scale 1 becomes half extents (1, 0.0001, 1).
            if (std::max({half.x, half.y, half.z}) < kThin) return nullptr;
            half = Vector3::Max(half, Vector3(kThin, kThin, kThin));
            auto box = MakePooled<btBoxShape>(pool, Bt(half));
            // The margin lies inside the box; keep it smaller than the thinnest side.
            box->setMargin(std::min(0.01f, std::min({half.x, half.y, half.z}) * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 under
            // scale (1, 3, 2) gives 1.5.
            const float r = std::abs(s.radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            if (r < kThin) return nullptr;
            return MakePooled<btSphereShape>(pool, r);
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(s.direction, 0, 2);
            const float along = std::abs(scale[axis]);
            const float across = axis == 0   ? MaxAbs(scale.y, scale.z)
                                 : axis == 1 ? MaxAbs(scale.x, scale.z)
                                             : MaxAbs(scale.x, scale.y);
            const float r = std::abs(s.radius) * across;
            if (r < kThin) return nullptr;
            // Bullet wants the length without the round ends: height 2 and radius 0.5 at scale 1
            // leave 1. A height below the diameter gives 0, which is a sphere.
            const float cylinder = std::max(0.0f, std::abs(s.height) * along - 2.0f * r);
            if (axis == 0) return MakePooled<btCapsuleShapeX>(pool, r, cylinder);
            if (axis == 2) return MakePooled<btCapsuleShapeZ>(pool, r, cylinder);
            return MakePooled<btCapsuleShape>(pool, r, cylinder);
        }
        case ColliderShape::Kind::Box2D: {
            // The depth is fixed at one unit, so the object's z scale does not change a 2D shape.
            Vector3 half(std::abs(s.size.x * scale.x) * 0.5f, std::abs(s.size.y * scale.y) * 0.5f, 0.5f);
            if (std::max(half.x, half.y) < kThin) return nullptr;
            half = Vector3::Max(half, Vector3(kThin, kThin, kThin));
            auto box = MakePooled<btBoxShape>(pool, Bt(half));
            box->setMargin(std::min(0.01f, std::min(half.x, half.y) * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Circle2D: {
            const float r = std::abs(s.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
            if (r < kThin) return nullptr;
            auto disc = MakePooled<btCylinderShapeZ>(pool, btVector3(r, r, 0.5f));
            disc->setMargin(std::min(0.01f, r * 0.5f));
            return disc;
        }
        case ColliderShape::Kind::Polygon2D: {
            if (s.points.size() < 3) return nullptr;
            // A prism one unit deep, as every 2D shape.
            auto hull = MakePooled<btConvexHullShape>(pool);
            for (const Vector2& p : s.points)
                for (float z : {-0.5f, 0.5f}) hull->addPoint(btVector3(p.x * scale.x, p.y * scale.y, z), false);
            // The points were added with false, which puts off updating the bounds, so it is done
            // once here for all of them.
            hull->recalcLocalAabb();
            btVector3 mn, mx;
            hull->getAabb(btTransform::getIdentity(), mn, mx);
            if (std::max(mx.x() - mn.x(), mx.y() - mn.y()) < kThin) return nullptr;
            hull->setMargin(0.0f);
            return hull;
        }
        case ColliderShape::Kind::Mesh: {
            // Without allowConcave, a mesh not marked convex still gets a shape, but as the convex
            // hull of its vertices, which fills its hollows. The hull needs at least four
            // vertices.
            if (s.mesh && !s.convex && allowConcave && !s.mesh->triangles.empty()) return MakeTriangles(pool, *s.mesh, scale);
            if (!s.mesh || s.mesh->vertices.size() < 4) return nullptr;
            auto hull = MakePooled<btConvexHullShape>(pool);
            for (const Vector3& v : s.mesh->vertices) hull->addPoint(Bt(Vector3::Scale(v, scale)), false);
            hull->recalcLocalAabb();
            btVector3 mn, mx;
            hull->getAabb(btTransform::getIdentity(), mn, mx);
            if ((mx - mn).length() < kThin) return nullptr;
            // Bullet adds a hull's margin outside its points, so zero keeps the surface on the
            // vertices.
            hull->setMargin(0.0f);
            return hull;
        }
    }
    return nullptr;
}

}  // namespace engine::bullet
