/*
 * Maps the code of each pet challenge to the function that builds its scene.
 */
#include "games/pet/PetGames.h"

#include "games/pet/INTER_NAT_Home_Shower_1/INTER_NAT_Home_Shower_1Scene.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Pets_1Scene.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_1Scene.h"
#include "games/pet/VIS_NAT_Pet_Take_Care_1/VIS_NAT_Pet_Take_Care_1Scene.h"

namespace vandoria {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new challenge needs its scene header and a line here.
const engine::SceneTable& PetGames() {
    // One line per challenge: {"<CODE>", <CODE>Scene::Build}, its header from games/pet/<CODE>/.
    static const engine::SceneTable table = {
        {"KIN_VIS_Runner_Pets_1", KIN_VIS_Runner_Pets_1Scene::Build},
        {"INTER_NAT_Home_Shower_1", INTER_NAT_Home_Shower_1Scene::Build},
        {"VIS_NAT_Home_Adopt_1", VIS_NAT_Home_Adopt_1Scene::Build},
        {"VIS_NAT_Pet_Take_Care_1", VIS_NAT_Pet_Take_Care_1Scene::Build},
    };
    return table;
}

}  // namespace vandoria
