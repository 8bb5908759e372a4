#include "games/letters/LettersGames.h"

namespace vandoria {

const engine::SceneTable& LettersGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/letters/<CODE>/.
    static const engine::SceneTable table = {};
    return table;
}

}  // namespace vandoria
