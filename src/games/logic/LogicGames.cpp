#include "games/logic/LogicGames.h"

#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10Scene.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5Scene.h"

namespace vandoria {

const engine::SceneTable& LogicGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/logic/<CODE>/.
    static const engine::SceneTable table = {
        {"PK3_MLN_SN10", PK3_MLN_SN10Scene::Build},
        {"PK3_MLN_SN5", PK3_MLN_SN5Scene::Build},
    };
    return table;
}

}  // namespace vandoria
