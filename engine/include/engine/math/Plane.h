#pragma once
#include "engine/math/Math.h"

namespace engine {

// An infinite plane: the points p with Dot(normal, p) + distance = 0, the normal of unit
// length (a zero normal stays zero and no ray meets the plane).
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    Plane() = default;
    // The plane through `point` facing `inNormal`.
    Plane(const Vector3& inNormal, const Vector3& point)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    // Signed distance of `point` from the plane, positive on the normal's side.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }

    // Where the ray meets the plane: true with `enter` the distance along the ray when it
    // meets it ahead of its origin; false with `enter` 0 for a ray parallel to the plane,
    // and false with a negative `enter` for a plane behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float from = -GetDistanceToPoint(ray.origin);
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = from / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
