/*
 * Moves a painted shape with the pointer and tells the running game when it is taken and let go.
 * The press stores a depth and an offset, and each drag step reuses them.
 */
#include "games/visual/K5_GME_DAR/DAR_Shape.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/visual/K5_GME_DAR/K5_GME_DAR.h"

namespace vandoria {

ENGINE_COPYABLE(DAR_Shape);

using engine::Vector3;

namespace {

Vector3 PointerAt(const engine::Camera& cam, float depth) {
    const Vector3 m = engine::Input::mousePosition();
    return cam.ScreenToWorldPoint(Vector3(m.x, m.y, depth));
}

}  // namespace

void DAR_Shape::OnMouseDown() {
    if (K5_GME_DAR* game = K5_GME_DAR::instance) game->ShapeTouched(transform());
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    depth_ = cam->WorldToScreenPoint(transform()->position()).z;
    // Without this offset the shape's centre would jump to the pointer when grabbed near an edge.
    offset_ = transform()->position() - PointerAt(*cam, depth_);
}

void DAR_Shape::OnMouseDrag() {
    engine::Camera* cam = engine::Camera::main();
    // A zero or negative depth means no usable press, so nothing moves.
    if (!cam || depth_ <= 0.0f) return;
    transform()->SetPosition(PointerAt(*cam, depth_) + offset_);
}

void DAR_Shape::OnMouseUp() {
    if (K5_GME_DAR* game = K5_GME_DAR::instance) game->ShapeReleased();
}

}  // namespace vandoria
