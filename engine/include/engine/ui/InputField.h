#pragma once
#include <string>

#include "engine/core/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line (or multi-line) text entry. A press selects it and gives it the keyboard;
// while focused it takes Input::inputString each frame ('\b' deletes the last character,
// return ends the edit on single-line fields, Escape ends it restoring the text it had when
// focused). Characters the content type refuses are dropped and characterLimit (UTF-16 code
// units, 0 for none) is enforced, for typing and for SetText alike. Password and Pin fields
// show asteriskChar in the text component. onEndEdit runs when focus is lost.
class InputField : public Selectable {
public:
    ~InputField() override;
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class InputType { Standard, AutoCorrect, Password };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Callbacks<const std::string&> onValueChanged;
    Callbacks<const std::string&> onEndEdit;
    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;
    char16_t asteriskChar = u'*';
    bool readOnly = false;

    // An object copy takes the text, settings and references; the copy is not being edited.
    InputField& operator=(const InputField& o);

    ContentType contentType() const { return contentType_; }
    // Also sets lineType, inputType and characterValidation to match (except Custom).
    void SetContentType(ContentType t);

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    bool wasCanceled() const { return wasCanceled_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;
    void OnEnable() override;

private:
    // The text after appending `input` to `current` under the validation and the limit.
    std::u16string Accept(std::u16string current, const std::u16string& input) const;
    bool Allowed(const std::u16string& soFar, char16_t& c) const;
    void Apply(const std::u16string& value, bool notify);
    void UpdateLabel();

    ContentType contentType_ = ContentType::Standard;
    std::string text_;
    std::string original_;
    bool focused_ = false;
    bool wasCanceled_ = false;
};

}  // namespace engine
