/*
 * Recomputes the image's border width every frame, so it follows changes of screen size and camera
 * aspect.
 */
#include "util/behaviours/RoundedImageResponsive.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RoundedImage.h"

namespace vandoria {

ENGINE_COPYABLE(RoundedImageResponsive);

void RoundedImageResponsive::Update() {
    if (aspectModifier == 0.0f) return;
    engine::Camera* cam = engine::Camera::main();
    auto* image = GetComponent<engine::RoundedImage>();
    if (!cam || !image || engine::Screen::width() <= 0) return;
    // The logarithm damps the growth: doubling the width adds only about 0.69 before the aspect
    // and the modifier apply.
    image->borderWidth = cam->aspect() * std::log(static_cast<float>(engine::Screen::width())) / aspectModifier;
}

}  // namespace vandoria
