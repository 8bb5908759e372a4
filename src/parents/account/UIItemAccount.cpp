/*
 * Routes touches on the account tab's action items: the extended item passes them to the switch
 * object it carries, the normal ones to the parents' section, which owns the confirmation windows.
 */
#include "parents/account/UIItemAccount.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "parents/account/UICheckmarkEnabled.h"
#include "parents/section/UIParentsSection.h"

namespace vandoria {

ENGINE_COPYABLE(UIItemAccount);
ENGINE_COPYABLE(UIItemAccountExtended);
ENGINE_COPYABLE(UIItemAccountNormal);
ENGINE_COPYABLE(UIWindowsConfirmationLogout);

void UIItemAccountExtended::TouchButton() {
    // The item's own type is tested first, so an item still EMPTY ignores touches even when it has
    // a switch.
    if (typeItem != TYPE_FUCTION_ACCOUT::TIME_LIMIT || !checkmark) return;
    if (auto* option = checkmark->GetComponent<UICheckmarkEnabled>()) option->TouchOption();
}

void UIItemAccountExtended::EnableCheckmark() {
    if (checkmark) checkmark->SetActive(true);
}

void UIItemAccountNormal::TouchButton() {
    switch (typeItem) {
        case TYPE_FUCTION_ACCOUT::LOGOUT: LogoutUser(); break;
        case TYPE_FUCTION_ACCOUT::ELIMINATE_ACCOUNT: EliminateAccount(); break;
        default: break;
    }
}

// Nothing is logged out here: the section only toggles its question, so a second touch closes it
// again.
void UIItemAccountNormal::LogoutUser() {
    engine::Debug::Log("<vnd><logout> - LogoutUser()");
    if (uIParentsSection) uIParentsSection->ShowWindowsConfirmationLogout();
}

void UIItemAccountNormal::EliminateAccount() {
    engine::Debug::Log("<vnd><account> - EliminateAccount()");
    if (uIParentsSection) uIParentsSection->ShowWindowsConfirmationEliminationAccount();
}

}  // namespace vandoria
