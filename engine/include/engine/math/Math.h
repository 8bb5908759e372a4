/*
 * Supplies the value types and scalar helpers that the engine's other headers build on: vectors,
 * rotations, colours, rectangles, rays and boxes. The vector and quaternion types derive from
 * GLM's, so GLM's operators do the arithmetic and converting constructors bring the results back.
 * Nothing here holds shared mutable state; methods return new values, apart from the few Bounds
 * methods that change the box in place. The scalar helpers come first because the later types use
 * them for clamping and blending, and Ray and Bounds rest in turn on Vector3. Short inline bodies
 * live here, while longer operations are only declared.
 */
#pragma once
// Vector maths on GLM with the engine's conventions: Y up, +Z forward, left-handed,
// angles in degrees at the API, Euler order Z, X, Y.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not a rounding tolerance: adding it to 1 still gives 1.
    // Approximately scales it up to get a floor near zero.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Zero counts as positive, so the result is 1 or -1 and never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float a, float b) { return std::pow(a, b); }
    // The trigonometric wrappers take and return radians, unlike the angle helpers further down,
    // so degrees need Deg2Rad first: Sin(90 * Deg2Rad) is 1.
    static float Sin(float r) { return std::sin(r); }
    static float Cos(float r) { return std::cos(r); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Rounds half to even.
    static float Round(float v) { return std::nearbyint(v); }
    // Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // In this and the two conversions below, the rounded value must fit in an int, since the cast
    // is undefined otherwise.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

    // The low bound is tested first, so with lo above hi a value under lo still gives lo. NaN
    // fails both comparisons and passes through unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The a != b test avoids dividing by zero for an empty range, which gives 0. A descending
    // range works too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target itself prevents overshoot and lets callers compare for arrival
        // exactly: from 9 towards 10 by at most 3 gives 10, while from 2 it gives 5. A negative
        // maxDelta skips this exit and moves away from the target.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic has zero slope at both ends, so motion eases in and out. For t = 0.25 it gives
        // -0.03125 + 0.1875 = 0.15625, so from 0 to 10 the result is 1.5625 rather than 2.5.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    // The sRGB transfer curve: a linear value (0..1) as the gamma-space value shown.
    static float LinearToGammaSpace(float v) {
        if (v <= 0.0f) return 0.0f;
        // The straight segment near black meets the power curve at about 0.0404. Only the low end
        // is clamped; inputs above 1 continue along the curve.
        if (v <= 0.0031308f) return 12.92f * v;
        return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
    }
    // Loops t so that it is never larger than length and never smaller than 0.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        // One full period is there and back, hence twice the length. PingPong(4, 3) wraps to 4 and
        // gives 3 - 1 = 2; PingPong(7, 3) wraps to 1 and gives 3 - 2 = 1.
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        // Repeat brings the difference into one turn first, then the larger half is shifted down.
        // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn
        // either way comes out as +180.
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // The result is not wrapped: LerpAngle(350, 10, 0.5) is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        // Within reach the caller's own target value is returned, so 350 towards 10 by at most 30
        // gives 10, not 370. Farther away, the step is made towards current + d, which takes the
        // short way round: by at most 5 it gives 355.
        if (-maxDelta < d && d < maxDelta) return target;
        return MoveTowards(current, current + d, maxDelta);
    }
    // Smooth 2D gradient noise in 0..1, the same for the same point on every run; 0.5 on
    // whole-number points (in src/math/PerlinNoise.cpp).
    static float PerlinNoise(float x, float y);
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude, about 0.001 for values near 1000. The
        // Epsilon floor is needed because the comparison is strict: without it, two zeros would
        // not count as equal. Close to zero the test is very tight, so 1e-9 and 0 differ.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
};

struct Vector2 : glm::vec2 {
    using glm::vec2::vec2;
    // GLM's own default constructor may leave components uninitialised; this one guarantees zero,
    // and so do those of Vector3 and Vector4.
    Vector2() : glm::vec2(0.0f) {}
    Vector2(const glm::vec2& v) : glm::vec2(v) {}

    static Vector2 zero() { return {0, 0}; }
    static Vector2 one() { return {1, 1}; }
    static Vector2 up() { return {0, 1}; }
    static Vector2 down() { return {0, -1}; }
    static Vector2 left() { return {-1, 0}; }
    static Vector2 right() { return {1, 0}; }

    // The cast makes template deduction see GLM's own vector type instead of this derived one.
    float magnitude() const { return glm::length(glm::vec2(*this)); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less give zero instead of a division by almost nothing, so
        // callers cannot assume a unit result. (3, 4) gives (0.6, 0.8).
        return m > 1e-5f ? Vector2(glm::vec2(*this) / m) : zero();
    }
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
};

struct Vector3 : glm::vec3 {
    using glm::vec3::vec3;
    Vector3() : glm::vec3(0.0f) {}
    Vector3(const glm::vec3& v) : glm::vec3(v) {}
    Vector3(const Vector2& v) : glm::vec3(v.x, v.y, 0.0f) {}
    // Implicit, and it drops z: a Vector3 passed where a Vector2 is expected compiles silently,
    // and converting back gives z = 0.
    operator Vector2() const { return Vector2(x, y); }

