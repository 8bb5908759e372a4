// Projection maths of Camera: left-handed, +Z forward, the pose from the transform
// (position and rotation; scale is ignored).
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Half extents of the view at distance 1 (perspective) or in units (orthographic).
Vector2 HalfExtents(const Camera& c) {
    float halfH = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return Vector2(halfH * c.aspect(), halfH);
}
}  // namespace

namespace {
// The full surface the camera draws on: its target texture or the screen.
Vector2 SurfaceSize(const Camera& c) {
    if (c.targetTexture)
        return Vector2(static_cast<float>(c.targetTexture->width()), static_cast<float>(c.targetTexture->height()));
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}
}  // namespace

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }
Rect Camera::pixelRect() const {
    const Vector2 s = SurfaceSize(*this);
    // The viewport rectangle, clipped to the surface.
    const float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
    const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    return Rect(x0 * s.x, y0 * s.y, (x1 - x0) * s.x, (y1 - y0) * s.y);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    Vector2 h = HalfExtents(*this);
    float sx = local.x, sy = local.y;
    if (!orthographic) {
        // Divides by the signed depth: points behind the camera come out mirrored, with a negative z.
        float z = local.z != 0.0f ? local.z : 1e-6f;
        sx /= z;
        sy /= z;
    }
    return Vector3(0.5f + 0.5f * sx / h.x, 0.5f + 0.5f * sy / h.y, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    Vector2 h = HalfExtents(*this);
    float x = (v.x - 0.5f) * 2.0f * h.x, y = (v.y - 0.5f) * 2.0f * h.y;
    if (!orthographic) {
        x *= v.z;
        y *= v.z;
    }
    return t->position() + t->rotation() * Vector3(x, y, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine

namespace engine {

bool Camera::InView(const Bounds& world) const {
    const Transform* t = transform();
    const Quaternion toLocal = Quaternion::Inverse(t->rotation());
    const Vector3 eye = t->position();
    const Vector2 h = HalfExtents(*this);
    // Per plane, the number of corners beyond it: left, right, bottom, top, near, far.
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = world.center + Vector3((i & 1) ? world.extents.x : -world.extents.x,
                                                      (i & 2) ? world.extents.y : -world.extents.y,
                                                      (i & 4) ? world.extents.z : -world.extents.z);
        const Vector3 l = toLocal * (corner - eye);
        const float sx = orthographic ? h.x : h.x * l.z, sy = orthographic ? h.y : h.y * l.z;
        beyond[0] += l.x < -sx;
        beyond[1] += l.x > sx;
        beyond[2] += l.y < -sy;
        beyond[3] += l.y > sy;
        beyond[4] += l.z < nearClipPlane;
        beyond[5] += l.z > farClipPlane;
    }
    for (int b : beyond)
        if (b == 8) return false;
    return true;
}

}  // namespace engine
