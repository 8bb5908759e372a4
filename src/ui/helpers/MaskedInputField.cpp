/*
 * Mirrors typed text into a label through a mask: Awake subscribes to the input field, and each
 * change goes through Apply and replaces the label's text. The input field itself keeps what was
 * typed.
 */
#include "ui/helpers/MaskedInputField.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/text/Utf16.h"

namespace vandoria {

ENGINE_COPYABLE(MaskedInputField);

void MaskedInputField::Awake() {
    _inputField = gameObject()->GetComponent<engine::InputField>();
    if (!_inputField) return;
    // The listener tests this reference on each call, in case the component has gone.
    engine::Ref<MaskedInputField> self(this);
    _inputField->onValueChanged.AddListener([self](const std::string& value) {
        if (self) self->OnValueChanged(value);
    });
}

void MaskedInputField::OnValueChanged(const std::string& input) {
    if (_outputField) _outputField->text = Apply(input);
}

std::string MaskedInputField::Apply(const std::string& input) {
    std::u16string mask = Utf16::FromUtf8(MASK);
    std::size_t end = 0;
    for (char16_t c : Utf16::FromUtf8(input)) {
        const auto p = mask.find(u'#');
        if (p == std::u16string::npos) break;
        mask[p] = c;
        end = p + 1;
    }
    // Cuts the unfilled rest: "120" gives "12/0", "1205" gives "12/05", and empty input gives an
    // empty text.
    return Utf16::ToUtf8(mask.substr(0, end));
}

}  // namespace vandoria
