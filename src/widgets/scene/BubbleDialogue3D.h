#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// A speech bubble that faces the camera and, when given one, follows an object.
class BubbleDialogue3D : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cam;  // the camera's placement; the main camera's when unset
    engine::Ref<engine::GameObject> followObject;
    engine::Vector3 positionFix;  // offset from the followed object

    // Called after every update of the frame, so the bubble sees where things ended.
    void LateUpdate() override;
};

}  // namespace vandoria
