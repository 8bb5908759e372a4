/*
 * Fills the icons of the two covers on the stamped page, using a ready sprite for an activity and
 * a download for a story.
 */
#include "rewards/passport/UIPassportBookTravelView.h"

#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportBookActivityTravelView);
ENGINE_COPYABLE(UIPassportBookStoryTravelView);

void UIPassportBookActivityTravelView::SetIconActivity(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!icon) return;
    if (!sprite) {
        // The whole icon object is hidden, so a later call with a sprite has to activate it again.
        icon->gameObject()->SetActive(false);
        return;
    }
    icon->sprite = sprite;
    icon->gameObject()->SetActive(true);
}

void UIPassportBookStoryTravelView::SetIconIntelligence(const std::string& key) {
    if (iconIntelligence) iconIntelligence->sprite = ViewManager::GetIconIntelligencesBySlug(key);
}

}  // namespace vandoria
