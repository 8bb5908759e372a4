/*
 * Switches a coin between a night and a day look as the climate controller announces new day
 * parts. StartRoutine() registers the handler and starts the base routine, and OnDestroy() takes
 * the handler off again.
 */
#include "world/climate/CoinNightEmission.h"

#include "engine/scene/ObjectCopy.h"

#include "world/climate/ClimateController.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(CoinNightEmission);

namespace {
ClimateController* Controller() {
    return WorldManager::instance ? WorldManager::instance->climateController.get() : nullptr;
}
}  // namespace

engine::Routine CoinNightEmission::StartRoutine() {
    restoreOnDestroy_ = false;
    materialsEmissionColor = {coinEmissionColor};
    if (ClimateController* climate = Controller())
        timeChange = climate->timeOfTheDayChanged.AddListener([this] { TimeChangeHandler(); });
    StartCoroutine(NightEmission::StartRoutine());
    co_await engine::Wait::Frame();
    // The event fires only when a part is applied, so the current part is read once by hand, a
    // frame after the base routine was started.
    TimeChangeHandler();
}

void CoinNightEmission::TimeChangeHandler() {
    const ClimateController* climate = Controller();
    // Without a controller, or before a part is set, the coin takes its day look.
    if (climate && climate->timeOfTheDay == TimeOfTheDay::NIGHT)
        NightValues();
    else
        DayValues();
}

void CoinNightEmission::NightValues() {
    if (coinLight) coinLight->SetActive(true);
    if (meshRdr) {
        meshRdr->material()->SetColor("_EmissionColor", coinEmissionColor);
        meshRdr->shadowCastingMode = engine::ShadowCastingMode::Off;
    }
}

void CoinNightEmission::DayValues() {
    if (coinLight) coinLight->SetActive(false);
    if (meshRdr) {
        meshRdr->material()->SetColor("_EmissionColor", coinEmissionNormalColor);
        meshRdr->shadowCastingMode = engine::ShadowCastingMode::On;
    }
}

void CoinNightEmission::OnDestroy() {
    // The listener captures this coin, so it must go with it; the controller is looked up again
    // because it may already be gone.
    if (timeChange && Controller()) Controller()->timeOfTheDayChanged.RemoveListener(timeChange);
    timeChange = 0;
    NightEmission::OnDestroy();
}

}  // namespace vandoria
