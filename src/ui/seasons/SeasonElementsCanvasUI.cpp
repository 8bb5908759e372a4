/*
 * Gives each listed image a randomly drawn season picture on start or, out of season, destroys the
 * object together with its children.
 */
#include "ui/seasons/SeasonElementsCanvasUI.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "ui/seasons/SeasonEvents.h"

namespace vandoria {

ENGINE_COPYABLE(SeasonElementsCanvasUI);

void SeasonElementsCanvasUI::Start() {
    const SeasonEventsLink* season = CurrentSeasonEvents();
    if (!season || !season->InSeason()) {
        engine::Destroy(gameObject());
        return;
    }
    SetImagesElements();
}

void SeasonElementsCanvasUI::SetImagesElements() {
    const SeasonEventsLink* season = CurrentSeasonEvents();
    if (!season || !(season->IsEaster() || season->IsXmas()) || spritesEaster.empty()) return;
    // The draws are independent, so two images can show the same picture; null entries are
    // skipped.
    for (const auto& image : imagesElements) {
        if (!image) continue;
        nr = engine::Random::Range(0, static_cast<int>(spritesEaster.size()));
        image->sprite = spritesEaster[static_cast<std::size_t>(nr)];
    }
}

}  // namespace vandoria
