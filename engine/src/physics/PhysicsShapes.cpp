#include "physics/PhysicsShapes.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine::bullet {

namespace {
float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }
}  // namespace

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

}  // namespace engine::bullet
