#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Opacity and input switches shared by a UI object and its children.
class CanvasGroup : public Behaviour {
public:
    ~CanvasGroup() override;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
