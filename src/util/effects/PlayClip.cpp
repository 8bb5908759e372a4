/*
 * Fills the audio sources with bundle clips in Start, then plays them by index on request; without
 * the flag or a manager the sources keep the clips they have.
 */
#include "util/effects/PlayClip.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/effects/EffectSources.h"

namespace vandoria {

ENGINE_COPYABLE(PlayClip);

PlayClip::~PlayClip() = default;

void PlayClip::Start() {
    if (!loadAsAssetBundle || !EffectSources::BundleManagerExists()) return;
    // The shorter list sets the end: with 3 sources and 2 entries, the third source keeps its
    // clip.
    for (size_t i = 0; i < audioSource.size() && i < clipsAsBundles.size(); ++i) {
        if (!audioSource[i]) continue;
        audioSource[i]->clip = EffectSources::BundleAsset<engine::AudioClip>(
            VFS::Kind::AudioClip, clipsAsBundles[i].bundle, clipsAsBundles[i].assetName);
    }
}

void PlayClip::Play(int i) {
    if (i < 0 || i >= static_cast<int>(audioSource.size()) || !audioSource[static_cast<size_t>(i)]) return;
    audioSource[static_cast<size_t>(i)]->Play();
}

}  // namespace vandoria
