/*
 * Serves two roles, told apart by `parent`: when it is unset, a tap changes to the pet in petID;
 * otherwise the tap opens or closes the pet list and then passes on to the option bar.
 */
#include "pet/view/UIPetSelectorOption.h"

#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "core/pets/PetNeeds.h"
#include "pet/scene/PetsManager.h"
#include "pet/view/UIPetOptionBar.h"
#include "pet/view/UIPetView.h"

namespace vandoria {

ENGINE_COPYABLE(UIPetSelectorOption);

void UIPetSelectorOption::Awake() {
    if (checkmark) checkmark->SetActive(showCheckmark);
}

void UIPetSelectorOption::Touch() {
    if (!PetsManager::instance || !PetsManager::instance->petActiveInWorld) return;
    if (!parent) {
        PetNeeds::ChangePet(petID, PetsManager::instance.get());
        return;
    }
    if (openSelector) {
        ShowPetsOptionsEnable(false);
    } else {
        // Hidden just when the list opens; closing it leaves the banner's options alone.
        if (petView) petView->HideBannerItemsOptions();
        ShowPetsOptionsEnable(true);
    }
    if (uIPetOptionBar) uIPetOptionBar->TouchOption();
}

void UIPetSelectorOption::ShowPetsOptionsEnable(bool show) {
    openSelector = show;
    if (petsEnables) petsEnables->SetActive(show);
}

void UIPetSelectorOption::ReviewPetSelected() {
    // While disconnected the checkmark keeps its present state.
    if (API::disconnect || !checkmark) return;
    checkmark->SetActive(PetNeeds::currentPetSelected == petID);
}

}  // namespace vandoria
