/*
 * Builds a key that orders objects by scene, then by sibling index from the root down.
 */
#include "engine/scene/InstanceRegistry.h"

#include "scene/PlayerCore.h"

namespace engine::detail {

std::vector<int> HierarchyKey(const GameObject* g) {
    std::vector<int> key;
    for (const Transform* t = g->transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    const Scene scene = g->scene();
    auto scenes = PlayerCore::Current().loadedScenes();
    auto at = std::find_if(scenes.begin(), scenes.end(), [&](const SceneData* s) { return Scene(s) == scene; });
    key.push_back(static_cast<int>(at - scenes.begin()));
    // The walk climbs from the object, so the key is turned round: scene 0, root 2, child 1 gives
    // {0, 2, 1}.
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace engine::detail
