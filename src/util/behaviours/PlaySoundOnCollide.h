#pragma once
#include <string>

#include "engine/scene/Component.h"

#include "util/scene/Tags.h"

namespace vandoria {

// A sound on the object's own source when a collision begins with an object of the tag
// (`Untagged`: any), at most once every `delayToRepeat` seconds; the first always sounds.
class PlaySoundOnCollide : public engine::Behaviour {
public:
    std::string soundPath;  // a built-in clip
    float delayToRepeat = 0;
    Tags collideWithTag = Tags::Untagged;
    float delay = -1;  // seconds until it may sound again

    // Called before the first frame: the clip into the object's audio source.
    void Start() override;
    // Called each frame: the wait runs down.
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace vandoria
