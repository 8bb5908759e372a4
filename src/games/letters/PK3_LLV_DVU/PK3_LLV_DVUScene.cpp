/*
 * Builds the shared peeling scene around the upper-case game; the scene argument is unused.
 */
#include "games/letters/PK3_LLV_DVU/PK3_LLV_DVUScene.h"

#include "games/letters/PK3_LLV_DVU/PK3_LLV_DVU.h"
#include "games/letters/common/PeelingScene.h"

namespace vandoria {

void PK3_LLV_DVUScene::Build(engine::Scene) { PeelingScene::BuildWith<PK3_LLV_DVU>(PK3_LLV_DVU::CODE); }

}  // namespace vandoria
