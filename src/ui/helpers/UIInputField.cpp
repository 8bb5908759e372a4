/*
 * Wraps an input field with a border, a checkmark and an X that show its validation state, and
 * adds masking for passwords. The mode setters each set the border and both marks, so any mode can
 * follow any other. They don't validate the text or touch `ready`; missing widgets are skipped.
 */
#include "ui/helpers/UIInputField.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIInputField);
ENGINE_COPYABLE(UIInputFieldPassword);

const std::string& UIInputField::text() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kEmpty;
    return field ? field->text() : kEmpty;
}

void UIInputField::SetText(const std::string& value) {
    if (field) field->SetText(value);
}

void UIInputField::Show(const engine::Ref<engine::GameObject>& obj, bool show) {
    if (obj) obj->SetActive(show);
}

void UIInputField::Paint(const engine::Color& c) {
    if (imgBorder) imgBorder->color = c;
}

void UIInputField::SetValidateMode() {
    mode_ = Mode::Valid;
    Paint(colorCorrect);
    DisplayCheckmark();
    HideX();
}

void UIInputField::SetIncompletedMode() {
    mode_ = Mode::Incomplete;
    Paint(colorNormal);
    HideCheckmark();
    HideX();
}

void UIInputField::SetWrongMode() {
    mode_ = Mode::Wrong;
    Paint(colorWrong);
    HideCheckmark();
    DisplayX();
}

void UIInputFieldPassword::ChageVisibilityPassword() {
    if (passwordVisible)
        SetPasswordHide();
    else
        SetPasswordVisible();
}

// The eye picture is the opposite of the state: eyeVisible while the password is masked, eyeHide
// while it is readable.
void UIInputFieldPassword::SetPasswordHide() {
    SetEyeVisible();
    if (field) field->SetContentType(engine::InputField::ContentType::Password);
    passwordVisible = false;
    if (field) field->SetTextWithoutNotify(field->text());  // redraws the label
}

void UIInputFieldPassword::SetPasswordVisible() {
    SetEyeHide();
    if (field) field->SetContentType(engine::InputField::ContentType::Standard);
    passwordVisible = true;
    // Writing the same text back after the content type has changed refreshes the label without
    // telling change listeners, as the value is the same.
    if (field) field->SetTextWithoutNotify(field->text());
}

void UIInputFieldPassword::SetEyeHide() {
    if (imgEye) imgEye->sprite = eyeHide;
}

void UIInputFieldPassword::SetEyeVisible() {
    if (imgEye) imgEye->sprite = eyeVisible;
}

}  // namespace vandoria
