/*
 * A touch hides the hand hint and stores this id in the shared last selection before the game gets
 * id and clip.
 */
#include "games/music/K5_LML_RMN/UIMelodyOption.h"

#include "engine/scene/ObjectCopy.h"

#include "games/music/K5_LML_RMN/K5_LML_RMN.h"

namespace vandoria {

ENGINE_COPYABLE(UIMelodyOption);

void UIMelodyOption::Touch() {
    if (!mainScript) return;
    if (mainScript->handHint) mainScript->handHint->HideHand();
    lastOptionSelected = id;
    mainScript->ChooseMelody(id, clipNameMelody);
}

}  // namespace vandoria
