/*
 * Switches an age option between its chosen and normal looks and keeps the owning form in step.
 * Touch picks the mode from `selected`; both modes find the form through Form, update its age
 * state and then ask it to review. Without a form the option still changes its own look and flag.
 */
#include "ui/helpers/UIAgeOption.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIAgeOption);

// mainScript wins when both references hold a form. category may be null, and it is left unwritten
// when no form is found.
AgeOptionForm* UIAgeOption::Form(const char** category) const {
    if (auto* form = dynamic_cast<AgeOptionForm*>(mainScript.get())) {
        if (category) *category = "sign_up";
        return form;
    }
    if (auto* form = dynamic_cast<AgeOptionForm*>(parentsSection.get())) {
        if (category) *category = "parent_section";
        return form;
    }
    return nullptr;
}

void UIAgeOption::Touch() {
    engine::Debug::Log(std::string(" = Touch ") + (selected ? "True" : "False"));
    if (selected)
        SetModeNormal();
    else
        SetModeSelected();
}

void UIAgeOption::PaintNormal() {
    if (text) text->color = textNormal;
    if (border) border->color = greyBorder;
    if (fill) fill->color = white;
}

void UIAgeOption::SetModeSelected() {
    engine::Debug::Log(" - SetModeSelected");
    const char* category = nullptr;
    if (AgeOptionForm* form = Form(&category)) {
        if (DataManager::instance)
            DataManager::instance->LogEvent(category, "age_child_selected", std::to_string(age), 1);
        // Resets the options directly instead of through SetModeNormal, which would clear the
        // form's selection and trigger a review for every option.
        for (UIAgeOption* option : form->AgeOptions()) {
            if (!option) continue;
            option->PaintNormal();
            option->selected = false;
        }
        form->SetAgeChildSelected(true);
        form->SetAgeChild(age);
        // Reviewed last, so that the form already holds the new flag and age.
        form->ReviewAgeChild();
    }
    // Marked after the list reset, so a second touch clears the choice.
    selected = true;
    if (text) text->color = white;
    if (border) border->color = greenDarkBorder;
    if (fill) fill->color = greenLightFill;
}

void UIAgeOption::SetModeNormal() {
    if (AgeOptionForm* form = Form(nullptr)) {
        // Clears just the flag; the age handed over earlier isn't reset here.
        form->SetAgeChildSelected(false);
        form->ReviewAgeChild();
    }
    selected = false;
    PaintNormal();
}

}  // namespace vandoria
