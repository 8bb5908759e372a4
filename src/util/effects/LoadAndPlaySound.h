#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

// Plays one clip once when it starts, on an audio source it adds: the bundle's clip when a
// bundle manager exists, else the built-in resource. A clip not found plays nothing, silently.
class LoadAndPlaySound : public engine::Behaviour {
public:
    ~LoadAndPlaySound() override;

    std::string resourceClipPath;
    std::string assetBundle;
    std::string assetName;
    float volume = 1.0f;

    // Called before the first Update.
    void Start() override;
};

}  // namespace vandoria
