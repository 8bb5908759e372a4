#pragma once
// Flashes an answer button in its wrong-answer colours and blends it back.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class AnimateButtonAnswer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> buttonImages;
    engine::Ref<engine::Text> buttonText;
    engine::Color buttonColor = engine::Color::white();
    engine::Color textColor = engine::Color::black();
    engine::Color wrongAnswerButtonColor = engine::Color::red();
    engine::Color wrongAnswerTextColor = engine::Color::white();
    float duration = 1.0f;
    engine::Coroutine animationRtn;

    // Restarts the flash from the wrong colours.
    void WrongAnswer();

private:
    engine::Routine Flash();
};

}  // namespace vandoria
