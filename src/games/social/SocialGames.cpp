/*
 * Maps each social game's activity code to the function that builds its scene, so that a caller
 * holding a code can find and run the matching Build.
 */
#include "games/social/SocialGames.h"

#include "games/social/K6_LIA_PEM/K6_LIA_PEMScene.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRHScene.h"
#include "games/social/K7_LIA_CEM/K7_LIA_CEMScene.h"
#include "games/social/K7_LIA_CFE/K7_LIA_CFEScene.h"
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPNScene.h"
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANVScene.h"
#include "games/social/S2G8_LIE_INC/S2G8_LIE_INCScene.h"
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALBScene.h"

namespace vandoria {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and later calls cost no rebuilding.
const engine::SceneTable& SocialGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/social/<CODE>/.
    static const engine::SceneTable table = {
        {"K7_LIA_CEM", K7_LIA_CEMScene::Build},
        {"K7_LIA_CFE", K7_LIA_CFEScene::Build},
        {"K6_LIA_PEM", K6_LIA_PEMScene::Build},
        {"S2G8_LIE_INC", S2G8_LIE_INCScene::Build},
        {"S1G7_GME_EPN", S1G7_GME_EPNScene::Build},
        {"S1G7_LIE_ANV", S1G7_LIE_ANVScene::Build},
        {"K6_LIE_RRH", K6_LIE_RRHScene::Build},
        {"S2G9_GME_ALB", S2G9_GME_ALBScene::Build},
    };
    return table;
}

}  // namespace vandoria
