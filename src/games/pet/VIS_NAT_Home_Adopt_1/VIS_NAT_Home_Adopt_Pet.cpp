/*
 * Opens a pet's question at most once, as initiated is set before ShowQuestions and not cleared
 * here; a press from too far away leaves it unset, so the child can come closer and retry.
 */
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Pet.h"

#include "engine/scene/ObjectCopy.h"

#include "games/pet/VIS_NAT_Home_Adopt_1/Challenge_VIS_NAT_Home_Adopt_1.h"

namespace vandoria {

ENGINE_COPYABLE(VIS_NAT_Home_Adopt_Pet);

void VIS_NAT_Home_Adopt_Pet::OnMouseDown() {
    auto* game = Challenge_VIS_NAT_Home_Adopt_1::instance;
    if (!game || game->inQuestion || !lostPet) return;
    if (game->IsTooFarFromPet(transform())) return;
    if (game->timeRemaining > 0.0f && !initiated) {
        initiated = true;
        game->ShowQuestions(*lostPet);
    }
}

}  // namespace vandoria
