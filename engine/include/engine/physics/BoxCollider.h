#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's space.
class BoxCollider : public Collider {
public:
    ~BoxCollider() override;
    Watched<Vector3, Collider> size{this, Vector3::one()};
    bool watchesShape() const override { return true; }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.size = size;
        return s;
    }
};

}  // namespace engine
