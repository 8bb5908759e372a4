/*
 * Numeric helpers for smoothing, vectors, rotations, colour text and ray tests against boxes.
 * Angles are degrees at the interface and radians inside, where glm does most of the quaternion
 * work. Zero-length vectors and parallel directions get a fallback such as zero, identity or a
 * straight blend instead of a division by zero. Several functions build on others: Euler uses
 * AngleAxis, LookRotation falls back to FromToRotation, and RotateTowards combines Angle and
 * Slerp.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

// Follows the target like a critically damped spring. velocity is the caller's state: keep it
// between calls, one variable per smoothed value, or the motion loses its momentum.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Caps the distance the spring feels, which limits the speed. target is then moved to match,
    // while originalTo keeps the real goal for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // Both sides agree once output has passed the goal: going from 0 to 10, an output of 10.2
    // makes both true. Snapping there stops the value from swinging around the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// Stops at the target instead of passing it. From (0, 0) towards (3, 4), a maxDelta of 1 gives
// (0.6, 0.8); a negative maxDelta moves away.
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product gives the side: from (1, 0) to (0, 1) it is 1, so the angle is +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? Vector2(v.normalized() * maxLength) : v;
}

// Turns the direction and blends the length separately: halfway from (2, 0, 0) to (0, 4, 0) points
// 45 degrees between them with length 3.
Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb at right angles to na; the two span the plane of the turn. Parallel or
    // opposite directions leave no such part, hence the straight blend below.
    Vector3 rel = Vector3(nb - na * dot).normalized();
    if (rel.sqrMagnitude() < 1e-12f) return LerpUnclamped(a, b, t);
    Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    return dir * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

// Each axis is smoothed by itself, so maxSpeed limits single axes and not the length of the whole
// movement.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    Vector3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return out;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

// Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
// 0) gives (3, 0, 0).
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? Vector3(v.normalized() * maxLength) : v;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, glm::vec3(n));
}

// The rightmost factor acts first: z, then x, then y. eulerAngles takes angles apart in this same
// order, so change both together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    Quaternion qy = AngleAxis(y, Vector3::up());
    Quaternion qx = AngleAxis(x, Vector3::right());
    Quaternion qz = AngleAxis(z, Vector3::forward());
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    glm::mat3 m = glm::mat3_cast(glm::normalize(glm::quat(*this)));
    // glm stores matrices by column, so the indices are swapped to allow row, column reading.
    auto at = [&](int row, int col) { return m[col][row]; };
    float sx = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = Mathf::Repeat(d, 360.0f);
        // Rounding can turn an angle of 0 into a tiny negative one, which Repeat would report as
        // almost 360.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Forward parallel to up: any right vector will do.
        return FromToRotation(Vector3::forward(), f);
    }
    // Recomputed from f and r, so the caller's up need not be at right angles to forward.
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(r);
    m[1] = glm::vec3(u);
    m[2] = glm::vec3(f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float dot = Vector3::Dot(a, b);
    if (dot > 0.999999f) return identity();
    // Opposite vectors fix no axis, so any perpendicular one serves for the half turn. The second
    // cross product covers a vector lying along right, where the first is zero.
    if (dot < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    return glm::rotation(glm::vec3(a), glm::vec3(b));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(glm::quat(a), glm::quat(b), Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    glm::quat qb = b;
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
    if (glm::dot(glm::quat(a), qb) < 0.0f) qb = -qb;
    return glm::normalize(glm::quat(a) * (1.0f - t) + qb * t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Differences below roughly 0.16 degrees read as exactly 0, and RotateTowards relies on that
    // to finish on the target.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Slerp clamps its factor, so a negative maxDegrees leaves the rotation at from.
    return Slerp(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

// Takes six or eight hex digits with an optional leading #; "#FF8000" gives 255, 128, 0 and alpha
// 255. Anything else returns false and leaves out unchanged.
bool Color::TryParseHtmlString(const std::string& text, Color& out) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    auto byte = [&](size_t i) { return static_cast<int>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)); };
    out = FromBytes(byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 255);
    return true;
}

// Cuts the ray with the box's three pairs of planes, keeping the latest entry in tmin and the
// earliest exit in tmax; the ray misses once they cross. distance is a multiple of ray.direction.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 mn = min(), mx = max();
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        float o = ray.origin[i], d = ray.direction[i];
        // A ray parallel to this pair of planes never crosses them, so it has to start between
        // them.
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[i] || o > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - o) / d, t2 = (mx[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A negative exit means the box lies behind the origin. An origin inside the box has a
    // negative entry and reports 0.
    if (tmax < 0.0f) return false;
    distance = tmin >= 0.0f ? tmin : 0.0f;
    return true;
}

}  // namespace engine
