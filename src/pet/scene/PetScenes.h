#pragma once
// The pet scenes: "PetView" (the start that picks the view), "PetViewVR" (the plain view:
// a garden before a fixed camera) and "PetViewAR" (the augmented-reality view; with no AR
// device here, a fixed camera over a floor), each with the manager and the pet screen.
#include <functional>

#include "engine/scene/GameObject.h"

namespace vandoria {

class PetScenes {
public:
    // Registers the three scenes (PetView and PetViewVR in the build list, PetViewAR by name).
    static void Register();
    // Builds a pet view scene; `ar` builds the augmented-reality one.
    static void BuildPetView(bool ar);
    static void BuildPetHandlerScene();
};

}  // namespace vandoria
