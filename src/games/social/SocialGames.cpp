#include "games/social/SocialGames.h"

namespace vandoria {

const engine::SceneTable& SocialGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/social/<CODE>/.
    static const engine::SceneTable table = {};
    return table;
}

}  // namespace vandoria
