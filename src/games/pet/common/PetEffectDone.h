#pragma once
// Puts an effect's object away once its particles are gone, so the pet's pool reuses it.
#include "engine/scene/Component.h"

namespace vandoria {

class PetEffectDone : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace vandoria
