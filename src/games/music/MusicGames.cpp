/*
 * Maps each music activity code to the function that builds its scene. K5_LML_RMN and K5_LML_DJG
 * each serve two codes through separate build functions.
 */
#include "games/music/MusicGames.h"

#include "games/music/K5_GME_CMP/K5_GME_CMPScene.h"
#include "games/music/K5_GME_RUN/K5_GME_RUNScene.h"
#include "games/music/K5_LML_DJG/K5_LML_DJGScene.h"
#include "games/music/K5_LML_IST/K5_LML_ISTScene.h"
#include "games/music/K5_LML_RMN/K5_LML_RMNScene.h"
#include "games/music/K5_LML_XMN/K5_LML_XMNScene.h"

namespace vandoria {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new game needs its include above as well.
const engine::SceneTable& MusicGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/music/<CODE>/.
    static const engine::SceneTable table = {
        {"K5_LML_XMN", K5_LML_XMNScene::Build},
        {"K5_LML_RMN1", K5_LML_RMNScene::Build1},
        {"K5_LML_RMN2", K5_LML_RMNScene::Build2},
        {"K5_LML_DJG1", K5_LML_DJGScene::Build1},
        {"K5_LML_DJG2", K5_LML_DJGScene::Build2},
        {"K5_LML_IST", K5_LML_ISTScene::Build},
        {"K5_GME_CMP", K5_GME_CMPScene::Build},
        {"K5_GME_RUN", K5_GME_RUNScene::Build},
    };
    return table;
}

}  // namespace vandoria
