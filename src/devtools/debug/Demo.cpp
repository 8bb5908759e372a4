/*
 * Asks the bundle manager for the contents of two fixed bundles and logs the names of the entries
 * that are not null, clips before sprites; without a manager it logs an error and stops.
 */
#include "devtools/debug/Demo.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectCopy.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(Demo);

void Demo::Start() {
    ABManager* ab = ABManager::instance;
    if (!ab) {
        Debug::LogError("[Demo] no bundle manager");
        return;
    }
    for (const auto& clip : ab->GetList<AudioClip>(CLIPS_BUNDLE))
        if (clip) Debug::Log(clip->name);
    for (const auto& sprite : ab->GetSprites(SPRITES_BUNDLE))
        if (sprite) Debug::Log(sprite->name);
}

}  // namespace vandoria
