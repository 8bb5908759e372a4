#pragma once
// A sound played each time its object's collider starts touching another (3D or 2D).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class playOnCollision : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;
    engine::AudioClipPtr soundClip;

    // Called before the first frame: its audio source takes the clip.
    void Start() override;
    void OnCollisionEnter(const engine::Collision&) override { Play(); }
    void OnCollisionEnter2D(const engine::Collision2D&) override { Play(); }

private:
    void Play();
};

}  // namespace vandoria
