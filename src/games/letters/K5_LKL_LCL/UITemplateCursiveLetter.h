#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "games/letters/K5_LKL_LCL/UIStarCursiveLetter.h"

namespace vandoria {

// A letter of the cursive grid: its picture, three stars and the touch that picks it.
class UITemplateCursiveLetter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgLetter;
    std::vector<engine::Ref<UIStarCursiveLetter>> stars;  // three, in order
    std::string letter;
    std::string idAC;  // the letter's card slug
    std::function<void(const std::string&)> onTouch;

    // Stars from the card's percentage: star i (1 to 3) yellow when i <= the earned stars.
    void SetStars(float percentage);
    // The template's button: picks the letter.
    void Touch();
};

}  // namespace vandoria
