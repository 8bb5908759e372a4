/*
 * Hands out waypoints for the ants and changes the anthill's look when one arrives. Both depend on
 * the running game, for its level and its textures.
 */
#include "games/social/S1G7_LIE_ANV/ANV_Paths.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANV.h"

namespace vandoria {

ENGINE_COPYABLE(ANV_Paths);

std::vector<engine::Ref<engine::Transform>> ANV_Paths::GetPath() const {
    std::vector<engine::Ref<engine::Transform>> out;
    const int level = S1G7_LIE_ANV::instance ? S1G7_LIE_ANV::instance->currentLevel : 1;
    // With 8 paths, level 3 draws among the first three; with 2 paths, level 5 draws among both.
    // No paths or level 0 gives an empty path.
    const int k = std::min(static_cast<int>(paths.size()), level);
    if (k <= 0) return out;
    engine::Transform* path = paths[static_cast<size_t>(engine::Random::Range(0, k))].get();
    if (!path) return out;
    for (int i = 0; i < path->childCount(); ++i) out.emplace_back(path->GetChild(i));
    return out;
}

void ANV_Paths::Show(const engine::Texture2DPtr& texture) {
    if (goal && texture) goal->material()->SetTexture("_MainTex", texture);
}

void ANV_Paths::AntGoal(bool isCorrect) {
    S1G7_LIE_ANV* game = S1G7_LIE_ANV::instance;
    if (isCorrect) {
        if (onPathDone) onPathDone->Play();
        if (game) Show(game->onGoalOk);
    } else if (game) {
        Show(game->onGoalWrong);
    }
    // A new arrival restarts the wait: after arrivals at 0 and 0.6 seconds the normal look returns
    // at 1.6, not 1.0.
    StopCoroutine(normalGoal_);
    normalGoal_ = StartCoroutine(SetNormalGoal());
}

engine::Routine ANV_Paths::SetNormalGoal() {
    co_await engine::Wait::Seconds(1.0f);
    if (S1G7_LIE_ANV::instance) Show(S1G7_LIE_ANV::instance->onGoal);
}

}  // namespace vandoria
