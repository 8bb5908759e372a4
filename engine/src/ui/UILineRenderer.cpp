#include "engine/ui/UILineRenderer.h"

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(UILineRenderer);

std::vector<Vector2> UILineRenderer::LocalTriangles() const {
    std::vector<Vector2> out;
    const float half = lineThickness / 2;
    if (!(half > 0)) return out;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 a = points[i - 1], b = points[i];
        const Vector2 d = b - a;
        const float len = d.magnitude();
        if (!(len > 0)) continue;
        // Square caps half the thickness past each end close the joints of a bent line.
        const Vector2 u = d / len, n(-u.y * half, u.x * half);
        const Vector2 a0 = a - u * half, b0 = b + u * half;
        out.insert(out.end(), {a0 + n, a0 - n, b0 - n, a0 + n, b0 - n, b0 + n});
    }
    return out;
}

}  // namespace engine
