#include "games/music/MusicGames.h"

namespace vandoria {

const engine::SceneTable& MusicGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/music/<CODE>/.
    static const engine::SceneTable table = {};
    return table;
}

}  // namespace vandoria
