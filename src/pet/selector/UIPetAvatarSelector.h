#pragma once
// One starter pet's portrait in the first-pet window, with its selection ring.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIPetSelectorView;

class UIPetAvatarSelector : public engine::Behaviour {
public:
    enum class PET : int { pet_dog_1 = 0, pet_cat_1 = 1 };
    static const char* Name(PET pet) { return pet == PET::pet_dog_1 ? "pet_dog_1" : "pet_cat_1"; }

    engine::Ref<UIPetSelectorView> mainScript;
    engine::Ref<engine::Image> ringSelected;
    engine::Color greenSelected = engine::Color::FromBytes(22, 204, 144);
    engine::Color whiteSelected = engine::Color::white();
    bool active = false;
    PET petToRepresent = PET::pet_dog_1;

    // Called before the first update: the ring shows whether it is selected.
    void Start() override;
    // The portrait's button: this one green, the others white; the choice is its pet.
    void Touch();
};

}  // namespace vandoria
