/*
 * Decides once, in Awake, from the shader's own support test; a null `s` counts as unsupported,
 * and without a postEffect only the log line remains.
 */
#include "util/effects/EnablePostEffectIfSupported.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(EnablePostEffectIfSupported);

EnablePostEffectIfSupported::~EnablePostEffectIfSupported() = default;

void EnablePostEffectIfSupported::Awake() {
    if (s && s->isSupported()) {
        engine::Debug::Log("-- Shader is supported, enabling --");
        if (postEffect) postEffect->SetEnabled(true);
    } else {
        engine::Debug::Log("-- Shader is not supported, destroying component --");
        // The effect is disabled, and its component stays on the object.
        if (postEffect) postEffect->SetEnabled(false);
    }
}

}  // namespace vandoria
