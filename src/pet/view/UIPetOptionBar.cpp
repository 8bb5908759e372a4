/*
 * Marks a touched option as selected and records it in the pet view before asking that view to
 * refresh its bar.
 */
#include "pet/view/UIPetOptionBar.h"

#include "engine/scene/ObjectCopy.h"

#include "pet/scene/PetsManager.h"
#include "pet/view/UIPetView.h"

namespace vandoria {

ENGINE_COPYABLE(UIPetOptionBar);

void UIPetOptionBar::TouchOption() {
    if (!PetsManager::instance || !PetsManager::instance->petActiveInWorld || !mainScript) return;
    selected = true;
    mainScript->lastOptionTouch = this;
    mainScript->RefreshStatusOptionBar();
}

}  // namespace vandoria
