/*
 * Passes a click to the running game by method name, ignoring it while the instructions play or no
 * game exists.
 */
#include "games/music/K5_GME_CMP/CMP_SprButton.h"

#include "engine/scene/ObjectCopy.h"

#include "games/music/K5_GME_CMP/K5_GME_CMP.h"

namespace vandoria {

ENGINE_COPYABLE(CMP_SprButton);

void CMP_SprButton::OnPointerClick(engine::PointerEventData&) {
    K5_GME_CMP* game = K5_GME_CMP::instance;
    if (!game || game->instructionsMode) return;
    game->CallMethod(methodName);
}

}  // namespace vandoria
