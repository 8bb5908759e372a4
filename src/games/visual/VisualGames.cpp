#include "games/visual/VisualGames.h"

namespace vandoria {

const engine::SceneTable& VisualGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/visual/<CODE>/.
    static const engine::SceneTable table = {};
    return table;
}

}  // namespace vandoria
