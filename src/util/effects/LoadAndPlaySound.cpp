/*
 * Chooses one place to load from and doesn't fall back to the other: with a bundle manager
 * present, a missing bundle clip isn't looked up in the resources. The audio source is added
 * before the lookup, so it stays even when no clip is found.
 */
#include "util/effects/LoadAndPlaySound.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/effects/EffectSources.h"

namespace vandoria {

ENGINE_COPYABLE(LoadAndPlaySound);

LoadAndPlaySound::~LoadAndPlaySound() = default;

void LoadAndPlaySound::Start() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    const engine::AudioClipPtr clip =
        EffectSources::BundleManagerExists()
            ? EffectSources::BundleAsset<engine::AudioClip>(VFS::Kind::AudioClip, assetBundle, assetName)
            : engine::LoadAudioClip(resourceClipPath);
    if (!clip) return;
    source->clip = clip;
    source->volume = volume;
    source->Play();
}

}  // namespace vandoria
