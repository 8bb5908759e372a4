#include "games/logic/LogicGames.h"

namespace vandoria {

const engine::SceneTable& LogicGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/logic/<CODE>/.
    static const engine::SceneTable table = {};
    return table;
}

}  // namespace vandoria
