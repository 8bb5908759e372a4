/*
 * Turns a card's percentage into yellow and grey stars and passes a touch on, with the card's
 * letter, to the callback set by the grid.
 */
#include "games/letters/K5_LKL_LCL/UITemplateCursiveLetter.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"

namespace vandoria {

ENGINE_COPYABLE(UITemplateCursiveLetter);

void UITemplateCursiveLetter::SetStars(float percentage) {
    const int earned = ActivityManager::GetStartsByPercentage(percentage);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        // Index 0 is star 1: with two earned, indexes 0 and 1 turn yellow and 2 grey.
        if (static_cast<int>(i) + 1 <= earned)
            stars[i]->SetCompleted();
        else
            stars[i]->SetUncompleted();
    }
}

void UITemplateCursiveLetter::Touch() {
    engine::Debug::Log("<template> Touch");
    if (onTouch) onTouch(letter);
}

}  // namespace vandoria
