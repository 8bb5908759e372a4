/*
 * Pulls a coin toward a point slightly above and ahead of the pet, one step per frame, while the
 * run is playing, the power-up is active and the challenge counts the coin as near.
 */
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Coin.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"

namespace vandoria {

ENGINE_COPYABLE(KIN_VIS_Runner_Coin);

void KIN_VIS_Runner_Coin::Start() {
    // A reference assigned at creation wins over the shared instance.
    if (!mainScript) mainScript = Challenge_KIN_VIS_Runner_Pets_1::instance;
}

void KIN_VIS_Runner_Coin::Update() {
    Challenge_KIN_VIS_Runner_Pets_1* game = mainScript.get();
    if (!game || game->gameStatus != Challenge_KIN_VIS_Runner_Pets_1::gamestatus::Playing || !game->powerUpActive ||
        !game->player || !game->IsNearPlayer(transform()))
        return;
    const engine::Vector3 pet = game->player->transform()->position();
    transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(),
                                                          pet + engine::Vector3(0.0f, 0.3f, 0.3f), MAGNET_STEP));
}

}  // namespace vandoria
