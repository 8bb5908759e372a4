#pragma once
// A tile whose first renderer material the land-map writer records by name.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileObjectSaveMaterial : public engine::Behaviour {
public:
    engine::MaterialPtr material;
    // The land builder puts the material on; nothing is left to do at run time.
    void LoadMaterial() {}
};

}  // namespace vandoria
