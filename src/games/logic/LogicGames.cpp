/*
 * Gives the scene loader one table that pairs each logic game's activity code with the function
 * that builds its scene.
 */
#include "games/logic/LogicGames.h"

#include "games/logic/K6_MLV_CNB/K6_MLV_CNBScene.h"
#include "games/logic/K6_MLV_MFG/K6_MLV_MFGScene.h"
#include "games/logic/PK3_GME_RIN/PK3_GME_RINScene.h"
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10Scene.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5Scene.h"
#include "games/logic/PK3_MLV_ROS/PK3_MLV_ROSScene.h"
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFKScene.h"
#include "games/logic/S1G7_MLV_PR1/S1G7_MLV_PR1.h"
#include "games/logic/S1G7_MLV_PR2/S1G7_MLV_PR2.h"

namespace vandoria {

// The table is made on the first call and lives until the program ends, so the returned reference
// stays valid. The two S1G7 games have Build on the game class itself, so their entries and
// headers go without the Scene suffix.
const engine::SceneTable& LogicGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/logic/<CODE>/.
    static const engine::SceneTable table = {
        {"PK3_MLN_SN10", PK3_MLN_SN10Scene::Build}, {"PK3_MLN_SN5", PK3_MLN_SN5Scene::Build},
        {"S1G7_MLV_PR1", S1G7_MLV_PR1::Build},      {"S1G7_MLV_PR2", S1G7_MLV_PR2::Build},
        {"K6_MLV_CNB", K6_MLV_CNBScene::Build},
        {"K6_MLV_MFG", K6_MLV_MFGScene::Build},
        {"PK3_GME_RIN", PK3_GME_RINScene::Build},
        {"PK4_MLN_DFK", PK4_MLN_DFKScene::Build},
        {"PK3_MLV_ROS", PK3_MLV_ROSScene::Build},
    };
    return table;
}

}  // namespace vandoria
