#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one axis of the object (`direction`: 0 X, 1 Y, 2 Z); `height` is end to end.
class CapsuleCollider : public Collider {
public:
    ~CapsuleCollider() override;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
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
