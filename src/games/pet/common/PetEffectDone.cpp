/*
 * Checks each frame the particle system on its own object, not on children, and does nothing where
 * there is none.
 */
#include "games/pet/common/PetEffectDone.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PetEffectDone);

void PetEffectDone::Update() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    if (ps && !ps->IsAlive()) gameObject()->SetActive(false);
}

}  // namespace vandoria
