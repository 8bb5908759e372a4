#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CompanionWorldCore;

// Status effects of the companion: a stun with its sound and particles. The effects are
// the particle descriptions of "World/Particles", one stopped copy each, named after it.
class CompanionWorldStatuses : public engine::Behaviour {
public:
    static inline const std::string PARTICLES_FOLDER = "World/Particles";
    static inline const std::string STUNNED = "effect_stunned";

    std::vector<engine::Ref<engine::ParticleSystem>> statusesVisualEffects;

    void Awake() override;
    // Agent off, the stunned sound and effect, idle; the agent comes back after `seconds`.
    void Stun(float seconds);
    // Moves the first effect of that name to the companion (unless onWorld) and plays it.
    void ShowVisualEffect(const std::string& name, bool onWorld);
    void Recovery();

private:
    CompanionWorldCore* core() const;
};

}  // namespace vandoria
