#pragma once
// Sizes panels to the canvas through the view manager, tells listeners the screen was
// resized ("OnScreenResized" with the orientation), and, in landscape or on a television,
// scales chosen elements to the screen's shape.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "ui/sizing/ScaleRectItem.h"

namespace vandoria {

class UISpecialContainer : public engine::Behaviour {
public:
    std::vector<ScaleRectItem> scaleRectItems;
    bool noResizeW = false;
    bool noResizeH = false;
    std::vector<engine::Ref<engine::RectTransform>> containers;
    std::vector<engine::Ref<engine::GameObject>> onResizeCallbackGameObjects;
    engine::Ref<engine::RectTransform> rootCanvas;

    // Called when the component exists: the root rectangle; its own rectangle when no
    // container is set.
    void Awake() override;
    // Called before the first frame: Resize().
    void Start() override;
    // Nothing without the view manager.
    void Resize();
};

}  // namespace vandoria
