/*
 * Aims the hint arrow at a target and shows or hides it; hiding keeps the old target until the
 * next ActivateHint replaces it.
 */
#include "games/social/K6_LIA_PEM/ArrowHintSimple.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ArrowHintSimple);

void ArrowHintSimple::ActivateHint(engine::Transform* target) {
    if (arrowRotationScr) {
        arrowRotationScr->target = target;
        arrowRotationScr->lockXEuler = true;
    }
    if (arrow) arrow->SetActive(true);
}

void ArrowHintSimple::DeativateHint() {
    if (arrow) arrow->SetActive(false);
}

}  // namespace vandoria
