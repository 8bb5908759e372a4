#pragma once
// Shows what the user types through the date mask "##/##/####".
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace vandoria {

class MaskedInputField : public engine::Behaviour {
public:
    static inline const std::string MASK = "##/##/####";

    engine::Ref<engine::Text> _outputField;
    engine::Ref<engine::InputField> _inputField;

    // Called when the component exists: takes the input field on its object and listens to
    // its changes.
    void Awake() override;
    // Shows the masked input in _outputField.
    void OnValueChanged(const std::string& input);

    // Each typed character fills the next "#"; the mask is shown up to the last one filled,
    // so a separator shows with the character after it. Extra characters are ignored.
    static std::string Apply(const std::string& input);
};

}  // namespace vandoria
