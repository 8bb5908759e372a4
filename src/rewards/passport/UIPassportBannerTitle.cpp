/*
 * Paints a games row's heading: sprite and tint come from ViewManager lookups on the same slug,
 * and a missing icon is skipped.
 */
#include "rewards/passport/UIPassportBannerTitle.h"

#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportBannerTitle);

void UIPassportBannerTitle::SetIconIntelligence(const std::string& slug) {
    if (!icon) return;
    icon->sprite = ViewManager::GetIconIntelligencesBySlug(slug);
    icon->color = ViewManager::GetColorIntelligences(slug);
}

}  // namespace vandoria
