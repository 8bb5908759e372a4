#pragma once
// The world flag: its renderer takes the material of the world's intelligence key.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileFlag : public engine::Behaviour {
public:
    engine::MaterialPtr flagLIN, flagMAT, flagKIN, flagMUS, flagNAT, flagVIS, flagINTER, flagINTRA;
    engine::Ref<engine::Renderer> flag;

    // Called before the first frame.
    void Start() override { SetFlagWorld(); }
    void SetFlagWorld();
};

}  // namespace vandoria
