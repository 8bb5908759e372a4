/*
 * Maps each nature game's code to the function that builds its scene, in one table shared by all
 * callers.
 */
#include "games/nature/NatureGames.h"

#include "games/nature/K5_LNK_RCL/K5_LNK_RCLScene.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPScene.h"
#include "games/nature/K6_GME_ROX/K6_GME_ROXScene.h"
#include "games/nature/K6_LNK_RCA/K6_LNK_RCAScene.h"
#include "games/nature/K6_LNL_AEC/K6_LNL_AECScene.h"

namespace vandoria {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const engine::SceneTable& NatureGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/nature/<CODE>/.
    static const engine::SceneTable table = {
        {"K5_LNK_RCL", K5_LNK_RCLScene::Build},
        {"K5_LNL_CVP", K5_LNL_CVPScene::Build},
        {"K6_LNK_RCA", K6_LNK_RCAScene::Build},
        {"K6_GME_ROX", K6_GME_ROXScene::Build},
        {"K6_LNL_AEC", K6_LNL_AECScene::Build},
    };
    return table;
}

}  // namespace vandoria
