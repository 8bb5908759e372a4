#pragma once

namespace engine {

class GameObject;

// What the CanvasGroups at and above an object decide for it. Groups multiply and AND
// upwards until one that ignores its parents; disabled groups count for nothing.
struct CanvasGroupRules {
    // False when a group stops raycasts.
    static bool BlocksRaycasts(const GameObject* g);
    // False when a group is not interactable.
    static bool Interactable(const GameObject* g);
    // Product of the groups' alphas.
    static float Alpha(const GameObject* g);
};

}  // namespace engine
