#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody2D;

// A shape in the XY plane: it meets only other 2D colliders, whatever the objects' depth.
// 2D physics runs in the same Bullet world as 3D, each shape a slab one unit deep at
// z = 0 and each body held to the plane, so one step, one contact book and one set of
// queries serve both.
class Collider2D : public Collider {
public:
    Watched<Vector2, Collider> offset{this};
    Vector3 localCenter() const override { return Vector3(offset.x, offset.y, 0); }
    bool is2D() const override { return true; }
    Rigidbody2D* attachedRigidbody2D() const;
    // Whether a world point (its x and y) lies inside.
    bool OverlapPoint(const Vector2& point) const;
};

// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
public:
    ~BoxCollider2D() override;
    Watched<Vector2, Collider> size{this, Vector2(1, 1)};
    bool watchesShape() const override { return true; }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box2D;
        s.size = Vector3(size.x, size.y, 0);
        return s;
    }
};

// A circle; the larger of the x and y scales scales its radius.
class CircleCollider2D : public Collider2D {
public:
    ~CircleCollider2D() override;
    Watched<float, Collider> radius{this, 0.5f};
    bool watchesShape() const override { return true; }
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Circle2D;
        s.radius = radius;
        return s;
    }
};

// A polygon of `points` about the offset, met as its convex hull (a concave outline takes
// the area of its hull); fewer than three points make no shape.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)};
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Polygon2D;
        s.points = points;
        return s;
    }
};

}  // namespace engine
