#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace vandoria {

// Calls its action when a finger goes down on its object.
class ActionOnMouseEvents3D : public engine::Behaviour {
public:
    std::function<void()> actionOnMouseDown;

    // Called when a finger goes down on the object.
    void OnMouseDown() override;
};

}  // namespace vandoria
