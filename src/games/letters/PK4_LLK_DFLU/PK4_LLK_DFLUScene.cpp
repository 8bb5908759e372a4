/*
 * Builds the shared letter-filling scene around the upper-case game and activates it at once.
 */
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLUScene.h"

#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLU.h"
#include "games/letters/common/FillLetterScene.h"

namespace vandoria {

void PK4_LLK_DFLUScene::Build(engine::Scene) { FillLetterScene::Build<PK4_LLK_DFLU>(PK4_LLK_DFLU::CODE).Activate(); }

}  // namespace vandoria
