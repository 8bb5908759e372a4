#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; the largest axis of the object's scale scales its radius.
class SphereCollider : public Collider {
public:
    ~SphereCollider() override;
    Watched<float, Collider> radius{this, 0.5f};
    bool watchesShape() const override { return true; }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine
