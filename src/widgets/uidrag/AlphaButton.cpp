/*
 * Passes AlphaThreshold to the image once, in Start; without an image it does nothing.
 */
#include "widgets/uidrag/AlphaButton.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Image.h"

namespace vandoria {

ENGINE_COPYABLE(AlphaButton);

void AlphaButton::Start() {
    if (auto* image = GetComponent<engine::Image>()) image->alphaHitTestMinimumThreshold = AlphaThreshold;
}

}  // namespace vandoria
