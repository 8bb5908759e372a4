#pragma once
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace vandoria {

// The camera of a xylophone scene: looking down on the xylophone at the origin from the
// child's side (-Z), back far enough that its whole width shows on the screen's aspect.
struct XylophoneView {
    static constexpr float HALF_WIDTH = 1.4f;  // half the xylophone's width with a margin
    static void Frame(engine::Camera& camera, const engine::Color& background);
};

}  // namespace vandoria
