/*
 * Shows a portrait's selection by the colour of its ring and stores the touched pet's name in
 * PetNeeds, where the continue button's handler reads it.
 */
#include "pet/selector/UIPetAvatarSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/pets/PetNeeds.h"
#include "pet/selector/UIPetSelectorView.h"

namespace vandoria {

ENGINE_COPYABLE(UIPetAvatarSelector);

void UIPetAvatarSelector::Start() {
    if (ringSelected) ringSelected->color = active ? greenSelected : whiteSelected;
}

void UIPetAvatarSelector::Touch() {
    if (ringSelected) ringSelected->color = greenSelected;
    // The comparison by object name also skips this portrait itself, which keeps its green ring.
    if (mainScript)
        for (auto& other : mainScript->selectors)
            if (other && other->gameObject()->name != gameObject()->name && other->ringSelected)
                other->ringSelected->color = other->whiteSelected;
    PetNeeds::currentPetSelected = Name(petToRepresent);
}

}  // namespace vandoria
