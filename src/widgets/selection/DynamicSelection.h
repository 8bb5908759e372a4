#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

#include "widgets/base/Dynamic.h"
#include "widgets/selection/ControlledLayout.h"
#include "widgets/selection/DynamicSelectionOption.h"

namespace vandoria {

// A multiple choice: options (pictures with their names, or texts) in rows; a tap on one
// plays the right or wrong reaction and tells the activity.
class DynamicSelection : public Dynamic {
public:
    // Makes an option under `parent`.
    using OptionTemplate = std::function<DynamicSelectionOption*(engine::Transform* parent)>;

    // A widget of `size` under `parent`: its layout, the two option templates (a card with
    // its name clip, a text) and the right and wrong sounds.
    static DynamicSelection* Create(engine::Transform* parent, engine::Vector2 size);

    OptionTemplate imageOptionTemplate, textOptionTemplate;
    std::function<void(DynamicSelectionOption*)> onOptionSelected;
    std::function<void()> onRightOptionSelected, onWrongOptionSelected;
    engine::Ref<engine::AudioSource> wrongAudioSource, rightAudioSource;
    float optionAudioDelay = 0.5f;
    engine::Ref<ControlledLayout> layout;

    // Before the first frame: classifies itself (D2, Select, RightChoice).
    void Start() override;

    // A card for letter `code`: "Images/Test/Cards/Letters/fc_<code>_1" and the name clip
    // "Sounds/ES/Test/Teacher/Names/name_<code>".
    DynamicSelectionOption* AddOption(const std::string& code);
    DynamicSelectionOption* AddTextOption(const std::string& text);
    void AddRow();
    void ClearOptions();
    void OnOptionSelected(DynamicSelectionOption* option);
};

}  // namespace vandoria
