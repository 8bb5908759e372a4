#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A polyline on a canvas: `points` in the rectangle's local units (about its pivot), each
// segment drawn as a band `lineThickness` units wide in `color`. Its hit area is its
// rectangle, as any graphic's.
class UILineRenderer : public Graphic {
public:
    std::vector<Vector2> points;
    float lineThickness = 2.0f;

    // The segments as triangles (three corners each) in the rectangle's local units.
    std::vector<Vector2> LocalTriangles() const;
};

}  // namespace engine
