/*
 * Hands the build to the shared ocean scene, with false for daytime.
 */
#include "games/nature/K6_LNK_RCA/K6_LNK_RCAScene.h"

#include "games/nature/common/ocean/OceanScene.h"

namespace vandoria {

void K6_LNK_RCAScene::Build(engine::Scene) { OceanScene::Build(false); }

}  // namespace vandoria
