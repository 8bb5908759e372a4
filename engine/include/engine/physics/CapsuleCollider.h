#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one axis of the object (`direction`: 0 X, 1 Y, 2 Z); `height` is end to end.
class CapsuleCollider : public Collider {
public:
    ~CapsuleCollider() override;
    Watched<float, Collider> radius{this, 0.5f};
    Watched<float, Collider> height{this, 2.0f};
    Watched<int, Collider> direction{this, 1};
    bool watchesShape() const override { return true; }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace engine
