/*
 * Switches the confirm button between a blue, pulsing, touchable state and a grey, still one,
 * changing colour, animation and raycast blocking together; a reference that is not set is
 * skipped.
 */
#include "rewards/stories/widgets/UIButtonNextStory.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonNextStory);

void UIButtonNextStory::Start() {
    if (anim) anim->StopAndGoBack();
}

void UIButtonNextStory::SetEnable() {
    enabledTouch = true;
    if (background) background->color = blue;
    if (anim) anim->RunAgain();
    SetInteraction(true);
}

void UIButtonNextStory::SetDisable() {
    enabledTouch = false;
    if (background) background->color = grey;
    if (anim) anim->StopAndGoBack();
    SetInteraction(false);
}

void UIButtonNextStory::SetInteraction(bool a) {
    if (canvas) canvas->blocksRaycasts = a;
}

}  // namespace vandoria
