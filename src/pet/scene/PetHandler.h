#pragma once
// The pet scene's start: picks the plain or the augmented-reality pet scene from the stored
// view mode and loads it directly.
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class PetHandler : public engine::Behaviour {
public:
    // The scene the stored mode leads to: "PetViewVR" on a desktop player and for any mode
    // but "AR", "PetViewAR" for "AR".
    static const char* SceneForMode(const std::string& mode);
    // Called before the first update: reads the stored mode and loads its scene.
    void Start() override;
};

}  // namespace vandoria
