#pragma once
// The answer widgets side by side: a row of three answer buttons ("Answer_apple",
// "Answer_sun" the right one, "Answer_star"), an option list of three bars ("Option_A",
// "Option_B" the right one, "Option_C") and the audio button ("AudioButton") with the sun's
// name as its clip. Each answer is logged: "Answer right: <name>", "Answer wrong: <name>".
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include "ui/buttons/AudioButton.h"
#include "ui/buttons/SimpleButton.h"
#include "ui/options/OptionTextual.h"

namespace vandoria {

class AnswerWidgetsSample : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> canvas;
    std::vector<engine::Ref<SimpleButton>> row;
    std::vector<engine::Ref<OptionTextual>> options;
    engine::Ref<AudioButton> audioButton;

    // Called before the first frame: builds the three widgets on the canvas.
    void Start() override;

private:
    void BuildRow();
    void BuildOptions();
    void BuildAudioButton();
};

}  // namespace vandoria
