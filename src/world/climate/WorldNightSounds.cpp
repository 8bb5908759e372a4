#include "world/climate/WorldNightSounds.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(WorldNightSounds);

void WorldNightSounds::Start() {
    if (!WorldManager::instance) return;
    aSrc = GetComponent<engine::AudioSource>();
    if (!aSrc) aSrc = gameObject()->AddComponent<engine::AudioSource>();
    onTimeChange();
}

void WorldNightSounds::onTimeChange() {
    if (!aSrc) return;
    const ClimateLink* climate = engine::FindObjectOfType<ClimateLink>();
    aSrc->clip = climate && climate->IsNightHour() ? nightClip : dayClip;
    if (playOnAwake) aSrc->Play();
}

}  // namespace vandoria
