#pragma once
// The top bar's back button: a house in the world, an arrow in the pet scenes.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIMainButtonBack : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconHouse;
    engine::Ref<engine::Image> iconArrow;

    // Called before the first update: the icon of the active scene.
    void Start() override { RefrehIcon(); }

    void RefrehIcon();
    void SetHouseBack();
    void SetArrowBack();
    // Leaves the world for the houses menu, or a pet scene for the scene it came from.
    void GoBack();
};

}  // namespace vandoria
