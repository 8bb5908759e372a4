#pragma once
// One avatar colour swatch of the sign-up's colour view.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIColorOption : public engine::Behaviour {
public:
    enum class colorOption {
        Red,
        Orange,
        Yellow,
        Green,
        Blue,
        Violeta,
        Purple,
        Pink,
        Black,
        Grey,
        White,
        Brown,
        Bronze,
        Light_Red,
        Light_Green,
        Light_Blue,
        Light_Pink,
        Dark_Red,
        Dark_Green,
        Dark_Blue,
    };
    static constexpr int COUNT = 20;
    // The enum name ("Light_Red").
    static const std::string& Name(colorOption c);

    colorOption colorID = colorOption::Red;
    engine::Ref<engine::Image> imgColor;
    engine::Ref<engine::GameObject> checkmark;

    void TouchColorOption();
    void DisplayCheckmark();
    void DisableCheckmark();
    // The swatch's colour becomes the sign-up's chosen colour.
    void SelectColor();
};

}  // namespace vandoria
