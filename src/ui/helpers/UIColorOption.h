#pragma once
// One avatar colour swatch of a child form (the sign-up's colour view, the parents' profile
// form): choosing it reports the colour, puts the checkmark on it alone and hands the colour
// to the form.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "ui/helpers/ColorOptionForm.h"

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

    // The sign-up form (analytics category "sign_up") or the parents' section
    // ("parent_section"); each a ColorOptionForm.
    engine::Ref<engine::Component> mainScript;
    engine::Ref<engine::Component> parentsSection;
    colorOption colorID = colorOption::Red;
    engine::Ref<engine::Image> imgColor;
    engine::Ref<engine::GameObject> checkmark;

    void TouchColorOption();
    void DisplayCheckmark();
    void DisableCheckmark();
    // The swatch's colour becomes the form's chosen colour.
    void SelectColor();

private:
    ColorOptionForm* Form(const char** category) const;
};

}  // namespace vandoria
