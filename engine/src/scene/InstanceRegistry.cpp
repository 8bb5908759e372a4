#include "engine/scene/InstanceRegistry.h"

#include "scene/PlayerCore.h"

namespace engine::detail {

std::vector<int> HierarchyKey(const GameObject* g) {
    std::vector<int> key;
    for (const Transform* t = g->transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    const SceneData* scene = g->scene_data();
    auto scenes = PlayerCore::Current().loadedScenes();
    int rank = static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin());
    key.push_back(rank);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace engine::detail
