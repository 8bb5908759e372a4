/*
 * Shows one account value in shortened form and opens the full value for editing. SetText stores
 * both forms; a touch unlocks the input, and the next one takes over what was typed. The input is
 * locked again a frame later by the Closing coroutine.
 */
#include "parents/account/UIAccountField.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Text.h"

#include "core/view/ViewManager.h"
#include "parents/section/UIParentsSection.h"
#include "parents/widgets/UIChildProfileField.h"

namespace vandoria {

ENGINE_COPYABLE(UIAccountField);

void UIAccountField::Start() {
    if (inputField) inputField->interactable = false;
    Paint(grey, grey);
}

void UIAccountField::ResizeNameField(float w, float h) {
    if (!nameField) return;
    // For a row 40 high the label is 20 high and centred about 23.5 above the row's middle.
    nameField->SetSizeDelta({w, h * 0.5f});
    nameField->SetAnchoredPosition({0.0f, h / 1.7f});
}

void UIAccountField::SetText(const std::string& t) {
    nameShort = GetNameShortAccountField(t);
    nameInitialCompleted = t;
    oldText = t;
    Show(nameShort);
}

std::string UIAccountField::GetNameShortAccountField(const std::string& name) {
    if (name.empty()) {
        nameShort.clear();
        return nameShort;
    }
    const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
    // Without a view service the smaller limits, 28 and 27, apply.
    characterLimit = tablet ? 41 : 28;
    characterToSet = tablet ? 40 : 27;
    nameShort = UIChildProfileField::ShortName(name, characterLimit, characterToSet);
    return nameShort;
}

void UIAccountField::Touch() {
    if (parentsSection) parentsSection->SetNormalStatusFields();
    if (editing) {
        TouchReady();
        editing = false;
    } else {
        TouchEdit();
        editing = true;
    }
}

void UIAccountField::TouchEdit() {
    Paint(green, greyBlack);
    if (!inputField) return;
    // Editing must start from the full text, or the shortened form would be saved as the value.
    inputField->SetTextWithoutNotify(nameInitialCompleted);
    inputField->interactable = true;
    inputField->Select();
    inputField->ActivateInputField();
}

void UIAccountField::TouchReady() {
    if (!editing) return;
    SetNormalStatus();
    StartCoroutine(Closing());
}

void UIAccountField::SetNormalStatus() {
    Paint(grey, grey);
    if (!inputField) return;
    inputField->DeactivateInputField();
    // Read the input before Show overwrites it with the short form.
    nameInitialCompleted = inputField->text();
    Show(nameShort);
}

engine::Routine UIAccountField::Closing() {
    // A changed value gets a new short form; otherwise the one already shown stays.
    if (oldText != nameInitialCompleted) Show(GetNameShortAccountField(nameInitialCompleted));
    co_await engine::Wait::Frame();
    if (inputField) inputField->interactable = false;
    editing = false;
}

void UIAccountField::Paint(const engine::Color& border, const engine::Color& text) {
    if (imgBorder) imgBorder->color = border;
    if (inputField && inputField->textComponent) inputField->textComponent->color = text;
}

void UIAccountField::Show(const std::string& text) {
    if (inputField) inputField->SetTextWithoutNotify(text);
}

}  // namespace vandoria
