/*
 * Finds the tray's elements through the RememberShake components below the holder and hands the
 * layout to the animator as the integer "options", 5 or 6.
 */
#include "util/drag/ElementsToDrag.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/ObjectCopy.h"

#include "util/behaviours/RememberShake.h"

namespace vandoria {

ENGINE_COPYABLE(ElementsToDrag);

void ElementsToDrag::ShakeAvailableElements(RememberShake* inUseItem) {
    for (RememberShake* s : GetComponentsInChildren<RememberShake>())
        if (s != inUseItem) s->LetsShake();
}

void ElementsToDrag::FiveElements() {
    std::vector<RememberShake*> all = GetComponentsInChildren<RememberShake>(true);
    // Index 5 is the sixth shake found; with five or fewer nothing is hidden, yet the animator is
    // still switched.
    if (all.size() >= 6) all[5]->gameObject()->SetActive(false);
    if (animator) {
        animator->SetEnabled(true);
        animator->SetInteger("options", 5);
    }
}

void ElementsToDrag::Enable6thElement() {
    if (sixthElement) sixthElement->SetActive(true);
    if (animator) {
        animator->SetEnabled(true);
        animator->SetInteger("options", 6);
    }
}

}  // namespace vandoria
