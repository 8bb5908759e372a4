/*
 * Picks the banner's picture from the current season when it starts, or destroys its whole object,
 * not just the component, when there is no season data or no season.
 */
#include "ui/seasons/SeasonElementBannerUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "ui/seasons/SeasonEvents.h"

namespace vandoria {

ENGINE_COPYABLE(SeasonElementBannerUI);

void SeasonElementBannerUI::Start() {
    const SeasonEventsLink* season = CurrentSeasonEvents();
    if (!season || !season->InSeason()) {
        engine::Destroy(gameObject());
        return;
    }
    SetImagesElements();
}

void SeasonElementBannerUI::SetImagesElements() {
    const SeasonEventsLink* season = CurrentSeasonEvents();
    if (!banner || !season) return;
    // In a season that is neither of the two, the picture set before stays.
    if (season->IsEaster())
        banner->sprite = spriteEaster;
    else if (season->IsXmas())
        banner->sprite = spriteXmas;
}

}  // namespace vandoria
