#include "games/nature/NatureGames.h"

namespace vandoria {

const engine::SceneTable& NatureGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/nature/<CODE>/.
    static const engine::SceneTable table = {};
    return table;
}

}  // namespace vandoria
