#include "ui/helpers/UIGoalIntelligenceOption.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/catalogs/CatalogueFiles.h"
#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIGoalIntelligenceOption);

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

GoalOptionForm* UIGoalIntelligenceOption::Form(const char** category) const {
    if (auto* form = dynamic_cast<GoalOptionForm*>(mainScript.get())) {
        if (category) *category = "sign_up";
        return form;
    }
    if (auto* form = dynamic_cast<GoalOptionForm*>(parentsSection.get())) {
        if (category) *category = "parent_section";
        return form;
    }
    return nullptr;
}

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
    const char* category = nullptr;
    GoalOptionForm* form = Form(&category);
    if (!form) return;
    if (!form->HasGoal(slug)) {
        if (DataManager::instance) DataManager::instance->LogEvent(category, "goal_selected", slug);
        form->AddGoal(slug);
    }
    form->GoalEnabled(*this);
    form->ReviewGoalsChild();
}

void UIGoalIntelligenceOption::Disable() {
    if (heart) heart->SetActive(false);
    GoalOptionForm* form = Form(nullptr);
    if (!form) return;
    if (form->HasGoal(slug)) form->RemoveGoal(slug);
    form->ReviewGoalsChild();
}

}  // namespace vandoria
