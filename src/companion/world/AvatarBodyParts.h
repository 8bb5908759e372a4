#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// The avatar's body pieces on the companion that world animations pose and tiles read.
class AvatarBodyParts : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> legs;
    engine::Ref<engine::Transform> arms;
    engine::Ref<engine::Transform> leftHandFinger;
    engine::Ref<engine::Transform> rightHandFinger;
};

}  // namespace vandoria
