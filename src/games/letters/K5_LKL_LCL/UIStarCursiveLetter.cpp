/*
 * Colours one star's image for the earned or unearned state, and does nothing while no image is
 * set.
 */
#include "games/letters/K5_LKL_LCL/UIStarCursiveLetter.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIStarCursiveLetter);

void UIStarCursiveLetter::SetCompleted() {
    if (star) star->color = yellow;
}

void UIStarCursiveLetter::SetUncompleted() {
    if (star) star->color = grey;
}

}  // namespace vandoria
