#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; the largest axis of the object's scale scales its radius.
class SphereCollider : public Collider {
public:
    ~SphereCollider() override;
    float radius = 0.5f;
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine
