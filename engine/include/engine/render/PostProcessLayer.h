#pragma once
#include "engine/scene/Component.h"

namespace engine {

// The post-processing switch of a camera: on its camera's object, `enabled` says whether
// the camera's full-screen effects (its PostEffect components) run. Kept as state.
class PostProcessLayer : public Behaviour {
public:
    ~PostProcessLayer() override;
};

}  // namespace engine
