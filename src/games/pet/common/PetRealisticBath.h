#pragma once
// Scrubbing a dirty lifelike pet by dragging over it: each scrub sound takes one of ten
// scrubs away; the bath watches `petDirtPercent` reach 0.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PetRealistic;

class PetRealisticBath : public engine::Behaviour {
public:
    static constexpr const char* SCRUB_SOUND = "Prefabs/Particle Effects/Sounds/effect_glass_wip";
    static constexpr float MIN_MOVE = 0.5f;     // pixels
    static constexpr float STILL_STOP = 0.5f;   // seconds of scrub sound before a still pointer stops it

    engine::Ref<PetRealistic> pet;
    engine::Vector2 lastPosition;
    engine::Ref<engine::AudioSource> source;
    bool active = false;
    int petDirtPercent = 10;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    // One drag step with the pointer at `pointer` (screen pixels).
    void Scrub(engine::Vector2 pointer);
};

}  // namespace vandoria
