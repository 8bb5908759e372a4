/*
 * Gives the clock time passed since the active scene's loadedAt, or since zero without a scene,
 * and not below 0.
 */
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

#include "scene/PlayerCore.h"

namespace engine {

float Time::timeSinceLevelLoad() {
    Player& p = Player::Current();
    const detail::SceneData* scene = detail::PlayerCore::Of(p).activeScene();
    const double since = p.clock().time - (scene ? scene->loadedAt : 0.0);
    return static_cast<float>(since > 0 ? since : 0.0);
}

}  // namespace engine
