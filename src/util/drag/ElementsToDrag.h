#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class RememberShake;

// The holder of a tray of draggable elements: shakes the free ones as a hint and switches
// its animator between a five- and a six-element layout.
class ElementsToDrag : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> sixthElement;

    // Every shake under the holder but `inUseItem` shakes.
    void ShakeAvailableElements(RememberShake* inUseItem);
    void FiveElements();
    void Enable6thElement();
};

}  // namespace vandoria
