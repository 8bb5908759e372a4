/*
 * Links each activity code to the function that builds its scene. Only the function's address is
 * stored, so looking at the table builds nothing.
 */
#include "games/visual/VisualGames.h"

#include "games/visual/K5_GME_DAR/K5_GME_DARScene.h"
#include "games/visual/K5_GME_PMC/K5_GME_PMCScene.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCCScene.h"
#include "games/visual/K5_MVL_VCR/K5_MVL_VCRScene.h"
#include "games/visual/K5_MVL_VFR/K5_MVL_VFRScene.h"
#include "games/visual/K5_MVL_VPR/K5_MVL_VPRScene.h"
#include "games/visual/K6_GME_LBR/K6_GME_LBRScene.h"
#include "games/visual/PK3_GME_RKT/PK3_GME_RKTScene.h"

namespace vandoria {

// The table is created on the first call and lives until the program ends, so callers can keep the
// reference; later calls return the same object.
const engine::SceneTable& VisualGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/visual/<CODE>/.
    static const engine::SceneTable table = {
        {"K5_MVL_VFR", K5_MVL_VFRScene::Build},
        {"K5_LVN_DCC", K5_LVN_DCCScene::Build},
        {"K5_MVL_VCR", K5_MVL_VCRScene::Build},
        {"K5_MVL_VPR", K5_MVL_VPRScene::Build},
        {"K6_GME_LBR", K6_GME_LBRScene::Build},
        {"PK3_GME_RKT", PK3_GME_RKTScene::Build},
        {"K5_GME_PMC", K5_GME_PMCScene::Build},
        {"K5_GME_DAR", K5_GME_DARScene::Build},
    };
    return table;
}

}  // namespace vandoria
