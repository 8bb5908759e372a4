/*
 * Converts between screen points and rectangles in the world. The point-to-rectangle tests build
 * on one another: a ray is cut with the rectangle's plane, the hit is turned into local
 * coordinates, and those are compared with rect(). A null camera means that world x and y are
 * screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(Camera* cam, const Vector2& sp) {
    if (cam) return cam->ScreenPointToRay(Vector3(sp.x, sp.y, 0.0f));
    return Ray(Vector3(sp.x, sp.y, -100.0f), Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* cam, const Vector3& world) {
    if (cam) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    return Vector2(world.x, world.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, const Vector2& sp, Camera* cam,
                                                              Vector3& world) {
    Ray ray = ScreenPointToRay(cam, sp);
    Vector3 n = rt.rotation() * Vector3::back();
    float denom = Vector3::Dot(n, ray.direction);
    // A rectangle seen edge-on has no single point under the ray, and dividing by so small a value
    // would give a meaningless distance.
    if (Mathf::Abs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(n, rt.position() - ray.origin) / denom;
    // Behind the camera is a miss. Without a camera a negative t is kept, so rectangles nearer
    // than the ray's start at z = -100 can still be hit.
    if (cam && t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, const Vector2& sp, Camera* cam,
                                                              Vector2& local) {
    Vector3 world;
    // Success says only that the plane was hit; local may lie outside the rectangle.
    if (!ScreenPointToWorldPointInRectangle(rt, sp, cam, world)) return false;
    Vector3 l = rt.InverseTransformPoint(world);
    local = Vector2(l.x, l.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, const Vector2& sp, Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, sp, cam, local)) return false;
    Rect r = rt.rect();
    // Edges count as inside on every side, so adjacent rectangles share their border.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Camera* RectTransformUtility::EventCameraFor(const RectTransform& rt) {
    Canvas* c = Canvas::Of(&rt);
    return c ? c->eventCamera() : nullptr;
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rt) {
    Canvas* c = Canvas::Of(&rt);
    if (!c) return Rect();
    Camera* cam = c->eventCamera();
    auto corners = rt.GetWorldCorners();
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    // Taking the extremes of all four corners gives the upright box around a rotated rectangle.
    for (auto& w : corners) {
        Vector2 s = WorldToScreenPoint(cam, w);
        mn = Vector2(Mathf::Min(mn.x, s.x), Mathf::Min(mn.y, s.y));
        mx = Vector2(Mathf::Max(mx.x, s.x), Mathf::Max(mx.y, s.y));
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

}  // namespace engine
