/*
 * Handles a touch on an avatar colour swatch: the colour goes to the sign-up, the check mark
 * moves, and the cloud and companion react. The cloud and the companion are optional, while
 * without the sign-up step a touch does nothing.
 */
#include "startup/signup/UIColorOption.h"

#include <array>

#include "engine/core/Ascii.h"

#include "core/data/DataManager.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"

namespace vandoria {

// The names must stay in the enum's order. A value outside the range gives "Red"; a negative one
// does too, as the cast makes it very large.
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

void UIColorOption::SelectColor() {
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuRegister && imgColor) h->lsuRegister->colorSelected = imgColor->color;
}

void UIColorOption::TouchColorOption() {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuRegister) return;
    if (DataManager::instance) DataManager::instance->LogEvent("sign_up", "colour_selected", Name(colorID));
    SelectColor();
    // Comes before DisplayCheckmark, as clearing the options afterwards could take away this
    // swatch's new mark.
    h->lsuRegister->ResetColorOptions(false);
    DisplayCheckmark();
    // The cloud gets the name in lower case, "light_red" for Light_Red.
    if (h->lsuCloud && h->lsuCloud->cloud) h->lsuCloud->cloud->SetMsgColors(engine::Ascii::ToLower(Name(colorID)));
    if (h->lsuCompanion) h->lsuCompanion->Expression("surprised");
}

}  // namespace vandoria
