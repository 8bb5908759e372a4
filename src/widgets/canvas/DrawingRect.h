#pragma once
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// A UI rectangle seen as a drawing surface: its spans on screen and in the world, and
// the maps between screen points, normalised points ((0, 0) bottom-left to (ax, ay)
// top-right) and world points. Overlay UI: no camera.
struct DrawingRect {
    engine::Rect screenRec;
    engine::Rect worldRec;

    static DrawingRect Of(const engine::RectTransform& rt);
    engine::Vector2 ScreenToNormal(engine::Vector2 p, float ax, float ay) const;
    engine::Vector3 NormalToWorld(engine::Vector2 c, float z, float ax, float ay) const;
};

}  // namespace vandoria
