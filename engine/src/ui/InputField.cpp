/*
 * Holds the text of an input field and edits it from the keyboard while the field is focused. New
 * text, typed or set by code, goes through Apply, where Accept filters it one character at a time
 * by Allowed; then the label is refreshed and listeners are told if asked. Selection or a left
 * press starts editing; Escape, deselection, disabling or an Enter that adds no line ends it with
 * onEndEdit. Limits count UTF-16 units, while text_ is kept as UTF-8.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
namespace engine {

ENGINE_COPYABLE(InputField);

// Each class's table of virtual functions lives here, so using the class links this declaration.
InputField::~InputField() = default;

// Copies settings and text but leaves focused_, wasCanceled_ and original_ alone, so a copy does
// not take over a running edit.
InputField& InputField::operator=(const InputField& o) {
    Selectable::operator=(o);
    textComponent = o.textComponent;
    placeholder = o.placeholder;
    onValueChanged = o.onValueChanged;
    onEndEdit = o.onEndEdit;
    characterLimit = o.characterLimit;
    lineType = o.lineType;
    inputType = o.inputType;
    characterValidation = o.characterValidation;
    asteriskChar = o.asteriskChar;
    readOnly = o.readOnly;
    contentType_ = o.contentType_;
    text_ = o.text_;
    return *this;
}

namespace {
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// Letters beyond ASCII are taken as letters (names in every script).
bool IsLetter(char16_t c) { return IsAsciiLetter(c) || c >= 0x00C0; }
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }
}  // namespace

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    // Custom keeps the three settings below as the caller has them, and the text is not filtered
    // again.
    if (t == ContentType::Custom) return;
    lineType = LineType::SingleLine;
    inputType = InputType::Standard;
    characterValidation = CharacterValidation::None;
    switch (t) {
        case ContentType::Standard: break;
        case ContentType::Autocorrected: inputType = InputType::AutoCorrect; break;
        case ContentType::IntegerNumber: characterValidation = CharacterValidation::Integer; break;
        case ContentType::DecimalNumber: characterValidation = CharacterValidation::Decimal; break;
        case ContentType::Alphanumeric: characterValidation = CharacterValidation::Alphanumeric; break;
        case ContentType::Name: characterValidation = CharacterValidation::Name; break;
        case ContentType::EmailAddress: characterValidation = CharacterValidation::EmailAddress; break;
        case ContentType::Password: inputType = InputType::Password; break;
        case ContentType::Pin:
            inputType = InputType::Password;
            characterValidation = CharacterValidation::Integer;
            break;
        case ContentType::Custom: break;
    }
    // Text already present may break the new rules: "a1b2" becomes "12" under IntegerNumber.
    Apply(Utf::ToUtf16(text_), true);
}

// s is the text accepted so far, and c may be rewritten on success.
bool InputField::Allowed(const std::u16string& s, char16_t& c) const {
    if (c == u'\n' || c == u'\r')
        return lineType == LineType::MultiLineNewline && characterValidation == CharacterValidation::None;
    if (c < 0x20) return false;
    switch (characterValidation) {
        case CharacterValidation::None: return true;
        case CharacterValidation::Integer:
            if (IsDigit(c)) return true;
            // A Pin takes digits only, though it shares the integer rule.
            return c == u'-' && s.empty() && contentType_ != ContentType::Pin;
        case CharacterValidation::Decimal:
            if (IsDigit(c)) return true;
            if (c == u'-') return s.empty();
            if (c == u'.' || c == u',') {
                // A comma is stored as a point, so looking for the point finds either: "1,5,2"
                // becomes "1.52".
                if (s.find(u'.') != std::u16string::npos) return false;
                c = u'.';
                return true;
            }
            return false;
        case CharacterValidation::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case CharacterValidation::Name: {
            // Empty text counts as following a space, so "mary ann" becomes "Mary Ann".
            char16_t prev = s.empty() ? u' ' : s.back();
            if (IsLetter(c)) {
                if (prev == u' ') c = Upper(c);  // each word starts with a capital
                return true;
            }
            if (c == u' ') return !s.empty() && prev != u' ';
            if (c == u'\'' || c == u'-') return !s.empty() && IsLetter(prev);
            return false;
        }
        case CharacterValidation::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == u'@') return !s.empty() && s.find(u'@') == std::u16string::npos;
            if (c == u'.') return !s.empty() && s.back() != u'.' && s.back() != u'@';
            static const std::u16string specials = u"!#$%&'*+-/=?^_`{|}~";
            return specials.find(c) != std::u16string::npos;
        }
    }
    return false;
}

std::u16string InputField::Accept(std::u16string current, const std::u16string& input) const {
    for (size_t i = 0; i < input.size(); ++i) {
        // A surrogate pair is one character of two units: both go in, or neither.
        bool pair = input[i] >= 0xD800 && input[i] <= 0xDBFF && i + 1 < input.size() && input[i + 1] >= 0xDC00 &&
                    input[i + 1] <= 0xDFFF;
        size_t units = pair ? 2 : 1;
        // Input stops at the first character that does not fit: with limit 3 and "ab" present, a
        // surrogate pair would make 4 units.
        if (characterLimit > 0 && current.size() + units > static_cast<size_t>(characterLimit)) break;
        char16_t ch = input[i];
        // Only the first unit of a pair is judged; the second follows it.
        if (Allowed(current, ch)) {
            current.push_back(ch);
            if (pair) current.push_back(input[i + 1]);
        }
        i += units - 1;
    }
    return current;
}

void InputField::Apply(const std::u16string& value, bool notify) {
    std::string next = Utf::ToUtf8(Accept(u"", value));
    bool changed = next != text_;
    // Text and label are up to date before the event, so a listener reads the new value.
    text_ = next;
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& value) { Apply(Utf::ToUtf16(value), true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(Utf::ToUtf16(value), false); }

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        // One mask character stands for each UTF-16 unit, so a surrogate pair shows two.
        if (inputType == InputType::Password)
            t->text = Utf::ToUtf8(std::u16string(Utf::Utf16Length(text_), asteriskChar));
        else
            t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnEnable() { UpdateLabel(); }

void InputField::ActivateInputField() {
    // The focused_ test keeps a second call from overwriting original_, which Escape restores.
    if (!IsActive() || !IsInteractable() || readOnly || focused_) return;
    focused_ = true;
    wasCanceled_ = false;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls back in does not fire onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& d) {
    Selectable::OnPointerDown(d);
    // After Enter the field may still be selected though no longer focused; a left press then
    // resumes editing.
    if (d.button == InputButton::Left && isSelected()) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        wasCanceled_ = true;
        Apply(Utf::ToUtf16(original_), true);
        DeactivateInputField();
        return;
    }
    const std::u16string typed = Utf::ToUtf16(Input::inputString());
    if (typed.empty()) return;
    std::u16string cur = Utf::ToUtf16(text_);
    std::u16string run;  // printable characters since the last control character
    auto flush = [&] {
        cur = Accept(cur, run);
        run.clear();
    };
    for (char16_t c : typed) {
        if (c != u'\b' && c != u'\n' && c != u'\r') {
            run.push_back(c);
            continue;
        }
        // Typed characters go in before the control character acts: "ab", backspace, "c" gives
        // "ac".
        flush();
        if (c == u'\b') {
            if (!cur.empty()) {
                // Both units of a pair go together; half of one would not be valid UTF-16.
                bool pair = cur.size() >= 2 && cur.back() >= 0xDC00 && cur.back() <= 0xDFFF;
                cur.pop_back();
                if (pair) cur.pop_back();
            }
            continue;
        }
        if (lineType != LineType::MultiLineNewline) {
            // Anything typed after this Enter in the same frame is dropped.
            Apply(cur, true);
            DeactivateInputField();
            return;
        }
        run.push_back(c);
    }
    flush();
    // One Apply for the whole input string means at most one onValueChanged for all the keys in
    // it.
    Apply(cur, true);
}

}  // namespace engine
