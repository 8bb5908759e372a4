/*
 * Keeps an audio source's clip in step with the controller's part of the day. Start subscribes and
 * then applies the current state itself, so the clip is set without waiting for the first change;
 * later events run the same method.
 */
#include "world/climate/WorldNightSounds.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/climate/ClimateController.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(WorldNightSounds);

void WorldNightSounds::Start() {
    if (!WorldManager::instance) return;
    aSrc = GetComponent<engine::AudioSource>();
    if (!aSrc) aSrc = gameObject()->AddComponent<engine::AudioSource>();
    if (ClimateController* climate = WorldManager::instance->climateController.get())
        listener_ = climate->timeOfTheDayChanged.AddListener([this] { onTimeChange(); });
    onTimeChange();
}

void WorldNightSounds::OnDestroy() {
    // The listener captures this and must not outlive it.
    if (listener_ && WorldManager::instance && WorldManager::instance->climateController)
        WorldManager::instance->climateController->timeOfTheDayChanged.RemoveListener(listener_);
    listener_ = 0;
}

void WorldNightSounds::onTimeChange() {
    if (!aSrc) return;
    const ClimateController* climate = WorldManager::instance ? WorldManager::instance->climateController.get() : nullptr;
    // A missing controller counts as day.
    aSrc->clip = climate && climate->IsNight() ? nightClip : dayClip;
    if (playOnAwake) aSrc->Play();
}

}  // namespace vandoria
