/*
 * Fills in the shared peeling scene with this game's class and code; the scene argument is unused.
 */
#include "games/letters/PK3_LLV_DVL/PK3_LLV_DVLScene.h"

#include "games/letters/PK3_LLV_DVL/PK3_LLV_DVL.h"
#include "games/letters/common/PeelingScene.h"

namespace vandoria {

void PK3_LLV_DVLScene::Build(engine::Scene) { PeelingScene::BuildWith<PK3_LLV_DVL>(PK3_LLV_DVL::CODE); }

}  // namespace vandoria
