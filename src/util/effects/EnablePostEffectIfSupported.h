#pragma once
#include "engine/core/Object.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Switches a post effect on only where the device runs its shader.
class EnablePostEffectIfSupported : public engine::Behaviour {
public:
    ~EnablePostEffectIfSupported() override;

    engine::Ref<engine::PostEffect> postEffect;
    engine::ShaderPtr s;

    // Called when the component exists: enables the effect, or leaves it off, with a log line.
    void Awake() override;
};

}  // namespace vandoria
