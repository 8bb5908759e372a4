#pragma once
// One option of a lost pet's question: its picture, its check mark once chosen and a badge
// for a special option. A press goes to the search unless the option is already chosen.
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "games/pet/VIS_NAT_Home_Adopt_1/LostPet.h"

namespace vandoria {

class VIS_NAT_Home_Adopt_Answer : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> checkMark, special;
    engine::Ref<engine::Button> button;
    LostPetQuestion lostPetQuestion;

    void Awake() override;
    void Set(const LostPetQuestion& lpq, float blockSize, engine::SpritePtr spr, bool isSpecial);
    void Complete();
    // The button's press.
    void OnClick();
};

}  // namespace vandoria
