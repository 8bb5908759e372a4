/*
 * Turns dragging over the pet into counted scrubs. A press stores the pointer, and a drag step
 * that has moved far enough takes one off petDirtPercent, but not while the scrub sound is still
 * playing, so the length of the sound sets the pace. While active is false, drag steps are
 * ignored.
 */
#include "games/pet/common/PetRealisticBath.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/pet/common/PetRealistic.h"

namespace vandoria {

ENGINE_COPYABLE(PetRealisticBath);

namespace {
engine::Vector2 Pointer() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return engine::Vector2(p.x, p.y);
}
}  // namespace

void PetRealisticBath::Start() {
    if (!pet) pet = GetComponent<PetRealistic>();
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::LoadAudioClip(SCRUB_SOUND);
    petDirtPercent = 10;
}

void PetRealisticBath::OnMouseDown() { lastPosition = Pointer(); }

void PetRealisticBath::OnMouseDrag() { Scrub(Pointer()); }

void PetRealisticBath::Scrub(engine::Vector2 pointer) {
    if (!active) return;
    if (petDirtPercent <= 0) {
        petDirtPercent = 0;
        return;
    }
    const bool sounding = source && source->isPlaying();
    if (engine::Vector2(pointer - lastPosition).magnitude() > MIN_MOVE) {
        if (!sounding) {
            --petDirtPercent;
            if (source) source->Play();
            if (pet) pet->PlayEffect(PetRealistic::PetEffect::Bubbles, false, true);
        }
    } else if (sounding && source->time() > STILL_STOP) {
        // A step of at most 0.5 pixels cuts a sound played for over 0.5 seconds, leaving the next
        // real move free to count.
        source->Stop();
    }
    lastPosition = pointer;
}

}  // namespace vandoria
