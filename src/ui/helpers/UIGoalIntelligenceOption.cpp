/*
 * Toggles a learning goal, identified by its slug, in the form that owns the button. Touch calls
 * Enabled or Disable, which show or hide the heart, change the form's goal list when needed and
 * ask for a review. The heart is optional: without AddHeart the goal logic works the same.
 */
#include "ui/helpers/UIGoalIntelligenceOption.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "core/catalogs/CatalogueFiles.h"
#include "core/data/DataManager.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(UIGoalIntelligenceOption);

// The first entry with the slug wins. A missing list and an unknown slug both give -1, but just
// the missing list is logged.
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

void UIGoalIntelligenceOption::AddHeart() {
    using engine::Vector2;
    engine::RectTransform* badge =
        engine::RectTransform::CreateFilling("Heart", gameObject()->transform(), {0.64f, 0.6f}, {1.0f, 1.0f});
    // The mark is a child of the badge and fills its middle 60%, so its width is 0.6 * 0.36, about
    // 0.22 of the button's.
    engine::RectTransform* mark = engine::RectTransform::CreateFilling("Mark", badge, {0.2f, 0.2f}, {0.8f, 0.8f});
    for (auto [rect, picture] : {std::pair{badge, "UI/color_option_swatch"}, std::pair{mark, "Pets/UI/icon_heart"}}) {
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        image->sprite = BuiltInSprite::Load(picture);
        image->preserveAspect = true;
        image->raycastTarget = false;
    }
    // Pointing at the badge is enough to show or hide both pictures, as the mark is its child.
    heart = badge->gameObject();
    heart->SetActive(actived);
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

// `actived` changes here and not in Enabled or Disable, so code that calls those directly has to
// set it itself. While the form's callbacks run, it still has the old value.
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
    // Keeps a goal that is already listed from being added or logged twice; the form is still
    // notified and reviewed below.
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
