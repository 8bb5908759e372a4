#pragma once
#include <array>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "util/behaviours/RotateTowards.h"

namespace vandoria {

// The companion model's body and hips turning helpers, lent out as a pair.
class BodyRotations : public engine::Behaviour {
public:
    engine::Ref<RotateTowards> bodyRotation;  // scene
    engine::Ref<RotateTowards> hipsRotation;  // scene

    // Body first, hips second.
    std::array<RotateTowards*, 2> GetAll() const { return {bodyRotation.get(), hipsRotation.get()}; }
};

}  // namespace vandoria
