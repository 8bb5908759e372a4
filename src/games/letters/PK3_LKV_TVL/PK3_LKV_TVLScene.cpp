/*
 * Builds the shared vowel scene around the lower-case game, passing its type and code.
 */
#include "games/letters/PK3_LKV_TVL/PK3_LKV_TVLScene.h"

#include "games/letters/PK3_LKV_TVL/PK3_LKV_TVL.h"
#include "games/letters/common/VowelScene.h"

namespace vandoria {

void PK3_LKV_TVLScene::Build(engine::Scene) { VowelScene::Build<PK3_LKV_TVL>(PK3_LKV_TVL::CODE); }

}  // namespace vandoria
