#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// A character's two hand bones, where candies are held.
struct CompanionHands {
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
};

}  // namespace vandoria