    static Vector3 zero() { return {0, 0, 0}; }
    static Vector3 one() { return {1, 1, 1}; }
    static Vector3 up() { return {0, 1, 0}; }
    static Vector3 down() { return {0, -1, 0}; }
    static Vector3 left() { return {-1, 0, 0}; }
    static Vector3 right() { return {1, 0, 0}; }
    static Vector3 forward() { return {0, 0, 1}; }
    static Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return glm::length(glm::vec3(*this)); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(glm::vec3(*this) / m) : zero();
    }
    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(glm::vec3(a), glm::vec3(b)); }
    // Cross(right, up) is forward in these axes; swapping the arguments flips the sign.
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(glm::vec3(a), glm::vec3(b)); }
    static float Distance(const Vector3& a, const Vector3& b) { return Vector3(a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
    static float Angle(const Vector3& from, const Vector3& to);
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Works per component, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3,
    // 0). Bounds relies on this to grow and clamp.
    static Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(glm::vec3(a), glm::vec3(b)); }
    static Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(glm::vec3(a), glm::vec3(b)); }
};

struct Vector4 : glm::vec4 {
    using glm::vec4::vec4;
    Vector4() : glm::vec4(0.0f) {}
    Vector4(const glm::vec4& v) : glm::vec4(v) {}
    static Vector4 zero() { return {0, 0, 0, 0}; }
};

struct Vector2Int {
    int x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    bool operator==(const Vector3Int&) const = default;
};

struct Quaternion : glm::quat {
    // GLM's constructor takes w first, so this is the identity rotation; an all-zero quaternion
    // would be no rotation at all.
    Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
    Quaternion(const glm::quat& q) : glm::quat(q) {}
    // Component order x, y, z, w as the engine API writes it (GLM stores w first).
    Quaternion(float qx, float qy, float qz, float qw) : glm::quat(qw, qx, qy, qz) {}

    static Quaternion identity() { return {}; }
    // Rotation by z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation whose forward is `forward` and whose up is as near `up` as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(glm::quat(q)); }
    static float Angle(const Quaternion& a, const Quaternion& b);
    // For unit quaternions, a result near 1 or near -1 means the same orientation, because q and
    // -q rotate alike.
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(glm::quat(a), glm::quat(b)); }

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return glm::normalize(glm::quat(*this)); }
};

// Quaternion * Vector3 and Quaternion * Quaternion are GLM's operators (they convert back).

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Alpha is blended like the other channels, and t outside 0..1 extrapolates.
    // ColorGradient::Evaluate can call this directly because its share between two ordered keys
    // already lies in 0..1.
    static Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // From 8-bit channels.
    static Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor avoids integer division. Inputs are not limited to 0..255: 510 gives
        // 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Hue, saturation and value, each 0..1, of an RGB colour, and back (hdr keeps values
    // above 1; otherwise the result is clamped to 0..1). Alpha is 1 coming back.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    // Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); false when malformed.
    static bool TryParseHtmlString(const std::string& text, Color& out);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well, so halving a colour's brightness this way also halves its opacity.
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

// A colour in 8-bit channels (vertex colours of text).
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel rounded from 0..1 (clamped).
    static Color32 From(const Color& c) {
        // Clamping before the cast keeps the value within a byte, so 1.2 gives 255 instead of
        // wrapping. Halves round away from zero: 0.5 becomes 127.5, then 128.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

// Width and height may be negative. The min and max accessors sort the edges, and the tests below
// go through them, but position() and size() return the stored values.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Rect(10, 0, -4, 2) spans x from 6 to 10.
    float xMin() const { return Mathf::Min(x, x + width); }
    float xMax() const { return Mathf::Max(x, x + width); }
    float yMin() const { return Mathf::Min(y, y + height); }
    float yMax() const { return Mathf::Max(y, y + height); }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 size() const { return {width, height}; }
    Vector2 position() const { return {x, y}; }
    // Low edges are inside and high edges outside, so a point on the border shared by two adjacent
    // rectangles belongs to just one of them. A rectangle of zero width or height contains
    // nothing.
    bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles which only share an edge do not overlap: 0..2
        // and 2..4 are apart.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the stored fields, so two rectangles covering the same area through opposite size
    // signs are unequal.
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();
    Ray() = default;
    // Normalising makes GetPoint's distance a true length along the ray. A direction too short to
    // normalise becomes zero, and GetPoint then returns the origin. Assigning the direction field
    // directly bypasses this step.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box kept as centre and half size. A default one is a single point at the origin,
// not an empty box.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Bounds() = default;
    // Takes the full size but stores half: a size of (2, 4, 6) gives extents (1, 2, 3).
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        // Extents must be set first because the centre is derived from them: corners (0, 0, 0) and
        // (4, 2, 2) give extents and centre (2, 1, 1). The corners are not sorted, so mn must not
        // exceed mx on any axis.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Both new corners are computed before SetMinMax writes the fields. Start from a box at the
    // first point, since a default box keeps the origin inside: adding (5, 5, 5) to it puts the
    // centre at 2.5 on each axis.
    void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        // Two opposite corners are enough, because both boxes are aligned to the same axes.
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // The amount is the total growth per axis, so 2 moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool Contains(const Vector3& p) const {
        Vector3 a = min(), b = max();
        // Every face is inclusive, unlike Rect::Contains, so a box of zero size still contains its
        // own centre.
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        // The boxes must meet on all three axes. Touching faces count, unlike in Rect::Overlaps.
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Distance along the ray to the box, or false when it misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // Clamps each axis on its own, so a point inside comes back unchanged. For a box from -1 to 1
    // on each axis, (3, 0, -5) gives (1, 0, -1).
    Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
};

}  // namespace engine
