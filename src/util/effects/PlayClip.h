#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "util/assets/AssetBundleValues.h"

namespace vandoria {

// Audio sources that scene events play by index; with `loadAsAssetBundle` each takes the
// clip of the bundle entry at the same index when it starts.
class PlayClip : public engine::Behaviour {
public:
    ~PlayClip() override;

    std::vector<engine::Ref<engine::AudioSource>> audioSource;
    bool loadAsAssetBundle = false;
    std::vector<AssetBundleValues> clipsAsBundles;  // index-matched with audioSource

    // Called before the first Update: the bundle clips, when asked and a manager exists.
    void Start() override;
    // Plays audioSource[i]; an index without a source plays nothing.
    void Play(int i);
};

}  // namespace vandoria
