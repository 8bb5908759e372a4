/*
 * Builds the shared vowel scene around the upper-case game, passing its type and code.
 */
#include "games/letters/PK3_LKV_TVU/PK3_LKV_TVUScene.h"

#include "games/letters/PK3_LKV_TVU/PK3_LKV_TVU.h"
#include "games/letters/common/VowelScene.h"

namespace vandoria {

void PK3_LKV_TVUScene::Build(engine::Scene) { VowelScene::Build<PK3_LKV_TVU>(PK3_LKV_TVU::CODE); }

}  // namespace vandoria
