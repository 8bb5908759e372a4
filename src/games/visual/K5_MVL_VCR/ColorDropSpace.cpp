/*
 * Caches the rectangle and image of its own object on Awake, for other code to animate.
 */
#include "games/visual/K5_MVL_VCR/ColorDropSpace.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ColorDropSpace);

void ColorDropSpace::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    image = GetComponent<engine::Image>();
}

}  // namespace vandoria
