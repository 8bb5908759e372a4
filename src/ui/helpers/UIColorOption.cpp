/*
 * Handles a touch on a colour swatch: it logs the colour's name, clears the form's options, then
 * passes on the swatch colour and marks this swatch. The colour given to the form comes from
 * imgColor, while the logged and reported name comes from colorID, so the two have to be set to
 * match.
 */
#include "ui/helpers/UIColorOption.h"

#include <array>

#include "engine/core/Ascii.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIColorOption);

// The names are indexed by enum value, so their order and COUNT must follow the enum. An
// out-of-range value gives "Red"; a negative one becomes a huge index and ends there too.
const std::string& UIColorOption::Name(colorOption c) {
    static const std::array<std::string, COUNT> names = {
        "Red",         "Orange",     "Yellow",     "Green",    "Blue",       "Violeta",  "Purple",
        "Pink",        "Black",      "Grey",       "White",    "Brown",      "Bronze",   "Light_Red",
        "Light_Green", "Light_Blue", "Light_Pink", "Dark_Red", "Dark_Green", "Dark_Blue"};
    const auto i = static_cast<std::size_t>(c);
    return names[i < names.size() ? i : 0];
}

void UIColorOption::DisplayCheckmark() {
    if (checkmark) checkmark->SetActive(true);
}

void UIColorOption::DisableCheckmark() {
    if (checkmark) checkmark->SetActive(false);
}

ColorOptionForm* UIColorOption::Form(const char** category) const {
    if (auto* form = dynamic_cast<ColorOptionForm*>(mainScript.get())) {
        if (category) *category = "sign_up";
        return form;
    }
    if (auto* form = dynamic_cast<ColorOptionForm*>(parentsSection.get())) {
        if (category) *category = "parent_section";
        return form;
    }
    return nullptr;
}

void UIColorOption::SelectColor() {
    if (ColorOptionForm* form = Form(nullptr); form && imgColor) form->SetColorSelected(imgColor->color);
}

void UIColorOption::TouchColorOption() {
    const char* category = nullptr;
    ColorOptionForm* form = Form(&category);
    if (!form) return;
    if (DataManager::instance) DataManager::instance->LogEvent(category, "colour_selected", Name(colorID));
    // The reset comes before DisplayCheckmark, so that it can't take away the new mark.
    form->ResetColorOptions(false);
    SelectColor();
    form->ReviewColorChild();
    DisplayCheckmark();
    // The form gets the name in lower case, "light_red" for Light_Red, unlike the logged one.
    form->ColorChosen(engine::Ascii::ToLower(Name(colorID)));
}

}  // namespace vandoria
