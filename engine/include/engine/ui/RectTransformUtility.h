#pragma once
#include "engine/math/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rectangles. `cam` is the canvas's event camera:
// null for overlay canvases, whose world space is screen pixels.
struct RectTransformUtility {
    // The ray through a screen point: from the camera, or straight into the screen.
    static Ray ScreenPointToRay(Camera* cam, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(Camera* cam, const Vector3& world);
    // Where the ray through the point meets the rectangle's plane, in world / local space.
    // False when it misses the plane (parallel, or behind the camera).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, const Vector2& screenPoint, Camera* cam,
                                                   Vector3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, const Vector2& screenPoint, Camera* cam,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, const Vector2& screenPoint, Camera* cam);
    // The camera of the canvas the rectangle is under (null for overlay or no canvas).
    static Camera* EventCameraFor(const RectTransform& rt);
    // The screen-pixel bounding box of the rectangle's corners; empty without a canvas.
    static Rect ScreenRect(const RectTransform& rt);
};

}  // namespace engine
