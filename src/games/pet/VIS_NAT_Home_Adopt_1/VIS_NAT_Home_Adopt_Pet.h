#pragma once
// Put on every placed lost pet: a press on its collider asks the search to question it.
#include "engine/scene/Component.h"

#include "games/pet/VIS_NAT_Home_Adopt_1/LostPet.h"

namespace vandoria {

class VIS_NAT_Home_Adopt_Pet : public engine::Behaviour {
public:
    LostPet* lostPet = nullptr;  // the search's record, alive as long as the scene
    bool initiated = false;

    void OnMouseDown() override;
};

}  // namespace vandoria
