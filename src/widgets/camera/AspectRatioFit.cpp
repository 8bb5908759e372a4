/*
 * Rescales its object uniformly while the screen is in portrait.
 */
#include "widgets/camera/AspectRatioFit.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(AspectRatioFit);

void AspectRatioFit::Update() {
    const int w = Screen::width(), h = Screen::height();
    // A square screen counts as landscape; 1080 by 1920 gives 0.5625 times baseScale.
    if (w >= h || h <= 0) return;
    transform()->localScale = Vector3::one() * (baseScale * static_cast<float>(w) / static_cast<float>(h));
}

}  // namespace vandoria
