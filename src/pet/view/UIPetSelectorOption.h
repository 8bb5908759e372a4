#pragma once
// The pet switcher: its entry in the bottom bar (`parent`), which opens the list, and each
// pet entry of that list, which makes its pet the active one.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIPetOptionBar;
class UIPetView;

class UIPetSelectorOption : public engine::Behaviour {
public:
    bool parent = false;
    bool showCheckmark = false;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<UIPetOptionBar> uIPetOptionBar;
    engine::Ref<engine::GameObject> petsEnables;
    std::string petID;
    engine::Ref<UIPetView> petView;
    bool openSelector = false;

    // Called when created: the checkmark as the scene sets it.
    void Awake() override;
    void Touch();
    void ShowPetsOptionsEnable(bool show);
    void ReviewPetSelected();
};

}  // namespace vandoria
