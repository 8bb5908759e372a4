/*
 * Hands the build to the shared ocean scene, with true for the night game.
 */
#include "games/nature/K6_GME_ROX/K6_GME_ROXScene.h"

#include "games/nature/common/ocean/OceanScene.h"

namespace vandoria {

void K6_GME_ROXScene::Build(engine::Scene) { OceanScene::Build(true); }

}  // namespace vandoria
