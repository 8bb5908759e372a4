/*
 * Toggles a learning goal during sign-up by adding its intelligence id to goalsSelected or taking
 * it out, then has the register review the list. The ids come from the stored base intelligences,
 * looked up by slug at each toggle.
 */
#include "startup/signup/UIGoalIntelligenceOption.h"

#include <algorithm>

#include "engine/core/Debug.h"

#include "core/catalogs/CatalogueFiles.h"
#include "core/data/DataManager.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"

namespace vandoria {

// A missing list and an unknown slug both give -1, but only the missing list is logged.
int UIGoalIntelligenceOption::GetIDIntelligenceBySlug(const std::string& slug) {
    const auto list = CatalogueFiles::GetInfoBaseIntelligences();
    if (!list) {
        engine::Debug::LogWarning("<goals> - no base intelligences for " + slug);
        return -1;
    }
    for (const Intelligence& i : *list)
        if (i.slug == slug) return i.intelligenceId;
    return -1;
}

// `actived` changes after the call, so ReviewGoalsChild still sees the old value; the list is
// already up to date by then.
void UIGoalIntelligenceOption::Touch() {
    if (actived) {
        Disable();
        actived = false;
    } else {
        Enabled();
        actived = true;
    }
}

void UIGoalIntelligenceOption::Enabled() {
    if (heart) heart->SetActive(true);
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuRegister) return;
    LsuRegister& reg = *h->lsuRegister;
    const int id = GetIDIntelligenceBySlug(slug);
    // A goal the base list does not know is not sent.
    if (id >= 0 && std::find(reg.goalsSelected.begin(), reg.goalsSelected.end(), id) == reg.goalsSelected.end()) {
        // Logged only when the id is really added, so enabling a goal already in the list neither
        // logs nor adds it twice.
        if (DataManager::instance) DataManager::instance->LogEvent("sign_up", "goal_selected", slug);
        reg.goalsSelected.push_back(id);
    }
    if (h->lsuCloud && h->lsuCloud->cloud) {
        h->lsuCloud->cloud->SetMsgGoal(cloudMessage, icon ? icon->sprite : engine::SpritePtr());
        h->lsuCloud->cloud->SetColor(color);
    }
    StartCoroutine(RunAnimSuitIntelligence());
    reg.ReviewGoalsChild();
}

void UIGoalIntelligenceOption::Disable() {
    if (heart) heart->SetActive(false);
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuRegister) return;
    LsuRegister& reg = *h->lsuRegister;
    const int id = GetIDIntelligenceBySlug(slug);
    // An unknown slug gives -1, which matches nothing, since Enabled adds no negative id.
    std::erase(reg.goalsSelected, id);
    reg.ReviewGoalsChild();
}

engine::Routine UIGoalIntelligenceOption::RunAnimSuitIntelligence() {
    if (LsuManager* h = LsuManager::instance(); h && h->lsuCompanion) h->lsuCompanion->Expression("transformation");
    co_await engine::Wait::Seconds(0.3f);
}

}  // namespace vandoria
